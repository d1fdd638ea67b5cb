// Morvane's point pages as rules: the supply block's voltages, thresholds and ripple, the grid
// generator's frequencies and socket voltages, and the transmitter's output into the
// equivalent load and into the HF cable, each control where the resource script puts it.
#include "MorvanePointRules.h"

#include "MeasurementHelpers.h"
#include "OutputPowerPageRule.h"
#include "PageProv51.h"
#include "PageProv52.h"
#include "PageProv53.h"
#include "PageProv61.h"
#include "PageProv63.h"
#include "PageProv71.h"
#include "PageProv72.h"
#include "SupplyCheckRules.h"
#include "ZemilMessages.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// The first line's ids with the page's hint box and reading label (0: the family's).
CCheckPageIds PageIds(int hintId, int measuredId = 0)
{
    // Starts from a copy of the family's ids, so a page's own hint and label never reach the other
    // pages.
    CCheckPageIds ids = CCheckPageIds::FirstLine();
    ids.nHint = hintId;
    if (measuredId != 0)
        ids.nMeasured = measuredId;
    return ids;
}

// The LF multimeter on its measurement time and range, with the voltmeter (and the frequency
// counter), its count restarted.
CMeterSetup LfMeter(int range, std::vector<int> parts)
{
    // The third value stays 0 here, while FrequencyRule61 puts its limit for three samples in that
    // place. The range is the one for the whole page; MeterRule51 adds ranges point by point on
    // top of it.
    return {UM_LFMULT, 1, 0, range, std::nullopt, std::move(parts), 1};
}

// One line of a page's table as it is shown. The norm is display text only: nothing here turns it
// into numbers, so changing it changes no check.
struct SocketRow {
    const char* socket;
    const char* norm;
};

// The supply block's outputs and the three levels of the operating supply.
constexpr int kOutputs = 5;
// Sizes the captions below, the columns of Dialog51 and the cell count of MeterRule51 together.
// Raising it without adding a caption would leave a null pointer in kSupplies.
constexpr int kSupplyLevels = 3;
constexpr const char* kSupplies[kSupplyLevels] = {"0,8 Uном", "Uном", "1,1 Uном"};

// Lays out the supply voltages as a table with the sockets down and the supply levels across. The
// cells are numbered column by column, which is the order in which MeterRule51 walks its points,
// so the two must be changed together.
plat::DialogTemplate Dialog51(const CCheckPageIds& ids)
{
    using P = CPageProv51;
    constexpr SocketRow kRows[kOutputs] = {{"\"5 В\"", "4,8...5,2"},
                                           {"\"18 В\"", "16,2...19,8"},
                                           {"\"24 В\"", "21,6...26,4"},
                                           {"\"24 В ИЗ\"", "21,6...26,4"},
                                           {"\"100 В\"", "90...115"}};
    // Only the fixed head is listed here; the loops below append the table to it, and the hint box
    // and the warnings follow at the end.
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 70, 16}, "Измерительные гнезда"},
        {DialogControl::label, IDC_STATIC, {88, 18, 48, 8}, "Норма, В"},
        {DialogControl::label, IDC_STATIC, {140, 10, 188, 8}, "Оперативное питание, В", nullptr, plat::SS_CENTER},
    }};
    // The columns start at x 140, 204 and 268 and are 60 wide, so the last one ends at 328, inside
    // the frame's right edge at 338. A fourth level would not fit.
    for (int level = 0; level < kSupplyLevels; ++level)
        dialog.items.push_back({DialogControl::label, P::IDC_SUPPLY + level, {140 + 64 * level, 22, 60, 8},
                                kSupplies[level], nullptr, plat::SS_CENTER});
    for (int socket = 0; socket < kOutputs; ++socket) {
        // The rows start at y 34, 48, 62, 76 and 90. The last ends at 102, just above the hint box
        // at 110, so a sixth socket would run into it.
        const int y = 34 + 14 * socket;
        dialog.items.push_back({DialogControl::label, P::IDC_SOCKET + socket, {14, y + 2, 70, 8}, kRows[socket].socket});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {88, y + 2, 48, 8}, kRows[socket].norm});
        // A cell is five times the level plus the socket: the 24 V socket (2) at the nominal
        // supply (1) is cell 7. The edits are read-only, as the values come from the meter and not
        // from typing.
        for (int level = 0; level < kSupplyLevels; ++level)
            dialog.items.push_back({DialogControl::edit, ids.Cell(kOutputs * level + socket),
                                    {140 + 64 * level, y, 60, 12}, "", nullptr, plat::ES_READONLY});
    }
    // The two polarity lines start hidden. MeterRule51 names the same two ids as its warnings, so
    // both the ids and their being consecutive matter there.
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::group, ids.nHint, {14, 110, 316, 36}},
        {DialogControl::label, IDC_STATIC, {20, 126, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, ids.nMeasured, {142, 126, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 126, 10, 8}, "В"},
        {DialogControl::label, P::IDC_POLARITY, {14, 152, 200, 10}, "Измените полярность сигнала", nullptr,
         plat::WS_HIDDEN | plat::SS_CENTER},
        {DialogControl::label, P::IDC_POLARITY + 1, {14, 164, 200, 10}, "на входе НЧ мультиметра !!!", nullptr,
         plat::WS_HIDDEN | plat::SS_CENTER},
    });
    return dialog;
}

// The switch-off threshold is cell 0 and the switch-on threshold cell 1. Their labels and norms
// use consecutive ids from IDC_THRESHOLD and IDC_NORM, and MeterRule52 passes only the first id of
// each pair, so the order of the two lines must stay the same in labels, norms and cells.
plat::DialogTemplate Dialog52(const CCheckPageIds& ids)
{
    using P = CPageProv52;
    return {342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, P::IDC_THRESHOLD, {14, 18, 180, 8}, "порог откл. при снижении напряжения Uоткл"},
        {DialogControl::label, P::IDC_NORM, {196, 18, 56, 8}, "125 ... 145"},
        {DialogControl::label, IDC_STATIC, {252, 18, 10, 8}, "В"},
        PlainCellItem(ids, 0, {270, 16, 60, 12}),
        {DialogControl::label, P::IDC_THRESHOLD + 1, {14, 34, 180, 8}, "порог вкл. при повышении напряжения Uвкл"},
        {DialogControl::label, P::IDC_NORM + 1, {196, 34, 56, 8}, "135 ... 155"},
        {DialogControl::label, IDC_STATIC, {252, 34, 10, 8}, "В"},
        PlainCellItem(ids, 1, {270, 32, 60, 12}),
        HintBox(ids, {14, 50, 316, 32}),
        {DialogControl::label, IDC_STATIC, {20, 64, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {142, 64, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 64, 10, 8}, "В"},
        {DialogControl::label, IDC_STATIC, {14, 90, 316, 8}, "Проверка защищенности БП от коротких замыканий"},
        {DialogControl::label, IDC_STATIC, {14, 102, 316, 16},
         "При поочердном закорачивании выходных напряжений блока в контрольных гнездах:"},
        {DialogControl::label, IDC_STATIC, {14, 120, 316, 8},
         "- зажигается светодиод \"НЕИСПРАВНОСТЬ\" при замыкании гнезд \"5 В\", \"18 В\""},
        {DialogControl::label, IDC_STATIC, {14, 130, 316, 8}, "- БП переходит в режим перезапусков при замыкании остальных гнезд"},
        {DialogControl::label, IDC_STATIC, {14, 148, 60, 8}, "Замечания:"},
        {DialogControl::edit, P::IDC_REMARKS, {14, 160, 316, 12}},
    }};
}

// Puts two columns side by side for each socket: the HF multimeter's reading, and the reading of
// an outside instrument, which has control ids of its own instead of ids.Cell().
plat::DialogTemplate Dialog53(const CCheckPageIds& ids)
{
    using P = CPageProv53;
    constexpr SocketRow kRows[kOutputs] = {{"\"5 В\"", "25"}, {"\"18 В\"", "50"}, {"\"24 В\"", "40"},
                                           {"\"24 В ИЗ\"", "40"}, {"\"100 В\"", "100"}};
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 60, 16}, "Гнездо"},
        {DialogControl::label, IDC_STATIC, {76, 14, 56, 16}, "не более, мВ"},
        {DialogControl::label, IDC_STATIC, {136, 10, 80, 24}, "Показания ВЧ Мультиметра, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, IDC_STATIC, {222, 10, 80, 24}, "Показания внешн. прибора, мВ", nullptr, plat::SS_CENTER},
    }};
    for (int socket = 0; socket < kOutputs; ++socket) {
        // The rows start at y 38 and step by 14, so the fifth is at 94 and ends at 106, above the
        // instrument's name at 110.
        const int y = 38 + 14 * socket;
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {14, y + 2, 60, 8}, kRows[socket].socket});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {76, y + 2, 56, 8}, kRows[socket].norm});
        // The measured cells 0 to 4 follow the socket order of kRows, the same number of points
        // that MeterRule53 hands to RippleRule.
        dialog.items.push_back({DialogControl::edit, ids.Cell(socket), {146, y, 60, 12}, "", nullptr, plat::ES_READONLY});
        // The control is made by NewCellEdit and starts disabled, unlike the read-only edit beside
        // it. The ids run on from IDC_OUTSIDE, one for each socket.
        dialog.items.push_back({DialogControl::custom, P::IDC_OUTSIDE + socket, {232, y, 60, 12}, "", nullptr,
                                plat::WS_DISABLED, NewCellEdit});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, IDC_STATIC, {146, 112, 84, 8}, "внешн. прибор"},
        {DialogControl::custom, P::IDC_INSTRUMENT, {232, 110, 98, 12}, "", nullptr, plat::WS_DISABLED, NewCellEdit},
        {DialogControl::group, ids.nHint, {14, 130, 316, 32}},
        {DialogControl::label, IDC_STATIC, {20, 144, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, ids.nMeasured, {142, 144, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 144, 12, 8}, "мВ"},
    });
    return dialog;
}

// The grid generator's three sockets of page 61 and the four of page 63.
constexpr int kGeneratorSockets = 3;
// Sizes the table in Dialog63 and the point and cell counts in MeterRule63, so that the dialog and
// the rule cannot differ in their number of sockets.
constexpr int kBoardSockets = 4;

// Each socket has two values, a voltage and a frequency, but only the frequency is visible. The
// hidden controls still have to exist under their ids, because the rule's grid counts both halves.
plat::DialogTemplate Dialog61(const CCheckPageIds& ids)
{
    using P = CPageProv61;
    constexpr const char* kSocketNames[kGeneratorSockets] = {"Х4 \"ВЧ\"", "Х2 \"ГЕТ\"", "Х3 \"1 кГц\""};
    constexpr plat::UINT ro = plat::ES_READONLY;
    constexpr plat::UINT hidden = plat::WS_HIDDEN;
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 70, 8}, "Гнездо"},
        // The voltages are measured and kept, not shown.
        {DialogControl::label, 1046, {88, 18, 70, 8}, "Напряжение, В", nullptr, hidden},
        {DialogControl::label, 1047, {88, 18, 80, 8}, "Частота, Гц", nullptr, plat::SS_CENTER},
    }};
    for (int socket = 0; socket < kGeneratorSockets; ++socket) {
        // The rows start at y 32, 48 and 64; the last ends at 76, above the hint box at 90.
        const int y = 32 + 16 * socket;
        dialog.items.push_back({DialogControl::label, P::IDC_SOCKET + socket, {14, y + 2, 70, 8}, kSocketNames[socket]});
        // This edit and the next share one rectangle, which works only while the voltage stays
        // hidden. For socket 1 the voltage is cell 1 and the frequency cell 4, three cells further
        // on.
        dialog.items.push_back({DialogControl::edit, ids.Cell(socket), {88, y, 80, 12}, "", nullptr, ro | hidden});
        dialog.items.push_back({DialogControl::edit, ids.Cell(kGeneratorSockets + socket), {88, y, 80, 12}, "", nullptr, ro});
    }
    // The voltage label is hidden as well: it spans x 200 to 230 and would cover the unit beside
    // the frequency, which starts at 204.
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::group, ids.nHint, {14, 90, 316, 34}},
        {DialogControl::label, P::IDC_METER, {20, 106, 120, 8}, "Измерено ВЧ Мультиметром"},
        {DialogControl::label, P::IDC_FREQUENCY, {142, 106, 60, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {204, 106, 14, 8}, "Гц"},
        {DialogControl::label, ids.nMeasured, {200, 106, 30, 8}, "0", nullptr, hidden},
    });
    return dialog;
}

// Shows one read-only voltage for each board socket next to its norm. The sockets' labels have
// consecutive ids from IDC_SOCKET, which MeterRule63 relies on for its captions.
plat::DialogTemplate Dialog63(const CCheckPageIds& ids)
{
    using P = CPageProv63;
    // 1K1 and 1K2 are written with a Latin K, 2К1 and 2К2 with a Cyrillic one.
    struct BoardSocket {
        const char* socket;
        // Kept in the row because the ids 1048, 1054, 1050 and 1055 do not run in socket order, so
        // they cannot be counted up from a first id as the socket labels are.
        int normId;
        const char* norm;
    };
    // The order of the rows is the order of the cells and of the measured points: "2К1" is socket
    // 1 and so cell 1. The look-alike letters are different characters, so a text search for one
    // spelling misses the other.
    constexpr BoardSocket kRows[kBoardSockets] = {
        {"1K1", 1048, "2,2 ... 2,45"}, {"2К1", 1054, "2,2 ... 2,45"}, {"1K2", 1050, "1,8 ... 2,2"}, {"2К2", 1055, "1,8 ... 2,2"}};
    plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, ids.nFrame, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 60, 8}, "Гнездо"},
        {DialogControl::label, 1046, {80, 18, 70, 8}, "Напряжение, В", nullptr, plat::SS_CENTER},
        {DialogControl::label, 1047, {160, 18, 70, 8}, "Норма, В", nullptr, plat::SS_CENTER},
    }};
    for (int socket = 0; socket < kBoardSockets; ++socket) {
        // The rows start at y 32 and step by 16; the fourth is at 80 and ends at 92, above the
        // note on the adapter board at 100.
        const int y = 32 + 16 * socket;
        dialog.items.push_back({DialogControl::label, P::IDC_SOCKET + socket, {14, y + 2, 60, 8}, kRows[socket].socket});
        dialog.items.push_back({DialogControl::edit, ids.Cell(socket), {80, y, 70, 12}, "", nullptr, plat::ES_READONLY});
        dialog.items.push_back({DialogControl::label, kRows[socket].normId, {160, y + 2, 70, 8}, kRows[socket].norm,
                                nullptr, plat::SS_CENTER});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, 1114, {14, 100, 316, 8},
         "При проведении всех измерений необходимо использовать переходную плату."},
        {DialogControl::group, ids.nHint, {14, 116, 316, 34}},
        {DialogControl::label, 1113, {20, 132, 120, 8}, "Измерено НЧ Мультиметром"},
        {DialogControl::label, ids.nMeasured, {142, 132, 50, 8}, "0"},
        {DialogControl::label, IDC_STATIC, {194, 132, 10, 8}, "В"},
    });
    return dialog;
}

// The transmitter's page on its dialog with its hint box: the HF multimeter on range 5 for the
// voltage and 2 for the current, the frequency counted on range 4.
COutputPowerRule TransmitterRule(plat::UINT dialogId, const char* title, int hintId)
{
    using P = CPageProv71;
    // Only the dialog, the title and the hint box vary between the two transmitter pages. The row,
    // column, current and frequency ids are taken from CPageProv71 for both, so a change to them
    // there moves page 72 as well.
    COutputPowerRule rule = OutputPowerPageRule({
        .nDialog = dialogId,
        .title = title,
        .ids = PageIds(hintId),
        .nFirstRow = P::IDC_ROW,
        .nFirstLevel = P::IDC_COLUMN,
        .nCurrent = P::IDC_CURRENT,
        .nFrequency = P::IDC_FREQUENCY,
        .rowCaptions = {"Частота, Гц", "Iвых, А измер. ЗЕМИЛ-ВЧ", "Iвых, А по прибору ПВЗ-90", "Uвых, В",
                        "Pвых, Вт (расчетная)", "pвых, дБм (расчетная)"},
    });
    // Set on the finished rule, after OutputPowerPageRule has filled it; the call's own arguments
    // carry no frequency range.
    rule.nFrequencyRange = 4;
    return rule;
}

}  // namespace

// The five outputs at the three supply levels, output by output within a level; the 100 V
// socket on range 4, the others on 3; a reading below -5000 V is reversed polarity.
CMeterPointRule MeterRule51()
{
    using P = CPageProv51;
    CMeterPointRule rule;
    rule.nDialog = P::IDD;
    // Five outputs at three levels make 15 cells, the same number as the points below: each point
    // fills one cell.
    rule.nCells = kOutputs * kSupplyLevels;
    rule.ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    rule.points.nPoints = rule.points.nGridCells = kOutputs * kSupplyLevels;
    rule.points.nCaption = P::IDC_HINT;
    // Points count from 1, so the labels are worked out from point - 1. Point 8 gives 7 % 5 = 2,
    // the 24 V socket, and 7 / 5 = 1, the nominal supply, which is cell 7 of Dialog51.
    for (int point = 1; point <= rule.points.nPoints; ++point) {
        rule.points.captionLabels.push_back({P::IDC_SOCKET + (point - 1) % kOutputs, P::IDC_SUPPLY + (point - 1) / kOutputs});
        // The 100 V socket is the fifth of each level, so points 5, 10 and 15 get range 4. The
        // test uses the point itself and depends on that socket staying last in the table.
        rule.pointRanges.push_back(point % kOutputs == 0 ? 4 : 3);
    }
    // Must come after the ids are set: the dialog is built from rule.ids, and with the default
    // ones its controls would not match the ids the rule uses.
    rule.points.dialog = Dialog51(rule.ids);
    rule.points.title = "Проверка БП";
    rule.meter = LfMeter(3, {PART_VOLTMETER, PART_FREQ_U});
    rule.warnings = {P::IDC_POLARITY, P::IDC_POLARITY + 1};
    rule.dWarningBelow = -5000.0;
    return rule;
}

// The two thresholds on range 4, with the remarks on the short-circuit test in cell 2.
CMeterPointRule MeterRule52()
{
    using P = CPageProv52;
    // One set of ids goes to both the rule and the dialog, so that the two agree on every control.
    const CCheckPageIds ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    return ThresholdsRule(ids, P::IDC_THRESHOLD, P::IDC_NORM, Dialog52(ids));
}

// The ripple of the five outputs in millivolts, the HF multimeter on range 2 throughout; the
// outside instrument's readings in cells 5 .. 9 and its name in cell 10, which Start leaves.
CMeterPointRule MeterRule53()
{
    // Shared in the same way by the rule and its dialog, so the hint box and the reading label are
    // named once.
    const CCheckPageIds ids = PageIds(CPageProv53::IDC_HINT, CPageProv53::IDC_MEASURED);
    return RippleRule(ids, kOutputs, Dialog53(ids));
}

// The four sockets of the generator's board on range 2, their norms shown and not checked.
CMeterPointRule MeterRule63()
{
    using P = CPageProv63;
    CMeterPointRule rule;
    rule.nDialog = P::IDD;
    rule.nCells = kBoardSockets;
    rule.ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    // One cell for each point here, so both counts are 4; the chained assignment keeps them equal.
    rule.points.nPoints = rule.points.nGridCells = kBoardSockets;
    rule.points.nCaption = P::IDC_HINT;
    for (int socket = 0; socket < kBoardSockets; ++socket)
        rule.points.captionLabels.push_back({P::IDC_SOCKET + socket});
    rule.points.dialog = Dialog63(rule.ids);
    rule.points.title = "Измерение 1К1, 2К1, 1К2, 2К2";
    // No ranges are added point by point, unlike in MeterRule51: the four sockets are all measured
    // on this one range.
    rule.meter = LfMeter(2, {PART_VOLTMETER});
    return rule;
}

// Sockets 1 and 2 on the HF multimeter (range 3), the 1 kHz output on the LF multimeter
// (range 2, three samples a reading); the voltages in cells 0 .. 2, the frequencies in 3 .. 5.
CFrequencyPointRule FrequencyRule61()
{
    using P = CPageProv61;
    // Named because it is an argument to GetkoefMetrLimit, which turns the number of samples into
    // the meter's limit.
    constexpr int kLfSamples = 3;
    CFrequencyPointRule rule;
    rule.nDialog = P::IDD;
    rule.ids = PageIds(P::IDC_HINT, P::IDC_MEASURED);
    // Three points but six cells, as each point yields a voltage and a frequency. Making the two
    // counts equal would leave the shown frequency cells 3 to 5 out of the grid.
    rule.points.nPoints = kGeneratorSockets;
    rule.points.nGridCells = 2 * kGeneratorSockets;
    rule.points.nCaption = P::IDC_HINT;
    for (int socket = 0; socket < kGeneratorSockets; ++socket)
        rule.points.captionLabels.push_back({P::IDC_SOCKET + socket});
    rule.points.dialog = Dialog61(rule.ids);
    rule.points.title = "Проверка ГСЧ";
    // Two meter set-ups are kept side by side, because the sockets of this page do not share one
    // instrument. Both name the voltmeter and the frequency counter, since each reading needs both
    // values.
    rule.lf = {UM_LFMULT, 1, halvorsk::GetkoefMetrLimit(kLfSamples), 2, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, 0};
    rule.hf = {UM_HFMULT, 2, 0, 3, std::nullopt, {PART_VOLTMETER, PART_FREQ_U}, std::nullopt};
    // The socket that goes to the LF set-up; it has to match the place of the 1 kHz output in
    // Dialog61.
    rule.nLfSocket = P::kLfSocket;
    // One format for each socket, in the order of Dialog61. The 1 kHz output gets three decimals:
    // 1000.1234 is written as 1000.123 there, and as 1000.1 with the format of the first two.
    rule.formatOfPoint = {"%0.1f", "%0.1f", "%0.3f"};
    rule.nFrequency = P::IDC_FREQUENCY;
    // The label's text names the instrument, and the measuring instrument differs between sockets,
    // so the rule carries the label's id and a string id for it.
    rule.nMeterLabel = P::IDC_METER;
    rule.nMeterString = P::IDS_METER;
    return rule;
}

COutputPowerRule OutputPowerRule71()
{
    // The hint id is this page's own, although the rest of the ids come from the shared rule.
    return TransmitterRule(CPageProv71::IDD, "Выходная мощность и частота передатчика на Rэкв.", CPageProv71::IDC_HINT);
}

COutputPowerRule OutputPowerRule72()
{
    // Differs from page 71 in the load named by the title, and in its dialog and hint box; ranges
    // and captions are the same.
    return TransmitterRule(CPageProv72::IDD, "Выходная мощность и частота передатчика на ВЧ-кабель",
                           CPageProv72::IDC_HINT);
}

}  // namespace morvane
