// The operating-current (DC voltage) source window: one output voltage, set by its up-down, the
// arrow keys, typing or reset, in a step the user chooses, and switched on and off by a double
// click on the value. Changes are posted to the frame as UM_DCSOURCE commands; the owner locks
// the controls while it ramps the output.
#pragma once

#include "GeneratorWnd.h"

#include <QString>

namespace abelvorn {

class CDCGen : public instr::CGeneratorWnd {
public:
    CDCGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
           instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CDCGen(QWidget* parent);

    int Create() override;
    int OffPribor() override;
    void CopyIn(const instr::HostHandOver& host) override;
    bool IsAnyPartOn() const override;
    void EnablePribors() override;
    // 0 while the owner ramps the output: the step and reset controls are disabled, Esc does
    // nothing and the source cannot be switched; 1 undoes it. Returns 1.
    int EnableChangeVoltage(int enable);

    int m_bOwnTitle = 0;  // the caption becomes m_strTitle at opening
    QString m_strTitle;
    int m_bOnUDC = 0;     // the source is on
    int m_bNoClose = 0;   // the owner's lock
    int m_nRegim = 1;     // 1 "250 В", 0 "4 В"
    QString m_strUDC = QStringLiteral("0 B");
    int m_nSliderUDC = 0;    // units of 0.1 V
    double m_dStepUDC = 0.1; // V
    int m_bOnHost = 0;    // the host's on state, written before each opening; not read here
    int m_nDisplay = 0;   // 0 volts, 1 dBv
    double m_dUDC = 0;    // output voltage, V

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnCancel() override;
    void OnLButtonDblClk(plat::UINT flags, plat::CPoint point) override;
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    void OnDeltaPos(int id, int delta) override;
    void OnTimer(plat::UINT_PTR id) override;
    bool PreTranslateKey(int key) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override;
    void AfterCreate() override;
    bool IsMenuItemChecked(plat::UINT command) const override;
    // The voltage in force, posted only while the source is on.
    void PostLevel();

private:
    void CheckMaxU(double& u) const;
    void CheckStep_UDC(double& s) const;
    QString ConverDtoStr() const;
    void OnDeltaposSpinParam_UDC(int delta);
    void OnDeltaposSpinStep_UDC(int delta);
    void OnKillfocusEditParam_UDC();
    void OnKillfocusStep_UDC();
    void OnButReset_UDC();
    void VoltageDone();
};

}  // namespace abelvorn
