// The HF multimeter window: a voltmeter, an ammeter and a frequency meter on the voltage or
// the current channel, each with its indicator and poll timer; the voltmeter ranges itself.
#pragma once

#include "MultimeterWnd.h"

#include <QString>

namespace irsellane {

class CMultimetr : public instr::CMultimeterWnd {
public:
    CMultimetr(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
               instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CMultimetr(QWidget* parent);

    int Create() override;
    void CopyIn(const instr::HostHandOver& host) override;
    void SetNewU() override;
    void SetNewI() override;
    void SetNewF_U() override;
    void SetNewF_I() override;
    void OnBnClicked_Tizm();

    // Part flags.
    int m_bOnU = 0;
    int m_bOnI = 0;
    int m_bOnF = 0;
    int m_bOnF2 = 0;  // second frequency flag, set only by CMD_ON from the frame

    instr::CScreenUR* m_pScreenU = nullptr;
    instr::CScreenUR* m_pScreenI = nullptr;
    instr::CScreenUR* m_pScreenF = nullptr;

    int m_nRangeU = 5;   // voltage range radio index: 0 Auto, 1 10 mV ... 5 100 V
    int m_nRangeI = 2;   // current range index: 0 Auto, 1 100 mA, 2 1 A
    int m_nUnit = 0;     // 0 V, 1 dBv, 2 dBн, 3 dBм
    QString m_strDebug[4];
    int m_nFreqChannel = 0;  // 0 voltage, 1 current
    double m_dDebug[4] = {};
    double m_dU = 0;
    double m_dI = 0;
    double m_dF = 0;    // the frequency shown
    double m_dF_I = 0;  // frequency of the current channel
    plat::UINT_PTR m_nTimer[4] = {};
    unsigned m_nSpinner = 0;
    int m_bRestart = 0;
    double m_dThresholdU = 0;
    double m_dThresholdI = 0;
    int m_bLowU = 1;
    int m_bLowI = 1;
    int m_nActualRangeU = 5;
    int m_nActualRangeI = 2;
    int m_nAutoCount = 0;
    int m_nTizmIndex = 0;

    // Text of each reading as the indicator shows it.
    QString ConverDtoStrU();
    QString ConverDtoStrI();
    QString ConverDtoStrF();

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnTimer(plat::UINT_PTR id) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override;
    void SetWindowText_() override;
    void AfterCreate() override;

private:
    void OnDC_V_dB();
    void OnV();
    void OnA();
    void OnUI();
    void OnButtonSave();
    void ChangePredel_U();
    void SetMV(double range, double scale, const QString& label);
    void aaa();
    void ToggleVoltmeter() override;
    void ToggleAmmeter() override;
    void ToggleFreqMeter() override;
    void SetUnderRangeColour(instr::CScreenUR& indicator, bool under);
};

}  // namespace irsellane
