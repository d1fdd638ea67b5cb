// CPageProv61: the grid generator's frequencies at its three sockets.
#include "PageProv61.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Also the distance between a socket's two cells: voltages occupy cells 0..2 and frequencies cells
// 3..5.
constexpr int kSockets = 3;
// The LF multimeter counts this many samples at the 1 kHz socket.
constexpr int kLfSamples = 3;



// Indexed by point - 1, so the 1 kHz socket must stay third to match kLfSocket.
constexpr const char* kSocketNames[kSockets] = {"Х4 \"ВЧ\"", "Х2 \"ГЕТ\"", "Х3 \"1 кГц\""};

// Turns the sample count into the code the meter takes. Switching on, reading and the settling
// time all use this one code, so the wait matches the count the meter was given.
int LfSampleCode() { return int(halvorsk::GetkoefMetrLimit(kLfSamples)); }

}  // namespace

// The voltages and the frequencies of the sockets: a point has a cell in each row.
CPageProv61::CPageProv61(CHostConnection* host)
    : CPointPage(IDD, 2 * kSockets, PointRule(CCheckPageIds::FirstLine(), {UM_LFMULT, UM_HFMULT}, IDC_HINT),
                 {kSockets, 2 * kSockets, 1, IDC_HINT}, host)
{
}

void CPageProv61::BuildTemplate()
{
    constexpr plat::UINT ro = plat::ES_READONLY;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, 991, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 70, 8}, "Гнездо"},
        // The voltages are measured and kept, not shown.
        {DialogControl::label, 1046, {88, 18, 70, 8}, "Напряжение, В", nullptr, hidden},
        {DialogControl::label, 1047, {88, 18, 80, 8}, "Частота, Гц", nullptr, plat::SS_CENTER},
    }};
    // The two edits of a socket lie on the same spot: the voltage cell is hidden and the frequency
    // cell is seen. Making the voltage visible would need a place of its own.
    for (int socket = 0; socket < kSockets; ++socket) {
        const int y = 32 + 16 * socket;
        dialog.items.push_back({DialogControl::label, IDC_SOCKET + socket, {14, y + 2, 70, 8}, kSocketNames[socket]});
        dialog.items.push_back({DialogControl::edit, m_rule.ids.nFirstCell + socket, {88, y, 80, 12}, "", nullptr, ro | hidden});
        dialog.items.push_back({DialogControl::edit, m_rule.ids.nFirstCell + kSockets + socket, {88, y, 80, 12}, "", nullptr, ro});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::group, IDC_HINT, {14, 90, 316, 34}},
        {DialogControl::label, IDC_METER, {20, 106, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, IDC_FREQUENCY, {142, 106, 60, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {204, 106, 14, 8}, "Гц"},
        {DialogControl::label, IDC_MEASURED, {200, 106, 30, 8}, "0", nullptr, hidden},
    });
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QStringLiteral("Проверка ГСЧ"));
}

// The base class exchanges its own fields; the live frequency is this page's addition and has to
// be exchanged here to reach its label.
void CPageProv61::DoDataExchange(plat::CDataExchange* pDX)
{
    CPointPage::DoDataExchange(pDX);
    plat::DDX_Text(pDX, IDC_FREQUENCY, m_strFrequency);
}

// Both meters are switched on at the start, each on its own range, so passing from the HF sockets
// 1 and 2 to the LF socket 3 needs no further switching here.
void CPageProv61::SwitchOnInstruments()
{
    m_nPoint = 1;
    Send({{UM_LFMULT, CMD_ON, LfSampleCode()},
          {UM_LFMULT, CMD_SET_RANGE_U, 2},
          {UM_LFMULT, CMD_ON, PART_VOLTMETER},
          {UM_LFMULT, CMD_ON, PART_FREQ_U},
          {UM_LFMULT, CMD_RESTART_FREQ, 0},
          {UM_HFMULT, CMD_ON, int(m_pSetup->m_nTizm[2].Get())},
          {UM_HFMULT, CMD_SET_RANGE_U, 3},
          {UM_HFMULT, CMD_ON, PART_VOLTMETER},
          {UM_HFMULT, CMD_ON, PART_FREQ_U}});
}

// Empties only the string; the label follows at the next data exchange.
void CPageProv61::OnStopRun() { m_strFrequency.clear(); }

// Three decimals for the 1 kHz output, one for the others. The live label and the recorded cell
// both use this format, so they show the same digits.
const char* CPageProv61::FrequencyFormat() const { return m_nPoint == kLfSocket ? "%0.3f" : "%0.1f"; }

void CPageProv61::OnRead()
{
    if (m_nPoint == kLfSocket) {
        // An abandoned LF reading leaves the shown values and m_bBusy untouched.
        if (!ReadLfSocket())
            return;
    } else {
        m_dVoltage = ReadVoltage(UM_HFMULT, int(m_pSetup->m_nTizm[1].Get()));
        SendMessageToFrame(UM_HFMULT, CMD_READ_F_U, 0);
        m_dMeasFreq = Records().HfFrequency();
    }
    m_strMeasured = plat::Format("%0.3f", m_dVoltage);
    m_strFrequency = plat::Format(FrequencyFormat(), m_dMeasFreq);
    UpdateDataGuarded(plat::FALSE);
    // Cleared last, once both values have been taken and shown.
    m_bBusy = 0;
}

// The voltage and the frequency are requested one after the other, each followed by its own
// settling wait. The records are read only after both waits succeed, so a stop in between cannot
// leave a new voltage beside an old frequency.
bool CPageProv61::ReadLfSocket()
{
    const double settle = halvorsk::GetTime(LfSampleCode()) / 400.0;
    SendMessageToFrame(UM_LFMULT, CMD_READ_U, LfSampleCode());
    if (!WaitStillBusy(settle))
        return false;
    SendMessageToFrame(UM_LFMULT, CMD_READ_F_U, 0);
    if (!WaitStillBusy(settle))
        return false;
    m_dVoltage = Records().LfVoltage();
    m_dMeasFreq = Records().LfFrequency();
    return true;
}

void CPageProv61::Record(int point, double)
{
    if (point >= 1 && point <= kSockets) {
        m_strCell[size_t(point - 1)] = RecordText("%0.3f", m_dVoltage);
        m_strCell[size_t(kSockets + point - 1)] = RecordText(FrequencyFormat(), m_dMeasFreq);
    }
    UpdateDataGuarded(plat::FALSE);
}

void CPageProv61::SetCurrentPoint(int point)
{
    CPointPage::SetCurrentPoint(point);
    // At point 0 the caption keeps the name of the last meter used.
    if (point == 0)
        return;
    const QString meter = point == kLfSocket ? QStringLiteral("НЧ") : QStringLiteral("ВЧ");
    SetDlgItemText(IDC_METER, QString::fromStdString(plat::LoadString(IDS_METER)).replace(QStringLiteral("%s"), meter));
}

// Point 1 gives label 1040 and point 3 gives 1042.
std::vector<int> CPageProv61::CaptionLabels(int point) const { return {IDC_SOCKET - 1 + point}; }

}  // namespace morvane
