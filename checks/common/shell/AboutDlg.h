// The About box of a check program, modal: its device name (string 127) and the day of its own
// file.
#pragma once

#include "DialogM.h"

#include <QString>

class CAboutDlg : public halvorsk::CDialogM {
public:
    enum : int { IDD = 100, IDC_NAME = 2222, IDC_VERSION = 2223 };

    explicit CAboutDlg(QWidget* parent = nullptr);

    // "версия от %s" with the day of the program file, "2004" when its status cannot be read.
    static QString VersionText(const std::string& programFile);

    QString m_strName;
    QString m_strVersion;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
};
