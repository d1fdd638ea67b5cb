// CCommandSignalPage: the boxes, the source, the start and the stop of a command page.
#include "CommandSignalPage.h"

#include "CommandDialogs.h"
#include "HostConnection.h"
#include "ZemilMessages.h"

#include <QPalette>

namespace fentrasp {

namespace {
// Runs the part of a measurement that the command pages share, leaving the order of commands and
// the measuring itself to the derived page. The ticked boxes decide whether Start is enabled and
// which index ValidateStart picks first. SwitchOnSource then brings the source up at zero and
// locks the boxes, and every tick either advances m_nIndex or goes to the page's prompt or
// measuring step, as m_bPrompt tells. OnStopRun returns the index, the source and the controls to
// idle.
constexpr double kDcSettle = 11.25;  // s, the DC source's wait after a change
}

CCommandSignalPage::CCommandSignalPage(plat::UINT templateId, int nCells, CCommandPageRule command,
                                       CCheckPageRule page, CHostConnection* host)
    : CCheckPage(templateId, nCells, std::move(page), 32, host), m_source(*host->m_pSetup), m_command(command)
{
}

plat::BOOL CCommandSignalPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    const int id = int(plat::LOWORD(wParam));
    // The upper bound is exclusive: with 15 commands, ids 1262 to 1276 are handled here.
    // Everything else, the erase box included, goes to the base class.
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && id >= kFirstCommandBox && id < kFirstCommandBox + m_command.nCommands) {
        OnCommandsChanged();
        return plat::TRUE;
    }
    return CCheckPage::OnPageCommand(wParam, lParam);
}

void CCommandSignalPage::OnFirstActivation()
{
    m_source.Word(*this, m_command.wording);
    CreateContactOverControl(&m_contact, kRelayIndicator);
    m_contact.SetOnOffContact(2);
    m_contact.SetBoType(1);
    m_contact.SetNumber(0);
    m_contact.setEnabled(false);
    CheckDlgButton(kEraseBox, 1);
    if (QWidget* caption = GetDlgItem(kStepCaption)) {
        QPalette colours = caption->palette();
        colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
        caption->setPalette(colours);
    }
    OnCommandsChanged();
}

// The range check keeps an index outside the page's commands from reading some other control as if
// it were a box.
bool CCommandSignalPage::IsTicked(int command) const
{
    return command >= 0 && command < m_command.nCommands && IsDlgButtonChecked(kFirstCommandBox + command) != 0;
}

void CCommandSignalPage::OnCommandsChanged()
{
    // The button is left alone during a run, because the same control also stops it. Otherwise it
    // is enabled only if something is ticked: kNone, 99, lies above LastIndex().
    if (!m_bRunning)
        EnableDlgItem(m_rule.ids.nStartStop, NextSelected(1) <= LastIndex());
}

bool CCommandSignalPage::ValidateStart()
{
    m_nIndex = NextSelected(1);
    if (m_nIndex > LastIndex()) {
        // The failed search left kNone in the index, so it is put back to idle before the start is
        // refused.
        m_nIndex = kIdle;
        return false;
    }
    return true;
}

void CCommandSignalPage::ResetResults()
{
    // With the box unticked the old cells stay, so a run over a few commands keeps the results of
    // the others.
    if (IsDlgButtonChecked(kEraseBox) != 0)
        m_strCell.assign(size_t(m_nCells), "не изм.");
}

void CCommandSignalPage::SwitchOnSource(int measureTimeCode)
{
    ShowDlgItem(CCommandSource::IDC_WARNING, true);
    m_dGenFreq = 50.0;
    // Level and frequency are reset before Apply(), which sends these members; otherwise the last
    // run's level would go straight to the inputs.
    m_dOutLevel = 0.0;
    m_source.SwitchOn(*this, measureTimeCode);
    Apply();
    EnableBoxes(false);
    ShowStep();
}

// For the generator, a meter time of 200 ms and a factor of 3 give 200 * 3 / 1000 = 0.6 s. For the
// DC source the factor is ignored.
double CCommandSignalPage::SettleSeconds(double generatorTimes)
{
    return m_source.IsGenerator() ? MeterMs() * generatorTimes / 1000.0 : kDcSettle;
}

void CCommandSignalPage::OnStopRun()
{
    m_contact.SetOnOffContact(2);
    m_contact.setEnabled(false);
    m_bPrompt = false;
    m_nIndex = kIdle;
    m_source.SwitchOff(*this);
    for (int id : {CCommandSource::IDC_LEVEL, CCommandSource::IDC_FREQUENCY, kMeasuredVoltage, kMeasuredFrequency})
        SetDlgItemText(id, QString());
    ShowDlgItem(CCommandSource::IDC_WARNING, false);
    EnableBoxes(true);
    ShowStep();
}

void CCommandSignalPage::EnableBoxes(bool enable)
{
    for (int command = 0; command < m_command.nCommands; ++command)
        EnableDlgItem(kFirstCommandBox + command, enable);
    EnableDlgItem(kEraseBox, enable);
}

void CCommandSignalPage::OnTick()
{
    // An index that is not ticked only moves the run on: the new step is shown and the work waits
    // for the next tick. NextSelected may return the index it is given, so the page must advance
    // m_nIndex itself after measuring.
    if (!IsSelected(m_nIndex)) {
        m_nIndex = NextSelected(m_nIndex);
        if (m_nIndex > LastIndex()) {
            StopPage();
            return;
        }
        ShowStep();
        m_bBusy = 0;
        return;
    }
    UpdateDataGuarded(plat::FALSE);
    if (m_bPrompt)
        PromptTick();
    else
        MeasureTick();
}

}  // namespace fentrasp
