// The flash dialog's controls and transfer, and the factory-coefficient command of the frame.
#include "DlgReadFlash.h"

#include "coefficients/CoefficientFiles.h"
#include "commands/DevicePassport.h"
#include "include/MainFrameBase.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kApplyQuestion[] = "Применить загруженные коэффициенты?";
constexpr char kReadCaption[] = "Чтение из памяти Земила ВЧ";
// Room the title bar takes beside the caption (icon and buttons).
constexpr int kTitleBarExtra = 120;

}  // namespace

CDlgReadFlash::CDlgReadFlash(CDevicePassport& passport, const std::string& file, QWidget* parent)
    : plat::CDialog(IDD, parent), m_strFile(file), m_passport(passport)
{
    BuildTemplate();
}

void CDlgReadFlash::BuildTemplate()
{
    auto* layout = new QVBoxLayout(this);
    m_pProgress = AddControl(IDC_PROGRESS, new QProgressBar(this));
    m_pProgress->setRange(0, 100);
    m_pProgress->setTextVisible(false);
    // The dialog is as wide as its caption needs, so the title bar shows it whole.
    m_pProgress->setMinimumWidth(std::max(260, fontMetrics().horizontalAdvance(kReadCaption) + kTitleBarExtra));
    layout->addWidget(m_pProgress);
    layout->addWidget(AddControl(IDC_PERCENT, new QLabel(this)), 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    m_pStart = AddControl(IDC_START, new QPushButton("Старт", this));
    m_pExit = AddControl(int(plat::IDOK), new QPushButton("Выход", this));
    buttons->addWidget(m_pStart);
    buttons->addStretch();
    buttons->addWidget(m_pExit);
    layout->addLayout(buttons);
}

int CDlgReadFlash::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

plat::BOOL CDlgReadFlash::OnInitDialog()
{
    m_pProgress->setValue(0);
    SetDlgItemText(IDC_PERCENT, "");
    setWindowTitle(kReadCaption);
    return plat::CDialog::OnInitDialog();
}

plat::BOOL CDlgReadFlash::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    switch (plat::LOWORD(wParam)) {
    case IDC_START:
        OnStart();
        return plat::TRUE;
    case plat::IDOK:
        OnOK();
        return plat::TRUE;
    default:
        return plat::CDialog::OnCommand(wParam, lParam);
    }
}

// While a transfer runs the dialog stays: "Выход" is disabled and the close box waits too.
void CDlgReadFlash::OnOK()
{
    if (!m_bRunning)
        accept();
}

void CDlgReadFlash::OnCancel()
{
    if (!m_bRunning)
        reject();
}

void CDlgReadFlash::ShowRunning(bool running)
{
    m_bRunning = running;
    m_pExit->setEnabled(!running);
    m_pStart->setText(running ? "Стоп" : "Старт");
}

// The copy waits between pages with the window alive, so a click on "Стоп" lands here again
// and ends the transfer at the next page.
void CDlgReadFlash::OnStart()
{
    if (m_bRunning) {
        ShowRunning(false);
        return;
    }
    ShowRunning(true);
    m_pProgress->setValue(0);
    m_bDone = 0;
    m_bDone = m_passport.CopyFactoryFile(m_strFile, [this](double percent) { return ShowProgress(percent); });
    SetDlgItemText(IDC_PERCENT, "");
    ShowRunning(false);
}

bool CDlgReadFlash::ShowProgress(double percent)
{
    SetDlgItemText(IDC_PERCENT, QString::fromStdString(plat::Format("%0.2f%%", percent)));
    m_pProgress->setValue(int(percent));
    m_pProgress->repaint();
    return m_bRunning != 0;
}

void CDlgReadFlash::OnLoadFactoryCoefficients(const CFactoryCoefficientsServices& host)
{
    CMainFrameBase& frame = host.frame;
    if (frame.m_bLinkOn != 1)
        return;
    // The file is to be made: the save dialog lets a new name be typed.
    std::string path;
    if (!CCoefficientFiles::AskFileName(false, path))
        return;
    frame.m_bScanEnabled = 0;
    CDlgReadFlash dialog(host.passport, path, host.parent);
    dialog.exec();
    frame.m_bScanEnabled = 1;
    if (dialog.m_bDone && plat::AfxMessageBox(kApplyQuestion, plat::MB_ICONQUESTION | plat::MB_YESNO) == plat::IDYES)
        host.files.LoadUntilDone(path, 0);
}
