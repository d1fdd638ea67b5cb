// CPageProv63: the voltages at the grid generator's 1K1, 2К1, 1K2 and 2К2.
#include "PageProv63.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Points, cells and table rows share this count. Socket labels take consecutive ids from 1040,
// below the heading ids 1046 and 1047.
constexpr int kSockets = 4;



// 1K1 and 1K2 are written with a Latin K, 2К1 and 2К2 with a Cyrillic one.
struct SocketRow {
    // The norm label's id is stored per row because these ids, unlike those of the socket names,
    // do not follow one another.
    const char* socket;
    int normId;
    const char* norm;
};
// The row order fixes the point order: row 0 is measured as point 1 and recorded in the first
// cell. The norms are in volts and are only shown.
constexpr SocketRow kRows[kSockets] = {
    {"1K1", 1048, "2,2 ... 2,45"}, {"2К1", 1054, "2,2 ... 2,45"}, {"1K2", 1050, "1,8 ... 2,2"}, {"2К2", 1055, "1,8 ... 2,2"}};

}  // namespace

// Each of the four cells belongs to a socket; there is none for typed text, unlike on the pages
// with remarks or an outside instrument.
CPageProv63::CPageProv63(CHostConnection* host)
    : CPointPage(IDD, kSockets, PointRule(CCheckPageIds::FirstLine(), {UM_LFMULT}, IDC_HINT),
                 {kSockets, kSockets, 1, IDC_HINT}, host)
{
}

void CPageProv63::BuildTemplate()
{
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, 991, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 60, 8}, "Гнездо"},
        {DialogControl::label, 1046, {80, 18, 70, 8}, "Напряжение, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, 1047, {160, 18, 70, 8}, "Норма, В", nullptr, plat::SS_CENTER},
    }};
    // One index ties together the socket name, its read-only cell and its norm. The last row ends
    // at y = 92, just above the note at 100, so a fifth row would run into it.
    for (int socket = 0; socket < kSockets; ++socket) {
        const int y = 32 + 16 * socket;
        dialog.items.push_back({DialogControl::label, IDC_SOCKET + socket, {14, y + 2, 60, 8}, kRows[socket].socket});
        dialog.items.push_back({DialogControl::edit, m_rule.ids.nFirstCell + socket, {80, y, 70, 12}, "", nullptr,
                                plat::ES_READONLY});
        dialog.items.push_back({DialogControl::label, kRows[socket].normId, {160, y + 2, 70, 8}, kRows[socket].norm,
                                nullptr, plat::SS_CENTER});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, 1114, {14, 100, 316, 8},
         "При проведении всех измерений необходимо использовать переходную плату."},
        {DialogControl::group, IDC_HINT, {14, 116, 316, 34}},
        {DialogControl::label, 1113, {20, 132, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, IDC_MEASURED, {142, 132, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 132, 10, 8}, "В"},
    });
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QStringLiteral("Измерение 1К1, 2К1, 1К2, 2К2"));
}

// All four sockets are measured on range 2, set once here. The meter's frequency part is not
// turned on, as this page reads voltage alone.
void CPageProv63::SwitchOnInstruments()
{
    m_nPoint = 1;
    Send({{UM_LFMULT, CMD_ON, int(m_pSetup->m_nTizm[1].Get())},
          {UM_LFMULT, CMD_SET_RANGE_U, 2},
          {UM_LFMULT, CMD_ON, PART_VOLTMETER},
          {UM_LFMULT, CMD_RESTART_FREQ, 1}});
}

// The reading is shown in volts as it comes, in the same unit as the norms.
void CPageProv63::OnRead() { ShowReading(ReadVoltage(UM_LFMULT, 0)); }

// Point 4 gives label 1043. Only the socket name is returned; the norm's label is left out.
std::vector<int> CPageProv63::CaptionLabels(int point) const { return {IDC_SOCKET - 1 + point}; }

}  // namespace morvane
