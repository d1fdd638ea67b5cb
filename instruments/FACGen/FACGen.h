// The HF generator window: level, frequency and, on the two-frequency model, a second summed
// frequency, keying, the "2 В" range and the set-up of how the level is shown; every change is
// posted to the frame as a UM_HFGEN command, the frame's answers arrive as UM_GEN_UPDATE.
#pragma once

#include "SignalGeneratorWnd.h"
#include "tagGEN_SETUP.h"

#include <QString>

namespace embrathil {

class CFACGen : public instr::CSignalGeneratorWnd {
public:
    CFACGen(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
            instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CFACGen(QWidget* parent);

    int Create() override;
    // Restores the set-up record from its backup, then destroys the window.
    plat::BOOL DestroyWindow() override;
    int OffPribor() override;
    void CopyIn(const instr::HostHandOver& host) override;
    void CopyBack() override;
    bool IsAnyPartOn() const override;
    void EnablePribors() override;
    // true: the current set-up into the backup; false: the backup back into the current.
    int OnSaveRestore(bool save);
    void ChangeTitleU();
    // Moves a control vertically by dy pixels, keeping its size.
    int MoveDlgItem(int id, int dy);
    void OnBnClickedSetup();
    void OnBnClickedCheck1();

    int m_bOnUAC = 0;   // the generator (level) is on
    int m_bOnFAC = 0;   // the frequency part, switched with the generator
    int m_bOnFAC2 = 0;  // the second generator
    double m_dUAC = 0;  // level, V, always the EMF
    double m_dFAC = 0;  // first frequency, Hz
    double m_dFAC2 = 0; // second frequency, Hz
    double m_dMaxU = 0; // current upper level limit, V
    double m_dStepUAC = 0.1;  // level step in the display unit
    double m_dStepFAC = 1.0;
    double m_dStepFAC2 = 1.0;
    int m_nRegim = 1;         // 1 "50 В", 0 "2 В"
    int m_nManipulation = 0;  // keying: 0 none, 1 50 Hz, 2 600 Hz, 3 with the mains
    int m_bTwoFreq = 0;       // the "Две частоты" box
    int m_bOut0dBn = 0;       // output-limit flag posted with the control word
    QString m_strUAC;
    QString m_strFAC;
    QString m_strFAC2;
    int m_nSliderUAC = 0;   // units of 0.001 V
    int m_nSliderFAC = 0;   // units of 0.01 Hz
    int m_nSliderFAC2 = 0;
    halvorsk::tagGEN_SETUP m_GenSetupSaved;  // the backup of m_GenSetup

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnLButtonDblClk(plat::UINT flags, plat::CPoint point) override;
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    void OnSliderMoved(int id, int position) override;
    bool PreTranslateKey(int key) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override;
    void AfterCreate() override;
    bool IsMenuItemChecked(plat::UINT command) const override;
    // The level (kept within its limit, doubled while both frequencies run), the main and the
    // second frequency in force, posted only while the generator is on.
    void PostLevel() override;
    void PostFrequency();
    void PostSecondFrequency();
    bool CanPostValues() const;
    LevelField Level() override;
    std::vector<FreqField> Frequencies() override;
    void CheckMaxU(double& u) override;
    QString ConverDtoStr(double value, bool level) override;
    void OnChangeFreq() override;

private:
    // The first and the second frequency, both in the HF band.
    FreqField First();
    FreqField Second();
    FreqField Band(FreqField f) const;
    bool AboveCalibFreq() const;
    void OnManipulation();
    void SwitchSecond();
    void SwitchMain();
};

}  // namespace embrathil
