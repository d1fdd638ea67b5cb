// The selective voltmeter window: tuning frequency, band, range and unit, the voltmeter and
// its generator switched together, the selective level on a large-digit indicator and, on the
// wide-band model, the wide-band input level and the analog prefilter.
#pragma once

#include "ChangeColorEdit.h"
#include "InstrumentWnd.h"
#include "TeskEdit.h"

#include <QString>

namespace glassvorn {

class CSelectV : public instr::CInstrumentWnd {
public:
    CSelectV(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
             instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CSelectV(QWidget* parent);

    int Create() override;
    int OffPribor() override;
    void CopyIn(const instr::HostHandOver& host) override;
    void CopyBack() override;
    bool IsAnyPartOn() const override;
    // CMD_NEW_U with the level in volts.
    void ShowReading(plat::WPARAM code, double value) override;
    void EnablePribors() override;
    void SetNewU();
    static int MaxPolosa(double f);
    void OnBnClicked_Tizm();
    void OnBnClickedAnadigma();
    void OnBnClickedAnadigma20();
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    int m_bOnV = 0;    // voltmeter on
    int m_bOnGen = 0;  // its generator on
    instr::CScreenUR* m_pScreen = nullptr;
    int m_nRangeRadio = 5;  // 0 Auto, 1 10 mV, 2 100 mV, 3 1 V, 4 10 V, 5 100 V, 6 3 V
    instr::CChangeColorEdit* m_pFreqEdit = nullptr;
    QString m_strFreq;
    int m_nSliderPos = 0;
    double m_dStep = 1.0;
    int m_nUnit = 0;  // 0 V, 1 dBv, 2 dBн, 3 dBм
    int m_nBand = 0;  // 0 3.1 kHz, 1 1.74 kHz, 2 400 Hz, 3 25 Hz
    QString m_strDebugA;
    double m_dLevel = 0;  // V
    double m_dFreq = 0;   // Hz
    double m_dDebugA = 0;
    double m_dWideLevel = 0;  // V
    double m_dDebugB = 0;
    plat::UINT_PTR m_nTimer = 0;
    unsigned m_nSpinner = 0;
    int m_bBusy = 0;
    int m_nActualRange = 5;
    int m_nAutoCount = 0;
    int m_nTizmIndex = 0;
    controls::CTeskEdit* m_pWideEdit = nullptr;
    QString m_strWide = QString(18, ' ');
    QString m_strDebugB;
    int m_bPrefilter = 0;
    int m_bPad = 0;
    double m_dSavedMax = 0;
    double m_dSavedMin = 0;

    QString ConverDtoStrU();
    QString ConverDtoStrU(double wideLevel);
    QString ConverDtoStrF();

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnLButtonDblClk(plat::UINT flags, plat::CPoint point) override;
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    void OnTimer(plat::UINT_PTR id) override;
    void OnDeltaPos(int id, int delta) override;
    void OnSliderMoved(int id, int position) override;
    void OnDestroy() override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override;
    void SetWindowText_() override;
    void AfterCreate() override;
    plat::HWND CommandTarget() const override;
    bool IsMenuItemChecked(plat::UINT command) const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The tuning frequency posted (only while its edit is enabled) after the band has been
    // fitted to it.
    void PostFrequency();
    // A band wider than the tuning frequency allows is narrowed to the widest allowed one
    // (and posted, through OnF); only the allowed band radios stay enabled.
    void FitBand();
    double CheckMinMaxF(double f);
    void CheckStep_FSel();
    void ChangePredel_U();
    void SetMV(double range, double scale, const QString& label);
    void aaa();
    void OnF();
    void OnV();
    void OnDC_V_dB();
    void ToggleParts();
    void SendFrequency();
    void AllowBands(int allowed);
    void OnOverload(double v);
    bool IsEditing() const;
    bool HasPrefilter() const;

    plat::HWND m_hOwner = 0;
};

}  // namespace glassvorn
