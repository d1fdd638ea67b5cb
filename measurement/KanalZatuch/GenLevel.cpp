// CGenLevel: its template, the values shown and the "+10" step.
#include "GenLevel.h"

#include "CommandValue.h"
#include "KanalZatuchIds.h"
#include "MeasurementHelpers.h"
#include "StepDialog.h"
#include "StepTemplate.h"
#include "SweepWorker.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace ferrostek {

namespace {

using plat::DialogControl;

// Shows a start frequency and a level and lets one button raise that level while the generator
// follows. The caller fills m_dFreq and m_dLevel before the dialog opens, because OnInitDialog
// writes them into plain labels. OnCommand routes the button to OnPlusTen, which changes m_dLevel,
// rewrites the label and sends the converted level through the worker to the frame.
const plat::DialogTemplate& GenLevelTemplate()
{
    static const plat::DialogTemplate tmpl{170, 70, {
        {DialogControl::label, plat::IDC_STATIC, {8, 10, 40, 9}, "Частота", "Frequency"},
        {DialogControl::label, measurement::IDC_FREQ_VALUE, {52, 10, 60, 9}, ""},
        {DialogControl::label, plat::IDC_STATIC, {116, 10, 30, 9}, "Гц", "Hz"},
        {DialogControl::label, plat::IDC_STATIC, {8, 28, 40, 9}, "Уровень", "Level"},
        {DialogControl::label, measurement::IDC_LEVEL, {52, 28, 40, 9}, ""},
        {DialogControl::label, plat::IDC_STATIC, {94, 28, 20, 9}, "дБн", "dBn"},
        {DialogControl::button, IDC_PLUS_TEN, {122, 25, 40, 14}, "+10"},
        {DialogControl::button, plat::IDOK, {36, 50, 50, 14}, "OK", nullptr, plat::BS_DEFPUSHBUTTON},
        {DialogControl::button, plat::IDCANCEL, {92, 50, 50, 14}, "Отмена", "Cancel"},
    }};
    return tmpl;
}

}  // namespace

CGenLevel::CGenLevel(QWidget* parent, const measurement::CSweepWorker& worker)
    : halvorsk::CDialogM(IDD_GEN_LEVEL, parent), m_worker(worker)
{
    m_nIDHelp = IDH_ZATUCH;
}

void CGenLevel::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, GenLevelTemplate());
    setWindowTitle(QString());
}

plat::LPARAM CGenLevel::LevelWord(double dBn)
{
    // The 6 dB go in before the conversion to volts, so 0 dBn is converted as 6 and the ceiling of
    // 10 dBn as 16.
    return LevelParam(halvorsk::ReCalcParam_From_To_U(dBn + 6.0, 1, 0, 0, 0));
}

plat::BOOL CGenLevel::OnInitDialog()
{
    halvorsk::CDialogM::OnInitDialog();
    SetDlgItemText(measurement::IDC_FREQ_VALUE, QString::fromStdString(plat::Format("%7.3f", m_dFreq)));
    SetDlgItemText(measurement::IDC_LEVEL, QString::fromStdString(plat::Format("%0.2f", m_dLevel)));
    return plat::TRUE;
}

void CGenLevel::OnPlusTen()
{
    m_dLevel += 10.0;
    // Reaching the ceiling exactly also disables the button: from 0 one press gives 10 and ends
    // it, while from -15 the presses give -5, 5 and then 15, cut to 10.
    if (m_dLevel >= kCeiling) {
        EnableDlgItem(IDC_PLUS_TEN, false);
        m_dLevel = kCeiling;
    }
    SetDlgItemText(measurement::IDC_LEVEL, QString::fromStdString(plat::Format("%0.2f", m_dLevel)));
    // Sent after the cut, so a press never asks the generator for more than kCeiling.
    m_worker.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, LevelWord(m_dLevel));
}

plat::BOOL CGenLevel::OnCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_PLUS_TEN) {
        OnPlusTen();
        return plat::TRUE;
    }
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == plat::IDHELP) {
        measurement::ShowDialogHelp(*this);
        return plat::TRUE;
    }
    // OK and Cancel have no case above and are left to the base class.
    return halvorsk::CDialogM::OnCommand(wParam, lParam);
}

}  // namespace ferrostek
