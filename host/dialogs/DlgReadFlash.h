// The dialog that copies the factory coefficient file out of the instrument's flash into a file
// the user named, with its progress and a Start/Stop button; and the frame's command around it,
// which offers to load the copied file.
#pragma once

#include "platform/dialog.h"

#include <string>

class CCoefficientFiles;
class CDevicePassport;
class CMainFrameBase;
class QProgressBar;
class QPushButton;

// What the factory-coefficient command works with: the link state and the frame timer's scan
// switch, the passport that reads the flash, the coefficient files that load the copy, and the
// parent of the dialog.
struct CFactoryCoefficientsServices {
    CMainFrameBase& frame;
    CDevicePassport& passport;
    CCoefficientFiles& files;
    QWidget* parent;
};

class CDlgReadFlash : public plat::CDialog {
public:
    enum : int {
        IDD = 246,
        IDC_PROGRESS = 1007,
        IDC_PERCENT = 1009,
        IDC_START = 1053,
    };

    CDlgReadFlash(CDevicePassport& passport, const std::string& file, QWidget* parent = nullptr);

    // The frame's "Загрузка заводских коэффициентов из Земила ВЧ": a file is asked for, the
    // frame timer rests while the dialog runs, and a whole copy may be loaded at once.
    static void OnLoadFactoryCoefficients(const CFactoryCoefficientsServices& host);

    plat::BOOL OnInitDialog() override;
    plat::BOOL OnCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    // Button 1053: starts a transfer, or stops the one running.
    void OnStart();
    int exec() override;

    std::string m_strFile;
    int m_bRunning = 0;
    int m_bDone = 0;  // the whole file was copied

protected:
    void BuildTemplate() override;

private:
    bool ShowProgress(double percent);
    void ShowRunning(bool running);

    CDevicePassport& m_passport;
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pStart = nullptr;
    QPushButton* m_pExit = nullptr;
};
