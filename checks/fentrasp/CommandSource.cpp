// CCommandSource: which source, its words, on, level, off.
#include "CommandSource.h"

#include "ZemilMessages.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

#include <QPalette>
#include <QWidget>

namespace {
// Turns the page's requests into frame messages for either the LF generator or the DC source. The
// choice is made once, in the constructor, and wording, switching on, level and limit all follow
// that flag. Word prepares the page's texts; SwitchOn must precede Apply, and SwitchOff ends the
// run for both sources and the relay.
constexpr double kDcSourceLimit = 20.0;  // V: a DC source limited below this cannot drive the inputs
constexpr int kAmplifierOption = 1197;  // the LF generator's output mode word: 0 without the amplifier
}  // namespace

// The comparison is strict: a limit of 19.9 V selects the generator, exactly 20 V the DC source.
// The setup is kept by reference, so it must outlive this object; changing its limit later alters
// HighLimit() but not the chosen source.
CCommandSource::CCommandSource(const halvorsk::tagSetup& setup)
    : m_setup(setup), m_bGenerator(setup.m_dOperTokUMax.Get() < kDcSourceLimit)
{
}

double CCommandSource::HighLimit() const { return m_bGenerator ? m_setup.m_dLGenUMax.Get() : m_setup.m_dOperTokUMax.Get(); }

void CCommandSource::Word(plat::CDialog& page, const Wording& wording) const
{
    // The control's present text serves as the format, and the result overwrites it. The "%s" is
    // thus used up, so a second call could not put in another name.
    const auto worded = [&](int id, unsigned name) {
        const std::string format = page.GetDlgItemText(id).toStdString();
        page.SetDlgItemText(id, QString::fromStdString(plat::Format(format.c_str(), plat::LoadString(name).c_str())));
    };
    worded(IDC_OUTPUT, m_bGenerator ? wording.nGeneratorOutput : wording.nDcOutput);
    worded(IDC_WARNING, m_bGenerator ? wording.nGeneratorWarning : wording.nDcWarning);
    page.ShowDlgItem(IDC_FREQUENCY, m_bGenerator);
    page.ShowDlgItem(IDC_FREQUENCY_UNIT, m_bGenerator);
    if (QWidget* warning = page.GetDlgItem(IDC_WARNING)) {
        QPalette colours = warning->palette();
        colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
        warning->setPalette(colours);
    }
}

void CCommandSource::SwitchOn(CCheckPageKit& kit, int measureTimeCode) const
{
    if (m_bGenerator) {
        // The amplifier option is set before the generator is switched on. The frequency is sent
        // in hundredths of a hertz, so 5000 is 50 Hz.
        kit.SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_ON);
        kit.SendMessageToFrame(UM_LFGEN, CMD_ON, measureTimeCode);
        kit.SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, 5000);
        kit.SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, 0);
    } else {
        kit.SendMessageToFrame(UM_DCSOURCE, CMD_ON, measureTimeCode);
        kit.SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, 0);
    }
}

void CCommandSource::Apply(CCheckPageKit& kit, plat::CDialog& page, double level, double hertz) const
{
    page.SetDlgItemText(IDC_LEVEL, QString::fromStdString(plat::Format("%0.3f", level)));
    page.SetDlgItemText(IDC_FREQUENCY, QString::fromStdString(plat::Format("%0.3f", hertz)));
    if (m_bGenerator) {
        // Both values are scaled and cut to whole numbers: 50.0 Hz becomes 5000 and 12.5 V becomes
        // 12500 mV. Anything finer than 0.01 Hz or 1 mV is dropped, though the fields show three
        // decimals.
        kit.SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, int(hertz * 100.0));
        kit.SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, int(level * 1000.0));
    } else {
        kit.SendMessageToFrame(UM_DCSOURCE, CMD_SET_LEVEL_DC, int(level * 1000.0));
    }
}

void CCommandSource::SwitchOff(CCheckPageKit& kit) const
{
    // Both instruments are told to go off, whichever was chosen, and the relay output is released
    // last, after the voltage has been ordered off.
    kit.SendMessageToFrame(UM_DCSOURCE, CMD_OFF, CMD_OFF);
    kit.SendMessageToFrame(UM_LFGEN, CMD_OFF, CMD_OFF);
    if (m_bGenerator)
        kit.SendMessageToFrame(UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF);
    else
        kit.SendMessageToFrame(UM_LFGEN, kAmplifierOption, 0);
    kit.SendMessageToFrame(UM_RELAYS, CMD_OUTPUT_OFF, 0);
}
