// The controls of a check page's template under the page's ids.
#include "PageControls.h"

#include "TeskEdit.h"

namespace {

using plat::DialogControl;

// Turns the parts of a check page into dialog items whose ids come from the set passed in, so one
// code serves dialogs numbered differently. Most functions return a single item and leave adding
// it to the caller; AddRunButtons appends a whole foot line to the caller's list.
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonPitch = 56;

// The cases have no default; 0 is left for a value outside the enumeration.
int ButtonId(const CCheckPageIds& ids, RunButton button)
{
    switch (button) {
    case RunButton::startStop:
        return ids.nStartStop;
    case RunButton::back:
        return ids.nBack;
    case RunButton::next:
        return ids.nNext;
    case RunButton::record:
        return ids.nRecord;
    }
    return 0;
}

const char* ButtonText(RunButton button)
{
    switch (button) {
    case RunButton::startStop:
        return "Старт";
    case RunButton::back:
        return "Назад";
    case RunButton::next:
        return "Дальше";
    case RunButton::record:
        return "Записать";
    }
    return "";
}

}  // namespace

QWidget* NewCellEdit(QWidget* parent) { return new controls::CTeskEdit(parent); }

QWidget* NewShownCell(QWidget* parent)
{
    auto* edit = new controls::CTeskEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

plat::DialogItem FrameBox(const CCheckPageIds& ids, plat::DialogRect rect)
{
    return {DialogControl::group, ids.nFrame, rect};
}

plat::DialogItem CellEditItem(const CCheckPageIds& ids, int cell, plat::DialogRect rect, plat::UINT style)
{
    // NewCellEdit is passed as a function, so no widget exists yet; the item carries the way to
    // make one.
    return {DialogControl::custom, ids.Cell(cell), rect, "", nullptr, style, NewCellEdit};
}

plat::DialogItem PlainCellItem(const CCheckPageIds& ids, int cell, plat::DialogRect rect, plat::UINT style)
{
    // The plain edit needs no factory, as its kind is one the template names itself.
    return {DialogControl::edit, ids.Cell(cell), rect, "", nullptr, style};
}

plat::DialogItem MeasuredLabel(const CCheckPageIds& ids, plat::DialogRect rect, const char* text, plat::UINT style)
{
    return {DialogControl::label, ids.nMeasured, rect, text, nullptr, style};
}

plat::DialogItem HintBox(const CCheckPageIds& ids, plat::DialogRect rect)
{
    return {DialogControl::group, ids.nHint, rect};
}

plat::DialogItem RunButtonItem(const CCheckPageIds& ids, RunButton button, int x, int y, plat::UINT style)
{
    return {DialogControl::button, ButtonId(ids, button), {x, y, kButtonWidth, kButtonHeight}, ButtonText(button),
            nullptr, style};
}

plat::DialogItem BusyIndicator(const CCheckPageIds& ids, int x, int y)
{
    return {DialogControl::label, ids.nSpin, {x, y, 12, 8}, "|"};
}

// Buttons advance by their place in the list: the default line puts them at 14, 70, 126 and 182,
// the last ending at 232, before the indicator at 240. The indicator does not move with the number
// of buttons, so a longer line needs its own nIndicatorX.
void AddRunButtons(std::vector<plat::DialogItem>& items, const CCheckPageIds& ids, const CRunButtonsPlace& place)
{
    int x = place.x;
    for (const CRunButtonsPlace::Button& b : place.buttons) {
        items.push_back(RunButtonItem(ids, b.button, x, place.y, b.style));
        x += kButtonPitch;
    }
    // 3 lower centres the 8-high indicator on a 14-high button.
    items.push_back(BusyIndicator(ids, place.nIndicatorX, place.y + 3));
}
