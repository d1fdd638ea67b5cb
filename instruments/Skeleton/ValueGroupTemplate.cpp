// The generator windows' value group, placed relative to its group box.
#include "ValueGroupTemplate.h"

#include "ChangeColorEdit.h"

namespace instr {

// Appends one generator value group to a dialog template as ten controls laid out from a single
// corner. Ids and texts come from the caller, so several groups can share a template when their
// ids differ, and items already in the vector keep their places.
void AddValueGroup(std::vector<plat::DialogItem>& items, const ValueGroupIds& ids,
                   const ValueGroupTexts& texts, int x, int y, plat::UINT sliderStyle)
{
    using plat::DialogControl;
    // Turns offsets inside the group into dialog coordinates: with the group at (7, 20), the
    // edit's offset (5, 12) becomes (12, 32).
    const auto at = [x, y](int dx, int dy, int cx, int cy) { return plat::DialogRect{x + dx, y + dy, cx, cy}; };
    items.insert(items.end(), {
        {DialogControl::group, ids.group, at(0, 0, kValueGroupWidth, kValueGroupHeight), texts.title, texts.titleEnglish},
        {DialogControl::frame, ids.frame, at(190, 10, 68, 38)},
        {DialogControl::custom, ids.edit, at(5, 12, 168, 25), "", nullptr, 0, CChangeColorEdit::Make},
        {DialogControl::upDown, ids.spin, at(175, 17, 11, 14)},
        {DialogControl::label, ids.stepLabel, at(194, 13, 40, 9), "Шаг", "Step"},
        {DialogControl::edit, ids.step, at(194, 25, 34, 12)},
        {DialogControl::upDown, ids.stepSpin, at(229, 24, 11, 14)},
        {DialogControl::label, ids.unitLabel, at(242, 27, 18, 9), texts.unit, texts.unitEnglish},
        {DialogControl::slider, ids.slider, at(5, 52, 181, 13), "", nullptr, sliderStyle},
        {DialogControl::button, ids.reset, at(190, 52, 68, 14), texts.reset, texts.resetEnglish},
    });
}

}  // namespace instr
