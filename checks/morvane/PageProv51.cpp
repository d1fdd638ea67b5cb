// CPageProv51: the supply block's output voltages by socket and supply level.
#include "PageProv51.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Points run through the sockets at one supply level before going on to the next, numbered from 1
// to 15.
constexpr int kSockets = 5;
constexpr int kSupplyLevels = 3;
// Below this the LF multimeter's inputs are reversed (or it has no value).
constexpr double kReversedPolarity = -5000.0;



struct SocketRow {
    const char* socket;
    const char* norm;
};
// The order is the socket's index and must end with the 100 V socket, since SetRangeForPoint picks
// that one out by its place. The norms are text for display and are not parsed in this code.
constexpr SocketRow kRows[kSockets] = {{"\"5 В\"", "4,8...5,2"},
                                       {"\"18 В\"", "16,2...19,8"},
                                       {"\"24 В\"", "21,6...26,4"},
                                       {"\"24 В ИЗ\"", "21,6...26,4"},
                                       {"\"100 В\"", "90...115"}};
constexpr const char* kSupplies[kSupplyLevels] = {"0,8 Uном", "Uном", "1,1 Uном"};

}  // namespace

CPageProv51::CPageProv51(CHostConnection* host)
    : CPointPage(IDD, kSockets * kSupplyLevels,
                 PointRule(CCheckPageIds::FirstLine(), {UM_LFMULT}, IDC_HINT, IDC_MEASURED),
                 {kSockets * kSupplyLevels, kSockets * kSupplyLevels, 1, IDC_HINT}, host)
{
}

// Lays out the grid with cell ids nFirstCell + 5·level + socket, the same order as the points.
// Socket and supply captions take consecutive ids from IDC_SOCKET and IDC_SUPPLY, which
// CaptionLabels relies on. The fifth row ends at y 102, just above the hint group at 110, so a
// sixth would run into it.
void CPageProv51::BuildTemplate()
{
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, 991, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 70, 16}, "Измерительные гнезда"},
        {DialogControl::label, IDC_STATIC, {88, 18, 48, 8}, "Норма, В"},
        {DialogControl::label, IDC_STATIC, {140, 10, 188, 8}, "Оперативное питание, В", nullptr, plat::SS_CENTER},
    }};
    for (int level = 0; level < kSupplyLevels; ++level)
        dialog.items.push_back({DialogControl::label, IDC_SUPPLY + level, {140 + 64 * level, 22, 60, 8},
                                kSupplies[level], nullptr, plat::SS_CENTER});
    for (int socket = 0; socket < kSockets; ++socket) {
        const int y = 34 + 14 * socket;
        dialog.items.push_back({DialogControl::label, IDC_SOCKET + socket, {14, y + 2, 70, 8}, kRows[socket].socket});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {88, y + 2, 48, 8}, kRows[socket].norm});
        for (int level = 0; level < kSupplyLevels; ++level)
            dialog.items.push_back({DialogControl::edit, m_rule.ids.nFirstCell + kSockets * level + socket,
                                    {140 + 64 * level, y, 60, 12}, "", nullptr, plat::ES_READONLY});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::group, IDC_HINT, {14, 110, 316, 36}},
        {DialogControl::label, IDC_STATIC, {20, 126, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, IDC_MEASURED, {142, 126, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 126, 10, 8}, "В"},
        {DialogControl::label, IDC_POLARITY, {14, 152, 200, 10}, "Измените полярность сигнала", nullptr,
         plat::WS_HIDDEN | plat::SS_CENTER},
        {DialogControl::label, IDC_POLARITY + 1, {14, 164, 200, 10}, "на входе НЧ мультиметра !!!", nullptr,
         plat::WS_HIDDEN | plat::SS_CENTER},
    });
    // The run controls are added to the description, so this must come before the dialog is built
    // from it.
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QStringLiteral("Проверка БП"));
}

void CPageProv51::OnFirstActivation()
{
    CPointPage::OnFirstActivation();
    for (int id : {int(IDC_POLARITY), IDC_POLARITY + 1}) {
        if (QWidget* warning = GetDlgItem(id)) {
            // Qt labels do not fill their background by default; this lets a background colour
            // show.
            warning->setAutoFillBackground(true);
            m_colours.Paint(warning, CPointColours::red, plat::RGB(255, 255, 255));
        }
    }
}

// Starts at point 1 with voltage range 3, the same range SetRangeForPoint gives for that point.
void CPageProv51::SwitchOnInstruments()
{
    m_nPoint = 1;
    Send({{UM_LFMULT, CMD_ON, int(m_pSetup->m_nTizm[1].Get())},
          {UM_LFMULT, CMD_SET_RANGE_U, 3},
          {UM_LFMULT, CMD_ON, PART_VOLTMETER},
          {UM_LFMULT, CMD_ON, PART_FREQ_U},
          {UM_LFMULT, CMD_RESTART_FREQ, 1}});
}

// On reversed polarity the text keeps the last good reading and the warning appears; the next
// normal reading hides it again. m_dValue takes the raw value in both cases. The busy flag is
// cleared last, after the display is updated.
void CPageProv51::OnRead()
{
    m_dValue = ReadVoltage(UM_LFMULT, 0);
    const bool reversed = m_dValue < kReversedPolarity;
    if (!reversed)
        m_strMeasured = plat::Format("%0.3f", m_dValue);
    ShowPolarityWarning(reversed);
    UpdateDataGuarded(plat::FALSE);
    m_bBusy = 0;
}

void CPageProv51::ShowPolarityWarning(bool show)
{
    ShowDlgItem(IDC_POLARITY, show);
    ShowDlgItem(IDC_POLARITY + 1, show);
}

void CPageProv51::OnPointChanged() { SetRangeForPoint(); }

void CPageProv51::SetRangeForPoint()
{
    // Points 5, 10 and 15 are the 100 V socket at the three supply levels and take range 4; the
    // lower voltages take range 3.
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, m_nPoint % kSockets == 0 ? 4 : 3);
}

// Turns a point, counted from 1, back into its row and column. Point 8 gives 7 % 5 = 2, the "24 В"
// socket, and 7 / 5 = 1, the nominal supply.
std::vector<int> CPageProv51::CaptionLabels(int point) const
{
    return {IDC_SOCKET + (point - 1) % kSockets, IDC_SUPPLY + (point - 1) / kSockets};
}

}  // namespace morvane
