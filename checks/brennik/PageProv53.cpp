// Brennik's ripple page on the meter point body: its dialog and rule.
#include "PageProv53.h"

#include "PageControls.h"
#include "PvzuPointRules.h"
#include "SupplyCheckRules.h"

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Puts each socket's meter reading and outside reading side by side, with the outside instrument's
// name under the second column. The meter's edits are read-only; the outside cells and the name
// start disabled.
plat::DialogTemplate Dialog53(const CCheckPageIds& ids)
{
    constexpr const char* kSockets[CPageProv53::kSockets] = {"\"5 В\"", "\"18 В\"", "\"24 В\"", "\"24 В ИЗ\"",
                                                             "\"100 В\""};
    plat::DialogTemplate dialog{342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 10, 60, 16}, "Измерительные гнезда"},
        {DialogControl::label, IDC_STATIC, {76, 10, 56, 16}, "Норма не более, мВ"},
        {DialogControl::label, 1136, {136, 10, 80, 24}, "Показания ВЧ Мультиметра, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, 1140, {222, 10, 80, 24}, "Показания внешн. прибора, мВ", nullptr, plat::SS_CENTER},
    }};
    // Rows are 14 apart from y 38, so the fifth starts at 94 and ends at 106, just above the
    // name's row at 110. One more socket would run into that row.
    for (int socket = 0; socket < CPageProv53::kSockets; ++socket) {
        const int y = 38 + 14 * socket;
        dialog.items.push_back({DialogControl::label, CPageProv53::IDC_SOCKET + socket, {14, y + 2, 60, 8},
                                kSockets[socket]});
        dialog.items.push_back({DialogControl::label, IDC_STATIC, {76, y + 2, 56, 8}, "\"100\""});
        dialog.items.push_back({DialogControl::edit, ids.Cell(socket), {146, y, 60, 12}, "", nullptr, plat::ES_READONLY});
        // Socket 3 ("24 В ИЗ") has its meter reading in cell 3 and its outside reading in cell 8,
        // both at y 80.
        dialog.items.push_back({DialogControl::custom, ids.Cell(CPageProv53::kOutsideCell + socket), {232, y, 60, 12},
                                "", nullptr, plat::WS_DISABLED, NewCellEdit});
    }
    dialog.items.insert(dialog.items.end(), {
        {DialogControl::label, 1143, {146, 112, 84, 8}, "внешн. прибор"},
        {DialogControl::custom, ids.Cell(CPageProv53::kNameCell), {232, 110, 98, 12}, "", nullptr, plat::WS_DISABLED,
         NewCellEdit},
        HintBox(ids, {14, 128, 316, 32}),
        {DialogControl::label, IDC_STATIC, {20, 142, 120, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(ids, {142, 142, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {194, 142, 12, 8}, "мB"},
    });
    return dialog;
}

}  // namespace

// The five sockets' ripple in millivolts, the HF multimeter on range 2 throughout; the outside
// readings in cells 5 .. 9, the instrument's name in cell 10. Start writes "не изм." into 0 .. 9.
CMeterPointRule MeterRule53()
{
    const CCheckPageIds ids = pvzu::PageIds(CPageProv53::IDC_HINT, CPageProv53::IDC_MEASURED);
    // The cells are packed: kOutsideCell equals kSockets and kNameCell is twice that. With a sixth
    // socket, cell 5 would be both its meter reading and the first outside one, so the three
    // constants have to change together.
    return RippleRule(ids, CPageProv53::kSockets, Dialog53(ids));
}

}  // namespace brennik
