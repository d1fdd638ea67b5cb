// Step 1's template, its limit list by the model, the modes by the limit and the warnings.
#include "Ubrennolstep1.h"

#include "StepControls.h"
#include "StepIds.h"
#include "UbrennolIds.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"
#include "platform/text.h"

#include <QComboBox>

namespace ubrennol {

namespace {

using plat::DialogControl;

// Lets the user choose a limit and a mode and keeps the two consistent. OnInitDialog trims the
// limit list to the model, then each change of limit or mode goes through OnCommand to OnAutoHand,
// which reads the controls, forces manual mode where needed and updates radios and warnings. The
// choice stays in the step's own members until OnOK copies it to the wizard.
constexpr char kLimits[] = "10 мВ\n100 мВ\n1 В\n10 В\n100 В\n100 мВ  <10%\n1 В  <10%\n10 В  <10%\n100 В  <10%\n"
                           "префильтр 1В\nпрефильтр 10В\nпрефильтр 100В";
// Indexes into kLimits: 0 to 4 are the plain limits, 5 to 8 those below 10 %, 9 to 11 the
// prefilter ones. Both constants must follow any change to the list.
constexpr int kFirstBelowTenPercent = 5;
constexpr int kFirstPrefilter = 9;

const plat::DialogTemplate kStep1Template = {290, 196, {
    {DialogControl::label, plat::IDC_STATIC, {10, 8, 140, 10}, "Предел калибровки:"},
    {DialogControl::combo, IDC_LIMIT, {10, 20, 110, 12}, kLimits},
    {DialogControl::combo, IDC_BAND, {200, 20, 60, 12}, "3100\n1740\n400\n25", nullptr, plat::WS_HIDDEN},
    {DialogControl::group, plat::IDC_STATIC, {10, 38, 270, 62}, "Выберите"},
    {DialogControl::radio, IDC_MODE_AUTO, {18, 50, 255, 10}, "Автоматическая калибровка с внутренним генератором ВЧ",
     nullptr, plat::WS_GROUP},
    {DialogControl::radio, IDC_MODE_MANUAL, {18, 62, 255, 10}, "Ручная калибровка"},
    {DialogControl::radio, IDC_MODE_WIDE, {18, 74, 255, 10}, "Калибровка широкополосного вольтметра"},
    {DialogControl::radio, IDC_MODE_ZERO, {18, 86, 255, 10}, "калибровка 0"},
    {DialogControl::label, IDC_WARNING_100V, {10, 106, 270, 10}, "Внимание!!! калибровка  на пределе 100 В", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_100V + 1, {10, 117, 270, 10}, "производиться в 3 этапа :", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_100V + 2, {10, 128, 270, 10}, "1 - ручная калибровка на 0 В, с закороткой",
     nullptr, plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_100V_VOLTAGE, {10, 139, 270, 10}, "2 - ручная калибровка на %2.0f В", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_100V + 4, {10, 150, 270, 10}, "3 - ручная калибровка на частоте 400 кГц",
     nullptr, plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_ZERO, {10, 106, 270, 10}, "производится при заземленном приборе, ", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_ZERO + 1, {10, 117, 270, 10}, "Внимание!!! Калибровка 0", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_ZERO + 2, {10, 128, 270, 10}, "вход селективного вольтметра закоротить", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::label, IDC_WARNING_ZERO + 3, {10, 139, 270, 10}, "и соединить с заземлением", nullptr,
     plat::WS_HIDDEN},
    {DialogControl::button, plat::IDOK, {10, 174, 60, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDHELP, {115, 174, 60, 14}, "Помощь"},
    {DialogControl::button, plat::IDCANCEL, {220, 174, 60, 14}, "Отмена"},
}};

// Works on consecutive ids with the end excluded: 1177 with a count of 5 covers 1177 to 1181 and
// stops short of 1182, the zero-mode radio.
void ShowRange(plat::CDialog& dialog, int first, int count, bool show)
{
    for (int id = first; id < first + count; ++id)
        dialog.ShowDlgItem(id, show);
}

void ColourRange(plat::CDialog& dialog, int first, int count, bool red)
{
    for (int id = first; id < first + count; ++id) {
        QWidget* label = dialog.GetDlgItem(id);
        if (!label)
            continue;
        QPalette palette = label->palette();
        // Only the text colour changes; when not red, it is taken from the dialog's palette, which
        // undoes an earlier red.
        palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : dialog.palette().color(QPalette::WindowText));
        label->setPalette(palette);
    }
}

}  // namespace

// Copies the wizard's values for editing and also keeps references to the originals, so those
// variables and the setup must outlive the step.
CUbrennolstep1::CUbrennolstep1(int& limit, int& band, int& mode, const halvorsk::tagSetup& setup, QWidget* parent)
    : CCalibrationStep(IDD_STEP1, 0, parent), m_nLimit(limit), m_nBand(band), m_nMode(mode), m_nWizardLimit(limit),
      m_nWizardBand(band), m_nWizardMode(mode), m_setup(setup)
{
    setWindowTitle("Настройка параметров калибровки селективного вольтметра, Шаг 1 из ...");
}

void CUbrennolstep1::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kStep1Template);
}

void CUbrennolstep1::DoDataExchange(plat::CDataExchange* pDX)
{
    measurement::DDX_CBIndex(pDX, IDC_LIMIT, m_nLimit);
    measurement::DDX_CBIndex(pDX, IDC_BAND, m_nBand);
    // The mode is the radio's position in the group that starts here: 0 automatic, 1 manual, 2
    // wide-band, 3 zero. Reordering the radios in the template would change the meaning of the
    // mode.
    plat::DDX_Radio(pDX, IDC_MODE_AUTO, m_nMode);
}

plat::BOOL CUbrennolstep1::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();  // the caption has no place for the step number
    Item<QComboBox>(IDC_LIMIT)->setCurrentIndex(m_nLimit);
    // The label's own template text serves as the format: with a maximum of 10 it becomes "2 -
    // ручная калибровка на 10 В". The placeholder is gone afterwards, so this works once per
    // dialog.
    SetDlgItemText(IDC_WARNING_100V_VOLTAGE,
                   QString::fromStdString(plat::Format(GetDlgItemText(IDC_WARNING_100V_VOLTAGE).toStdString().c_str(),
                                                       double(m_setup.m_dHGenUMax))));
    // Entries are removed only from the tail, so the remaining indexes keep their meaning: without
    // m_bNewHF25 limits 0 to 4 remain, with it but without m_bAnadigma 0 to 8.
    if (!m_setup.m_bNewHF25) {
        ShowDlgItem(IDC_MODE_WIDE, false);
        DeleteLimits(kFirstBelowTenPercent, 7);
    } else if (!m_setup.m_bAnadigma) {
        DeleteLimits(kFirstPrefilter, 3);
    }
    OnAutoHand();
    QComboBox* limits = Item<QComboBox>(IDC_LIMIT);
    // Connected last, so the initial selection and the deletions above send no command; the direct
    // call to OnAutoHand sets the first state instead.
    connect(limits, &QComboBox::currentIndexChanged, this,
            [this] { SendCommand(plat::UINT(IDC_LIMIT), measurement::CBN_SELCHANGE); });
    return plat::TRUE;
}

void CUbrennolstep1::DeleteLimits(int from, int count)
{
    QComboBox* limits = Item<QComboBox>(IDC_LIMIT);
    // Removes at the same index each time because later entries move up; the count check ends the
    // loop if the list is shorter than expected.
    for (int i = 0; i < count && from < limits->count(); ++i)
        limits->removeItem(from);
}

plat::BOOL CUbrennolstep1::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    const plat::UINT code = plat::HIWORD(wParam);
    // The low word carries the control id and the high word the notification, so both have to
    // match.
    const bool limitChosen = id == IDC_LIMIT && (code == measurement::CBN_SELCHANGE || code == measurement::CBN_CLOSEUP);
    const bool modeClicked = code == plat::BN_CLICKED
        && (id == IDC_MODE_AUTO || id == IDC_MODE_MANUAL || id == IDC_MODE_WIDE || id == IDC_MODE_ZERO);
    if (limitChosen || modeClicked) {
        OnAutoHand();
        return plat::TRUE;
    }
    return CCalibrationStep::OnCommand(wParam, lParam);
}

void CUbrennolstep1::OnAutoHand()
{
    // Reads the controls first, since the decisions below rest on the current choice; the closing
    // UpdateData writes the result back.
    UpdateData(plat::TRUE);
    SetDlgItemText(IDC_MODE_AUTO, m_nLimit == 4 ? "Полуавтоматическая калибровка"
                                                : "Автоматическая калибровка с внутренним генератором ВЧ");
    const bool manualOnly = m_nLimit >= kFirstBelowTenPercent;
    ShowDlgItem(IDC_MODE_AUTO, !manualOnly);
    ShowDlgItem(IDC_MODE_ZERO, !manualOnly);
    // The wide-band radio was hidden for good on the other model, and showing it without this
    // check would bring it back.
    if (m_setup.m_bNewHF25)
        ShowDlgItem(IDC_MODE_WIDE, !manualOnly);
    // Comes before the warnings so that they follow the forced mode: going from limit 2 in mode 3
    // to limit 6 sets mode 1 and hides the zero warning.
    if (manualOnly)
        m_nMode = 1;
    ShowRange(*this, IDC_WARNING_100V, 5, m_nMode == 0 && m_nLimit == 4);
    ShowRange(*this, IDC_WARNING_ZERO, 4, m_nMode == 3);
    ColourWarnings();
    UpdateData(plat::FALSE);
}

void CUbrennolstep1::ColourWarnings()
{
    // Colour follows the limit alone, while visibility also needs mode 0.
    ColourRange(*this, IDC_WARNING_100V, 5, m_nLimit == 4);
    ColourRange(*this, IDC_WARNING_ZERO, 4, m_nMode == 3);
}

// The wizard's variables are written nowhere else in this step, so cancelling leaves them as they
// were. They are set before the base call, ready for the wizard's choice of the next state.
void CUbrennolstep1::OnOK()
{
    UpdateData(plat::TRUE);
    m_nWizardLimit = m_nLimit;
    m_nWizardBand = m_nBand;
    m_nWizardMode = m_nMode;
    CCalibrationStep::OnOK();
}

}  // namespace ubrennol
