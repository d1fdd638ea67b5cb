// The rules of Brennik's measuring pages: dialog, tab title and cells, and for the pages that
// step through points their grid, timer, last point and caption box.
#include "MeasuringPages.h"

#include <map>

namespace brennik {

namespace {

// A page that steps through `lastPoint` points with its timer; the caption box named after the
// point from `captionString` (0: only cleared).
CMeasuringPageRule Stepping(plat::UINT dialog, const char* title, int cells, CPageTimerRule timer, int lastPoint,
                            int captionBox = 0, unsigned captionString = 0)
{
    return {.nDialog = dialog, .title = title, .nCells = cells, .timer = timer, .nLastPoint = lastPoint,
            .nCaptionBox = captionBox, .nCaptionString = captionString};
}

// The same with its grid of cell controls from `first` on.
CMeasuringPageRule Gridded(CMeasuringPageRule rule, int first, int rows, int cols)
{
    rule.nGridFirst = first;
    rule.nGridRows = rows;
    rule.nGridCols = cols;
    return rule;
}

CMeasuringPageRule Plain(plat::UINT dialog, const char* title, int cells)
{
    return {.nDialog = dialog, .title = title, .nCells = cells};
}

std::map<int, CMeasuringPageRule> MakeRules()
{
    const CPageTimerRule tenth = CPageTimerRule::Fixed(100);
    return {
        // No cells and no last point: the page shows the sockets' voltages only.
        {63, Gridded(Stepping(214, "Измерение 1К1, 2К1, 1К4, 2К4", 0, tenth, 0, 1178, 1178), 1000, 1, 1)},
        {123, Plain(210, "График", 0)},
    };
}

}  // namespace

const CMeasuringPageRule& MeasuringPageRule(int page)
{
    static const std::map<int, CMeasuringPageRule> rules = MakeRules();
    return rules.at(page);
}

}  // namespace brennik
