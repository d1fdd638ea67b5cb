// The LF multimeter window: a voltmeter, an ammeter and a frequency meter up to 24 kHz, AC or DC,
// each with its indicator and poll timer; the voltmeter ranges itself, the frequency meter
// follows the voltage or the current channel.
#pragma once

#include "MultimeterWnd.h"

#include <QString>

namespace jovastrel {

class CMultimetrN : public instr::CMultimeterWnd {
public:
    CMultimetrN(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CMultimetrN(QWidget* parent);

    int Create() override;
    void CopyIn(const instr::HostHandOver& host) override;
    void CopyBack() override;
    // Show the stored reading.
    void SetNewU() override;
    void SetNewI() override;
    void SetNewF_U() override;
    void SetNewF_I() override;
    // UM_LFMULT_UPDATE and UM_INSTR_REFRESH; always 0.
    plat::LRESULT OnMultimetrN(plat::WPARAM code, plat::LPARAM value);
    plat::LRESULT OnMultimetrN_(plat::WPARAM code, plat::LPARAM value) { return OnMultimetrN(code, value); }

    // On flags; the second frequency flag is set only by the frame's CMD_ON or by the owner.
    int m_bVoltOn = 0;
    int m_bAmpOn = 0;
    int m_bFreqOn = 0;
    int m_bFreq2On = 0;
    // Sign of the last DC reading, 1 positive; written by the owner.
    int m_bSignU = 1;
    int m_bSignI = 1;

    instr::CScreenUR* m_pScreenI = nullptr;  // control 1112
    instr::CScreenUR* m_pScreenU = nullptr;  // control 1110
    instr::CScreenUR* m_pScreenF = nullptr;  // control 1117

    int m_nRangeU = 4;  // 0 Auto, 1 300 мВ, 2 3 В, 3 30 В, 4 300 В
    int m_nRangeI = 2;  // 0 Auto (disabled), 1 100 мА, 2 1 А
    int m_nACDC = 0;    // 0 AC "~", 1 DC "="
    int m_nUnits = 0;   // 0 В, 1 dBv, 2 дБн, 3 дБм
    QString m_sKU;
    QString m_sKF;
    QString m_sKI;
    int m_nFreqSource = 0;  // 0 voltage channel, 1 current channel
    // Raw values of the last measurements, written by the owner.
    double m_dKU = 0;
    double m_dKI = 0;
    double m_dKF = 0;
    // Last readings (V, A, Hz), written by the owner or taken from lParam.
    double m_dU = 0;
    double m_dI = 0;
    double m_dF_U = 0;
    double m_dF_I = 0;
    plat::UINT_PTR m_nTimer[4] = {};
    unsigned m_nCounter = 0;
    int m_bRestarting = 0;
    double m_dLowU = 0;  // 10 % of the range in use, V
    double m_dLowI = 0;  // 10 % of the range in use, A
    int m_bWeakU = 1;    // the last voltage is below 50 % of its range
    int m_bWeakI = 1;    // the last current is below 30 % of its range
    int m_nRangeUWork = 4;
    int m_nAutoCount = 0;
    int m_nTizmIndex = 0;  // 0 0.2 s, 1 0.5 s, 2 1.0 s, 3 2.0 s
    int m_nFilter = 1;     // 0 "Вкл", 1 "Выкл"
    int m_nMethod = 0;     // 0 method "1", 1 method "2"
    int m_bNoClose = 0;    // set only by the owner: Esc and the close box do nothing

    // Texts of the readings as the indicators show them.
    QString ConverDtoStrU();
    QString ConverDtoStrI();
    QString ConverDtoStrF();

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnCancel() override;
    void OnTimer(plat::UINT_PTR id) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override { return OnMultimetrN(code, value); }
    void SetWindowText_() override;
    void AfterCreate() override;

private:
    void OnV();
    void OnA();
    void OnDC_V_dB();
    void OnAC_DC();
    void OnUI();
    void OnBnClicked_Tizm();
    void OnBnClicked_Filtr();
    void OnBnClicked_Izm();
    void ChangePredel_U();
    void ToggleVoltmeter() override;
    void ToggleAmmeter() override;
    void ToggleFreqMeter() override;
    void SetWeakBackground(instr::CScreenUR& indicator, bool weak);
    // The label texts of the voltage ranges in the current units.
    QString RangeLabel(int range) const;
};

}  // namespace jovastrel
