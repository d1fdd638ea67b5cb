// The check program's About box.
#include "AboutDlg.h"

#include "FileHelpers.h"
#include "FrameResources.h"
#include "StringHelpers.h"
#include "platform/ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the device name from a string resource and the modification day of the running program,
// found through Linux's link to the process's own executable. The constructor prepares both texts,
// and the data exchange ties them to the labels that BuildTemplate makes.
constexpr char kProgramFile[] = "/proc/self/exe";

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : halvorsk::CDialogM(IDD, parent)
{
    const QString device = QString::fromStdString(tessaprim::LS(IDR_MAINFRAME));
    // The caption takes the part of the string before its first newline, while the name line below
    // gets the whole string.
    setWindowTitle(device.section('\n', 0, 0));
    m_strName = QString("Специальная программа %1 ").arg(device);
    m_strVersion = VersionText(kProgramFile);
}

QString CAboutDlg::VersionText(const std::string& programFile)
{
    std::string day = tessaprim::FileModificationDay(programFile);
    return QString("версия от %1").arg(QString::fromStdString(day.empty() ? "2004" : day));
}

void CAboutDlg::BuildTemplate()
{
    auto* layout = new QVBoxLayout(this);
    // DoDataExchange finds the labels by the ids given here, so the two must change together.
    layout->addWidget(AddControl(IDC_NAME, new QLabel(this)));
    layout->addWidget(AddControl(IDC_VERSION, new QLabel(this)));
    auto* ok = AddControl(plat::IDOK, new QPushButton("OK", this));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

void CAboutDlg::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Text(pDX, IDC_NAME, m_strName);
    plat::DDX_Text(pDX, IDC_VERSION, m_strVersion);
}
