// The controls of a check page's template that the page's ids name: the frame box, the cells'
// edits, the buttons and the busy indicator of a run, the measured value and the hint box. A
// template built from them gets its controls under the ids of its family's dialogs
// (CCheckPageIds::FirstLine(), Dastrel(), ...), the page's skeleton finds them there.
#pragma once

#include "CheckPageIds.h"
#include "platform/dialogtemplate.h"

#include <vector>

class QWidget;

// The cells' own edit control (typed into unless the page makes it read-only).
QWidget* NewCellEdit(QWidget* parent);
// The cells' own edit control, read-only: a cell the user never types into.
QWidget* NewShownCell(QWidget* parent);

// The frame box the skeleton keeps 7 px inside the page.
plat::DialogItem FrameBox(const CCheckPageIds& ids, plat::DialogRect rect);
// The edit of cell `cell`: the cells' own edit, or a plain edit (read-only by default).
plat::DialogItem CellEditItem(const CCheckPageIds& ids, int cell, plat::DialogRect rect, plat::UINT style = 0);
plat::DialogItem PlainCellItem(const CCheckPageIds& ids, int cell, plat::DialogRect rect,
                               plat::UINT style = plat::ES_READONLY);
// The label of the measured value and the box of the hint for the current point.
plat::DialogItem MeasuredLabel(const CCheckPageIds& ids, plat::DialogRect rect, const char* text = "",
                               plat::UINT style = 0);
plat::DialogItem HintBox(const CCheckPageIds& ids, plat::DialogRect rect);

// The buttons of a run.
enum class RunButton { startStop, back, next, record };
// One of them, 50 x 14 at (x, y), with its text ("Старт", "Назад", "Дальше", "Записать").
plat::DialogItem RunButtonItem(const CCheckPageIds& ids, RunButton button, int x, int y, plat::UINT style = 0);
// The busy indicator, 12 x 8 at (x, y).
plat::DialogItem BusyIndicator(const CCheckPageIds& ids, int x, int y);

// A foot line of a run's buttons: the buttons 56 apart from (x, y) in the order given, then the
// busy indicator 3 lower at nIndicatorX. The defaults are the hand-guided pages' line: Start,
// then Back, Next and Record disabled, the indicator after them.
struct CRunButtonsPlace {
    struct Button {
        RunButton button;
        plat::UINT style = 0;
    };
    int x = 14;
    int y = 188;
    std::vector<Button> buttons = {{RunButton::startStop},
                                   {RunButton::back, plat::WS_DISABLED},
                                   {RunButton::next, plat::WS_DISABLED},
                                   {RunButton::record, plat::WS_DISABLED}};
    int nIndicatorX = 240;
};
void AddRunButtons(std::vector<plat::DialogItem>& items, const CCheckPageIds& ids, const CRunButtonsPlace& place = {});
