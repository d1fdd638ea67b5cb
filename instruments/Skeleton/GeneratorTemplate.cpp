// The generator windows' templates: the value groups, placed relative to their group boxes,
// and the column beside them.
#include "GeneratorTemplate.h"

#include "ChangeColorEdit.h"
#include "GeneratorWnd.h"

namespace instr {

namespace {

using plat::DialogControl;

void AddColumn(std::vector<plat::DialogItem>& items, const GeneratorColumn& c)
{
    // The radios split the column in halves: with w = 80 the low one covers x + 2 to x + 36 and
    // the full one x + 42 to x + 80, flush with the column's right edge.
    const int x = kColumnLeft, w = c.width;
    items.insert(items.end(), {
        {DialogControl::label, plat::IDC_STATIC, {x + 2, 4, w - 4, 9}, "Диапазон", "Range", plat::WS_DISABLED},
        {DialogControl::radio, c.lowRadio, {x + 2, 15, w / 2 - 6, 11}, c.low, c.lowEnglish,
         plat::WS_GROUP | plat::WS_DISABLED},
        {DialogControl::radio, c.fullRadio, {x + w / 2 + 2, 15, w / 2 - 2, 11}, c.full, c.fullEnglish, plat::WS_DISABLED},
        {DialogControl::button, c.setupButton, {x, c.setupTop, w, 15}, "Настройка", "Setup"},
    });
    // The service display of the host's level words: three cells across the column, their
    // titles (where the window has them) in the row above.
    const int cell = w / 4;
    // The same index picks the word, its title and its entry in levelWordLabels, so the three
    // arrays must keep one order.
    const std::array<int, 3> words = {IDC_K1, IDC_K2, IDC_UOUT};
    const std::array<const char*, 3> titles = {"k1", "k2", "Uout"};
    for (size_t i = 0; i < words.size(); ++i) {
        const int left = x + static_cast<int>(i) * (cell + 1);
        // The last cell takes what the first two and their one-unit gaps leave. With w = 80 the
        // cells are 20, 20 and 38 wide, so Uout, which ShowLevelWords writes with eight decimals,
        // gets the most room.
        const int width = i + 1 < words.size() ? cell : w - 2 * (cell + 1);
        // An id of 0 leaves out the title alone; the word below it is still added.
        if (c.levelWordLabels[i])
            items.push_back({DialogControl::label, c.levelWordLabels[i], {left, c.levelWordsTop - 10, width, 9},
                             titles[i], nullptr, plat::WS_HIDDEN});
        items.push_back({DialogControl::label, words[i], {left, c.levelWordsTop, width, 9}, "0", nullptr, plat::WS_HIDDEN});
    }
}

}  // namespace

void AddValueGroup(std::vector<plat::DialogItem>& items, const ValueGroupIds& ids,
                   const ValueGroupTexts& texts, int x, int y, plat::UINT sliderStyle)
{
    // Offsets are counted from the group's corner, so both groups share one layout. The lowest
    // control, the reset button, ends at 52 + 14 = 66, inside the group's height of 70.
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

plat::DialogTemplate MakeGeneratorTemplate(const GeneratorTemplate& g)
{
    // The width is the column's left edge, 4 + 262 + 6 = 272, plus the column and a margin of 4: a
    // column of 80 gives 356. The height is taken as given, so it must cover the level group,
    // which ends at 78 + 70 = 148.
    plat::DialogTemplate t{kColumnLeft + g.column.width + 4, g.cy, {}};
    AddValueGroup(t.items, g.freqIds, g.freqTexts, kValueGroupLeft, kFreqGroupTop);
    AddValueGroup(t.items, g.levelIds, g.levelTexts, kValueGroupLeft, kLevelGroupTop, g.levelSliderStyle);
    AddColumn(t.items, g.column);
    return t;
}

}  // namespace instr
