// The level-unit change handler shared by the step dialogs.
#include "LevelUnitChange.h"

#include "LevelUnits.h"
#include "RangeLists.h"
#include "platform/dialog.h"

#include <QComboBox>

#include <algorithm>

namespace measurement {

// Carries a step dialog over to the newly chosen level unit. The old unit is saved before `unit`
// is overwritten, because the level conversion needs both. Level, R1 and R2 are taken as the
// fields show them now, so edits not yet saved count; if one is no number, the level text stays.
void OnLevelUnitChanged(plat::CDialog& dialog, int& unit, int pair)
{
    const int oldUnit = unit;
    const auto* infoType = dialog.Item<QComboBox>(IDC_INFO_TYPE);
    unit = infoType ? std::max(infoType->currentIndex(), 0) : 0;
    dialog.SetDlgItemText(IDC_UNIT_LABEL, LevelUnitLabel(unit));
    if (auto* range = dialog.Item<QComboBox>(IDC_RANGE)) {
        const int line = range->currentIndex();
        FillRangeCombo(range, pair, unit);
        range->setCurrentIndex(line);
    }
    const auto level = LevelTextInNewUnit(dialog.GetDlgItemText(IDC_LEVEL), dialog.GetDlgItemText(IDC_R1),
                                          dialog.GetDlgItemText(IDC_R2), oldUnit, unit);
    if (level)
        dialog.SetDlgItemText(IDC_LEVEL, *level);
}

}  // namespace measurement
