// CMultimeterWnd: the parts of a multimeter window, their switches, timers and readings.
#include "MultimeterWnd.h"

#include "CommandValue.h"
#include "MeasurementHelpers.h"

namespace instr {

namespace {

// The part menu's commands, in part order.
constexpr plat::UINT kPartCommands[CMultimeterWnd::partCount] = {32771, 32772, 32773};
constexpr plat::UINT ID_FONT = 32774;
constexpr int kTimerSlots = 4;  // the windows keep four timer ids, one spare
constexpr int kSecondFreqFlag = 3;  // the frequency meter's flag set only from outside

}  // namespace

// BindParts must have run first: the loop writes each found indicator through the pointers it
// stored, and every later Screen() call reads them back.
void CMultimeterWnd::BuildParts(const plat::DialogTemplate& tmpl)
{
    plat::BuildDialogTemplate(*this, tmpl);
    // The lookup finds the controls by identifier, so it can only follow the template build that
    // creates them.
    for (int part = 0; part < partCount; ++part)
        *m_parts.screen[part] = Item<CScreenUR>(m_parts.screenId[part]);
}

// The scan channels must stand in the order of the on array: voltmeter, ammeter, frequency meter,
// second frequency. Only flags change here; EnablePribors brings the indicators into line and
// StartPart starts a timer.
void CMultimeterWnd::CopyScanFlags(const halvorsk::SharedInt (&scan)[4])
{
    for (int flag = 0; flag < 4; ++flag)
        *m_parts.on[flag] = scan[flag];
}

// The numbers 32771 to 32773 must stay those of kPartCommands and 32774 that of ID_FONT, because
// OnMeterCommand and IsMenuItemChecked recognise the menu items by them.
void CMultimeterWnd::AddPartResources(plat::ResourceModule& resources, unsigned menuId)
{
    resources.Strings(plat::Language::russian, {
        {32771, "Активизация и деактивизация вольтметра"},
        {32772, "Активизация и деактивизация амперметра"},
        {32773, "Активизация и деактивизация частотометра"},
        {32774, "Изменение шрифта для виртуальных приборов"},
        {32775, "Копировать  %s"},
        {32776, "Буфер обмена занят. Немогу скопировать в буфер обмена."},
    });
    resources.Strings(plat::Language::english, {
        {32771, "Voltmeter on and off"},
        {32772, "Ammeter on and off"},
        {32773, "Frequency meter on and off"},
        {32774, "Font of the virtual instruments"},
        {32775, "Copy  %s"},
        {32776, "The clipboard is busy. Cannot copy to the clipboard."},
    });
    resources.Menu(menuId, {{0, "", {{32771, "Вольтметр вкл/выкл "},
                                      {32772, "Амперметр вкл/выкл "},
                                      {32773, "Частотомер вкл/выкл "}}}});
    resources.Menu(menuId, {{0, "", {{32771, "Voltmeter on/off "},
                                      {32772, "Ammeter on/off "},
                                      {32773, "Frequency meter on/off "}}}},
                   plat::Language::english);
}

// Stops everything at once without going through the toggles, so the frame gets a single CMD_OFF
// post instead of one per part. The indicators keep their old look until EnablePribors is called,
// as OnMeterUpdate does right after.
int CMultimeterWnd::OffPribor()
{
    for (int slot = 0; slot < kTimerSlots; ++slot) {
        // Zero marks a slot without a timer; clearing each slot after the kill lets OffPribor run
        // again without killing an old identifier.
        if (m_parts.timers[slot])
            KillTimer(m_parts.timers[slot]);
        m_parts.timers[slot] = 0;
    }
    for (int* on : m_parts.on)
        *on = 0;
    SendMessageToFrame(CMD_OFF, CMD_OFF);
    return 1;
}

void CMultimeterWnd::EnablePribors()
{
    // Only the three parts have indicators, so the second frequency flag has no effect here. All
    // states are set before the first repaint.
    for (int part = 0; part < partCount; ++part)
        Screen(Part(part))->setEnabled(*m_parts.on[part] != 0);
    for (int part = 0; part < partCount; ++part)
        Screen(Part(part))->repaint();
}

bool CMultimeterWnd::IsAnyPartOn() const
{
    // The loop covers the second frequency flag too, so the answer can be true while voltmeter,
    // ammeter and frequency meter are all off.
    for (const int* on : m_parts.on) {
        if (*on)
            return true;
    }
    return false;
}

// The value is stored before the matching SetNew method runs, because those methods take no
// argument and show what is stored. An unknown code leaves both the readings and the dialog data
// untouched.
void CMultimeterWnd::ShowReading(plat::WPARAM code, double value)
{
    switch (code) {
    case CMD_NEW_U:
        *m_parts.reading[0] = value;
        SetNewU();
        break;
    case CMD_NEW_I:
        *m_parts.reading[1] = value;
        SetNewI();
        break;
    case CMD_NEW_F_U:
        *m_parts.reading[2] = value;
        SetNewF_U();
        break;
    case CMD_NEW_F_I:
        *m_parts.reading[3] = value;
        SetNewF_I();
        break;
    default:
        return;
    }
    UpdateData(plat::FALSE);
}

void CMultimeterWnd::OnLButtonDblClk(plat::UINT, plat::CPoint point)
{
    using Toggle = void (CMultimeterWnd::*)();
    // The order must follow the Part enumeration, since the same index picks the indicator's
    // rectangle and the toggle.
    const Toggle toggles[partCount] = {&CMultimeterWnd::ToggleVoltmeter, &CMultimeterWnd::ToggleAmmeter,
                                       &CMultimeterWnd::ToggleFreqMeter};
    for (int part = 0; part < partCount; ++part) {
        if (GetItemRect(m_parts.screenId[part]).PtInRect(point)) {
            (this->*toggles[part])();
            // One double click switches at most one part directly; a toggle may still bring in
            // another through ChannelOff or SwitchOnMeasuredChannel.
            return;
        }
    }
}

void CMultimeterWnd::OnContextMenu(QWidget* pWnd, plat::CPoint point)
{
    std::vector<IndicatorCopy> copies;
    for (int part = 0; part < partCount; ++part)
        copies.push_back({m_parts.screenId[part], m_parts.copyCommand[part]});
    ShowContextMenu(pWnd, point, copies, m_parts.menuId);
}

bool CMultimeterWnd::IsMenuItemChecked(plat::UINT command) const
{
    for (int part = 0; part < partCount; ++part) {
        if (command == kPartCommands[part] && *m_parts.on[part])
            return true;
    }
    return false;
}

// Works by clicks, not by target state: one double click inverts the part, two bring it back to
// where it began. With lParam 1 a running part therefore goes off and on, while a part that is off
// would go on and off again; the callers that pass 1 themselves test the on flags first.
void CMultimeterWnd::SwitchPart(plat::UINT command, plat::LPARAM lParam)
{
    for (int part = 0; part < partCount; ++part) {
        if (command != kPartCommands[part])
            continue;
        SimulateDblClk(m_parts.screenId[part]);
        if (lParam == 1)
            SimulateDblClk(m_parts.screenId[part]);
    }
}

void CMultimeterWnd::SwitchPartsAgain()
{
    if (*m_parts.on[voltmeter])
        SwitchPart(kPartCommands[voltmeter], 1);
    if (*m_parts.on[ammeter])
        SwitchPart(kPartCommands[ammeter], 1);
    SwitchFreqMeterAgain();
}

void CMultimeterWnd::SwitchFreqMeterAgain()
{
    if (*m_parts.on[freqMeter] || *m_parts.on[kSecondFreqFlag])
        SwitchPart(kPartCommands[freqMeter], 1);
}

// The flag is up only for the duration of the switching. Without it, a voltmeter going off through
// ChannelOff would click off the frequency meter measuring voltage, and the frequency meter's own
// turn would then find its flag cleared.
void CMultimeterWnd::RestartParts()
{
    *m_parts.restarting = 1;
    SwitchPartsAgain();
    *m_parts.restarting = 0;
}

bool CMultimeterWnd::FollowAutoRange(double u, int& workRange, int& requests)
{
    // The range is proposed into a copy, so workRange keeps its value while the requests are still
    // being counted.
    int proposed = workRange;
    if (!halvorsk::CalcPredelAuto(Class().commandMessage, u, proposed, CMD_READ_U)) {
        requests = 0;
        return false;
    }
    // Starting from 0, ten requests raise the count to 10 and return false; the eleventh moves the
    // range and starts the count anew. One reading without a request in between resets it, so a
    // short jump of the voltage doesn't change the range. The range taken is the one proposed by
    // the last reading.
    if (requests < 10) {
        ++requests;
        return false;
    }
    requests = 0;
    workRange = proposed;
    return true;
}

void CMultimeterWnd::ShowCurrentRange(int range)
{
    CScreenUR* indicator = Screen(ammeter);
    if (range == 1) {
        // The reading stays in amperes and the scale turns it into the label's unit: 0.05 A /
        // 0.001 gives 50 on a scale of 100. Redrawing waits for SetLabel, so the new range is not
        // drawn with the old label.
        indicator->SetRange(100, 0.001, false);
        indicator->SetLabel(QStringLiteral("100 мА"), true);
    } else if (range == 2) {
        indicator->SetRange(1, 1, false);
        indicator->SetLabel(QStringLiteral("1 А"), true);
    } else {
        indicator->SetRange(-1, 1, true);
    }
}

bool CMultimeterWnd::OnMeterCommand(int id, plat::LPARAM lParam)
{
    if (id == int(ID_FONT)) {
        OnChangeFont({Screen(voltmeter), Screen(ammeter), Screen(freqMeter)});
        return true;
    }
    // The part commands are fixed, while the copy commands come from the bound Parts and may
    // differ from window to window.
    for (int part = 0; part < partCount; ++part) {
        if (id == int(kPartCommands[part])) {
            SwitchPart(plat::UINT(id), lParam);
            return true;
        }
        if (id == int(m_parts.copyCommand[part])) {
            CopyIndicatorText(m_parts.screenId[part]);
            return true;
        }
    }
    return false;
}

bool CMultimeterWnd::OnMeterUpdate(plat::WPARAM code, plat::LPARAM value)
{
    // Levels come in thousandths, frequencies in hundredths; 0 shows the stored reading again.
    switch (static_cast<int>(code)) {
    // Both codes take the same path, so OffPribor posts CMD_OFF to the frame even when the host
    // asked for the switch-off.
    case CMD_OFF:
    case CMD_OFF_BY_HOST:
        OffPribor();
        EnablePribors();
        break;
    // Sets all four flags, the second frequency included, and enables the indicators; no poll
    // timer is started here.
    case CMD_ON:
        for (int* on : m_parts.on)
            *on = 1;
        EnablePribors();
        break;
    case CMD_NEW_U:
    case CMD_REMOTE_U:
        ShowReading(CMD_NEW_U, value ? LevelOfParam(value) : *m_parts.reading[0]);
        return true;
    case CMD_NEW_I:
    case CMD_REMOTE_I:
        ShowReading(CMD_NEW_I, value ? LevelOfParam(value) : *m_parts.reading[1]);
        return true;
    case CMD_NEW_F_U:
    case CMD_REMOTE_F:
        // Dividing by 100.0 keeps the fraction: 5005 becomes 50.05 Hz, where an integer division
        // would give 50.
        ShowReading(CMD_NEW_F_U, value ? value / 100.0 : *m_parts.reading[2]);
        // Returns directly because ShowReading has already called UpdateData.
        return true;
    case CMD_NEW_F_I:
        ShowReading(CMD_NEW_F_I, value ? value / 100.0 : *m_parts.reading[3]);
        return true;
    case CMD_REFRESH:
        SetNewU();
        SetNewI();
        if (*m_parts.freqChannel == 1)
            SetNewF_I();
        else
            SetNewF_U();
        break;
    default:
        return false;
    }
    UpdateData(plat::FALSE);
    return true;
}

bool CMultimeterWnd::StartPart(Part part)
{
    *m_parts.spinner = 0;
    // Timer identifiers are the part number plus one, so the voltmeter gets 1, the ammeter 2 and
    // the frequency meter 3; OnTimerOfParts relies on this numbering.
    m_parts.timers[part] = m_pFrame ? StartPartTimer(plat::UINT_PTR(part + 1), m_parts.tizmEntry) : 0;
    if (!m_parts.timers[part])
        return false;
    *m_parts.on[part] = 1;
    return true;
}

void CMultimeterWnd::SendPollPeriod()
{
    SendMessageToFrame(CMD_ON, m_pSetup->m_nTizm[m_parts.tizmEntry]);
}

void CMultimeterWnd::PartOff(Part part)
{
    KillTimer(m_parts.timers[part]);
    m_parts.timers[part] = 0;
    *m_parts.on[part] = 0;
}

void CMultimeterWnd::ChannelOff(Part part)
{
    // The part's own flag and timer are cleared before the frequency meter is clicked, so its
    // toggle already sees this channel as off.
    PartOff(part);
    // Comparing the channel with the part works because voltmeter is 0 and ammeter is 1, the same
    // values freqChannel uses.
    if (*m_parts.on[freqMeter] && *m_parts.freqChannel == part && !*m_parts.restarting)
        SwitchPart(kPartCommands[freqMeter], 0);
}

void CMultimeterWnd::SwitchOnMeasuredChannel()
{
    if (*m_parts.restarting)
        return;
    const Part channel = *m_parts.freqChannel == 1 ? ammeter : voltmeter;
    // SwitchPart inverts, so a channel that is already on must be skipped or it would go off. The
    // test reads the indicator's enabled state, which EndSwitch and EnablePribors set, not the on
    // flag.
    if (!IsShown(channel))
        SwitchPart(kPartCommands[channel], 0);
}

int CMultimeterWnd::FreqPart() const
{
    return *m_parts.freqChannel == 1 ? PART_FREQ_I : PART_FREQ_U;
}

// wasOn is the state before the switch: true posts CMD_OFF and disables the indicator. That
// enabled state is what IsShown later reports.
void CMultimeterWnd::EndSwitch(Part part, bool wasOn, int partCode)
{
    SendMessageToFrame(wasOn ? CMD_OFF : CMD_ON, partCode);
    Screen(part)->setEnabled(!wasOn);
    Screen(part)->repaint();
}

void CMultimeterWnd::OnTimerOfParts(plat::UINT_PTR id, int spinnerId, plat::LPARAM samples)
{
    if (id < 1 || id > 4)
        return;
    ShowSpinner(spinnerId, *m_parts.spinner);
    // A tick whose part flag is clear, or one with the spare identifier 4, moves the spinner but
    // requests no reading.
    if (id == 1 && *m_parts.on[voltmeter])
        SendMessageToFrame(CMD_READ_U, samples);
    else if (id == 2 && *m_parts.on[ammeter])
        SendMessageToFrame(CMD_READ_I, samples);
    else if (id == 3 && *m_parts.on[freqMeter])
        SendMessageToFrame(*m_parts.freqChannel == 1 ? CMD_READ_F_I : CMD_READ_F_U, samples);
}

}  // namespace instr
