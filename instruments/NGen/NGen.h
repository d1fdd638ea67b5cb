// The LF generator window: level and frequency, the output mode (a wide band with a low
// voltage limit or a fixed 50 Hz with the full voltage; on the newer model a high-power switch
// instead), the "4 В" range and the set-up of how the level is shown. Every change is posted to
// the frame as a UM_LFGEN command; the owner locks the level controls while it ramps the level.
#pragma once

#include "SignalGeneratorWnd.h"
#include "tagGEN_SETUP.h"

#include <QString>

namespace ostravane {

class CNGen : public instr::CSignalGeneratorWnd {
public:
    CNGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
          instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CNGen(QWidget* parent);

    int Create() override;
    int OffPribor() override;
    void CopyIn(const instr::HostHandOver& host) override;
    void CopyBack() override;
    bool IsAnyPartOn() const override;
    void EnablePribors() override;
    // 0 while the owner ramps the level: the level and frequency controls but the value edits
    // are disabled, Esc does nothing and the generator cannot be switched; 1 undoes it.
    int EnableChangeVoltage(int enable);
    // The output mode told to the frame and the frequency group set for it; returns 1.
    int SetTitlePribors();
    void ChangeTitleU();
    void OnBnClickedSetup();

    int m_bOnNU = 0;     // the generator is on
    int m_bOnNF = 0;     // the frequency part, switched with it
    int m_bNoClose = 0;  // the owner's lock
    double m_dNU = 0;    // level, V (EMF)
    double m_dNF = 0;    // frequency, Hz
    double m_dStepNU = 0.1;  // level step in the display unit
    double m_dStepNF = 1.0;
    int m_nRegim = 1;      // 1 "120 В", 0 "4 В"
    int m_nOutMode = 0;    // 0 "20 Гц - 24 кГц (макс 5В)", 1 "50 Гц (макс 75В)"
    int m_bHighPower = 0;  // "мощный НЧ генератор" (newer model)
    QString m_strNU;
    QString m_strNF;
    int m_nSliderNU = 0;  // units of 0.001 V ("120 В") or 0.1 V ("4 В")
    int m_nSliderNF = 0;  // units of 0.0001 Hz

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnCancel() override;
    void OnLButtonDblClk(plat::UINT flags, plat::CPoint point) override;
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    void OnSliderMoved(int id, int position) override;
    bool PreTranslateKey(int key) override;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override;
    void AfterCreate() override;
    bool IsMenuItemChecked(plat::UINT command) const override;
    // The level and the frequency in force, posted only while the generator is on.
    void PostLevel() override;
    void PostFrequency();
    LevelField Level() override;
    std::vector<FreqField> Frequencies() override;
    void CheckMaxU(double& u) override;
    QString ConverDtoStr(double value, bool level) override;
    void OnChangeFreq() override;

private:
    // The newer model (a 15 V DC source) has the high-power switch instead of the output mode.
    bool IsNewModel() const;
    bool IsFixedFreq() const;
    FreqField Freq();
};

}  // namespace ostravane
