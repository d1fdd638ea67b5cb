// Fentrasp's command signal dialogs.
#include "CommandDialogs.h"

#include "CheckPageIds.h"
#include "CommandSource.h"
#include "platform/text.h"

#include <array>
#include <vector>
#include <string>

namespace fentrasp {

namespace {

// Builds the templates of three command dialogs in code, each on first request, and hands them out
// by reference. Each Make function starts with a 360 by 262 frame and its captions, has
// AddCommandControls append the source, indicator and Start/Stop controls, then appends one row
// per command. A row's position, box id, caption and cell numbers all follow from its index, so
// the row count must agree with the command count the page is given. CommandFrequency supplies the
// numbers in the box captions.
constexpr int kFirstRow = 38, kRowHeight = 12;
constexpr const char* kRelayLabel = "состояние выхода К1";

// The boxes' captions live as long as the dialog.
const std::array<std::string, 15>& BoxCaptions()
{
    // Filled once by the lambda and never changed after that, so the c_str() pointers handed to
    // the rows stay valid. The array has a fixed size, so its strings never move either.
    static const std::array<std::string, 15> captions = [] {
        std::array<std::string, 15> made;
        // Commands count from 1 and slots from 0: k = 1 puts "1: 1380" in slot 0 and k = 14 puts
        // "14: 2940" in slot 13.
        for (int k = 1; k <= 14; ++k)
            made[size_t(k - 1)] = plat::Format("%d: %0.0f", k, CommandFrequency(k));
        // Slot 14 is the fifteenth row, captioned with a word instead of a number. Only the 15-row
        // dialog reaches it; the other two stop at slot 13.
        made[14] = "Контрольная";
        return made;
    }();
    return captions;
}

// The source's group, the indicator of relay output 0 or of D1 (`indicator` its label), the erase box, the warning, Start/Stop and the
// hidden point buttons, right of and below the commands' group; with the LF multimeter's
// readings where the page shows them.
void AddCommandControls(plat::DialogTemplate& d, bool readings, const char* indicator)
{
    using plat::DialogControl;
    // The two texts with "%s" are unfinished here: CCommandSource::Word reads them back from the
    // controls and fills in the source's name, so each must keep exactly one "%s". The frequency
    // field and its unit start hidden, and Word shows them when the generator is the source.
    const std::vector<plat::DialogItem> items = {
        {DialogControl::group, CCommandSource::IDC_OUTPUT, {246, 12, 104, 46}, "Выдаем через %s"},
        {DialogControl::edit, CCommandSource::IDC_LEVEL, {252, 24, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {312, 26, 10, 8}, "В"},
        {DialogControl::edit, CCommandSource::IDC_FREQUENCY, {252, 40, 56, 12}, "", nullptr,
         plat::ES_READONLY | plat::WS_HIDDEN},
        {DialogControl::label, CCommandSource::IDC_FREQUENCY_UNIT, {312, 42, 14, 8}, "Гц", nullptr, plat::WS_HIDDEN},
        {DialogControl::label, kRelayIndicator, {252, 116, 16, 12}, ""},
        {DialogControl::label, plat::IDC_STATIC, {272, 118, 80, 8}, indicator},
        {DialogControl::check, kEraseBox, {130, 239, 220, 10}, "Стереть результаты предыдущих проверок"},
        {DialogControl::label, CCommandSource::IDC_WARNING, {14, 221, 336, 16},
         "Внимание !!! На выходе %s будет присутствовать  опасное для жизни напряжение", nullptr, plat::WS_HIDDEN},
        {DialogControl::button, kDastrelIds.nStartStop, {14, 236, 50, 14}, "Старт"},
        {DialogControl::label, kDastrelIds.nSpin, {70, 239, 16, 8}, ""},
        {DialogControl::button, 1166, {246, 140, 50, 14}, "Дальше", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::button, 1167, {246, 158, 50, 14}, "Назад", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
        {DialogControl::button, 1168, {246, 176, 50, 14}, "Записать", nullptr, plat::WS_HIDDEN | plat::WS_DISABLED},
    };
    d.items.insert(d.items.end(), items.begin(), items.end());
    if (!readings)
        return;
    // These readings share their column with the source's group and fill the gap between it and
    // the indicator: the group runs from y 62 to 108, the indicator starts at 116.
    const std::vector<plat::DialogItem> meter = {
        {DialogControl::group, plat::IDC_STATIC, {246, 62, 104, 46}, "Измерено НЧ мультиметром"},
        {DialogControl::edit, kMeasuredVoltage, {252, 74, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {312, 76, 10, 8}, "В"},
        {DialogControl::edit, kMeasuredFrequency, {252, 90, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {312, 92, 14, 8}, "Гц"},
    };
    d.items.insert(d.items.end(), meter.begin(), meter.end());
}

// Each row takes two consecutive cells, the frequency in 2 * row and the voltage in 2 * row + 1,
// so the 15 rows use cells 0 to 29.
plat::DialogTemplate MakeDialog102()
{
    using plat::DialogControl;
    plat::DialogTemplate d{360, 262, {
        {DialogControl::group, kDastrelIds.nFrame, {4, 4, 352, 254},
         "Измерение частот и вых. напряжений, на нагрузке 600 Ом"},
        {DialogControl::group, kStepCaption, {8, 12, 232, 206}, ""},
        {DialogControl::label, plat::IDC_STATIC, {14, 26, 70, 8}, "Команда, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {90, 26, 68, 8}, "Fком, Гц (+-5 Гц)", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {158, 26, 80, 8}, "Uвых прд, мВ (695-855)", nullptr, plat::SS_CENTER},
    }};
    AddCommandControls(d, true, kRelayLabel);
    for (int row = 0; row < 15; ++row) {
        // The last row, 14, gets y = 38 + 14 * 12 = 206 and its cells end at 217, just inside the
        // caption group, which ends at 218. Another row would fall out of the group.
        const int y = kFirstRow + row * kRowHeight;
        // The ids must run without gaps, since the page finds a command by its offset from
        // kFirstCommandBox. Fifteen rows take 1262 to 1276; more than twenty would run into
        // kMeasuredFrequency at 1282.
        d.items.push_back({DialogControl::check, kFirstCommandBox + row, {14, y + 1, 72, 10}, BoxCaptions()[size_t(row)].c_str()});
        d.items.push_back({DialogControl::edit, kDastrelIds.Cell(2 * row), {96, y, 56, 11}, "", nullptr,
                           plat::ES_READONLY});
        d.items.push_back({DialogControl::edit, kDastrelIds.Cell(2 * row + 1), {170, y, 56, 11}, "", nullptr,
                           plat::ES_READONLY});
    }
    return d;
}

// One cell per row here, so cell number equals row number, 0 to 13. The extra cell 14 has to stay
// hidden: it lies at y 200, over the last row's cell, which covers 194 to 205.
plat::DialogTemplate MakeDialog113()
{
    using plat::DialogControl;
    plat::DialogTemplate d{360, 262, {
        {DialogControl::group, kDastrelIds.nFrame, {4, 4, 352, 254}, "Длительность посылки команд"},
        {DialogControl::group, plat::IDC_STATIC, {8, 12, 232, 206}, ""},
        {DialogControl::label, plat::IDC_STATIC, {14, 26, 70, 8}, "Команда, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {120, 26, 80, 8}, "Т, мс (45-55 мс)", nullptr, plat::SS_CENTER},
        {DialogControl::edit, kDastrelIds.Cell(14), {130, 200, 56, 11}, "", nullptr,
         plat::ES_READONLY | plat::WS_HIDDEN},
    }};
    AddCommandControls(d, false, kRelayLabel);
    for (int row = 0; row < 14; ++row) {
        const int y = kFirstRow + row * kRowHeight;
        d.items.push_back({DialogControl::check, kFirstCommandBox + row, {14, y + 1, 72, 10}, BoxCaptions()[size_t(row)].c_str()});
        d.items.push_back({DialogControl::edit, kDastrelIds.Cell(row), {130, y, 56, 11}, "", nullptr,
                           plat::ES_READONLY});
    }
    return d;
}

// Cells pair up as in the 15-row dialog, but 14 rows end at cell 27. Cells 28 and 29 are therefore
// created apart, hidden, over the last row.
plat::DialogTemplate MakeDialog91()
{
    using plat::DialogControl;
    plat::DialogTemplate d{360, 262, {
        {DialogControl::group, kDastrelIds.nFrame, {4, 4, 352, 254}, "Напряжение сраб. и возврата реле"},
        {DialogControl::group, kStepCaption, {8, 12, 232, 206}, ""},
        {DialogControl::label, plat::IDC_STATIC, {14, 26, 70, 8}, "Команда, Гц"},
        {DialogControl::label, plat::IDC_STATIC, {80, 26, 84, 8}, "Uсраб, В (160...180)", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {158, 26, 80, 8}, "Uвозвр, В (100...130)", nullptr, plat::SS_CENTER},
        {DialogControl::edit, kDastrelIds.Cell(28), {96, 200, 56, 11}, "", nullptr,
         plat::ES_READONLY | plat::WS_HIDDEN},
        {DialogControl::edit, kDastrelIds.Cell(29), {170, 200, 56, 11}, "", nullptr,
         plat::ES_READONLY | plat::WS_HIDDEN},
        {DialogControl::edit, kMeasuredVoltage, {252, 74, 56, 12}, "", nullptr, plat::ES_READONLY | plat::WS_HIDDEN},
    }};
    // No readings group is asked for, because this dialog already has its own hidden
    // kMeasuredVoltage field. Passing true would create a second control with that id.
    AddCommandControls(d, false, "состояние входа D1");
    for (int row = 0; row < 14; ++row) {
        const int y = kFirstRow + row * kRowHeight;
        d.items.push_back({DialogControl::check, kFirstCommandBox + row, {14, y + 1, 72, 10}, BoxCaptions()[size_t(row)].c_str()});
        d.items.push_back({DialogControl::edit, kDastrelIds.Cell(2 * row), {96, y, 56, 11}, "", nullptr,
                           plat::ES_READONLY});
        d.items.push_back({DialogControl::edit, kDastrelIds.Cell(2 * row + 1), {170, y, 56, 11}, "", nullptr,
                           plat::ES_READONLY});
    }
    return d;
}

}  // namespace

// Commands 1 to 14 are 120 Hz apart: 1 gives 1380 and 14 gives 1380 + 120 * 13 = 2940. From 15 up
// the result is a fixed 3120, not the 3060 the step would give. There is no lower check, so
// callers must count from 1.
double CommandFrequency(int command) { return command >= 15 ? 3120.0 : 1380.0 + 120.0 * (command - 1); }

// The reference stays valid until the program's statics are destroyed. The caption array is
// completed while this template is being built, so it is also destroyed after it.
const plat::DialogTemplate& CommandDialog102()
{
    static const plat::DialogTemplate dialog = MakeDialog102();
    return dialog;
}

const plat::DialogTemplate& CommandDialog91()
{
    static const plat::DialogTemplate dialog = MakeDialog91();
    return dialog;
}

const plat::DialogTemplate& CommandDialog113()
{
    static const plat::DialogTemplate dialog = MakeDialog113();
    return dialog;
}

}  // namespace fentrasp
