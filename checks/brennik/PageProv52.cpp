// Brennik's supply thresholds page on the meter point body: its dialog and rule.
#include "PageProv52.h"

#include "PageControls.h"
#include "PvzuPointRules.h"
#include "SupplyCheckRules.h"

namespace brennik {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Lays out the two thresholds, the protection remarks and the hint box. The threshold edits are
// read-only, since their values come from the meter, while the remarks edit takes typing. The
// second threshold's name and norm use the first one's id plus one.
plat::DialogTemplate Dialog52(const CCheckPageIds& ids)
{
    return {342, 230, {
        FrameBox(ids, {4, 4, 334, 222}),
        {DialogControl::group, IDC_STATIC, {10, 8, 322, 46}, "Проверка порогов откл. и вкл."},
        {DialogControl::label, CPageProv52::IDC_THRESHOLD, {16, 20, 176, 8},
         "порог откл. при снижении напряжения Uоткл "},
        {DialogControl::label, CPageProv52::IDC_NORM, {194, 20, 66, 8}, "132 ... 154 В"},
        {DialogControl::edit, ids.Cell(0), {262, 18, 52, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, IDC_STATIC, {318, 20, 10, 8}, "B"},
        {DialogControl::label, CPageProv52::IDC_THRESHOLD + 1, {16, 36, 176, 8},
         "порог вкл. при повышении напряжения Uвкл "},
        {DialogControl::label, CPageProv52::IDC_NORM + 1, {194, 36, 66, 8}, "не более 165 В"},
        {DialogControl::edit, ids.Cell(1), {262, 34, 52, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, IDC_STATIC, {318, 36, 10, 8}, "B"},
        {DialogControl::group, IDC_STATIC, {10, 58, 322, 82}, "Проверка защищенности БП от коротких замыканий"},
        {DialogControl::label, IDC_STATIC, {16, 68, 310, 16},
         "При поочердном закорачивании выходных напряжений блока в контрольных гнездах:"},
        {DialogControl::label, IDC_STATIC, {16, 84, 310, 8},
         "- зажигается светодиод \"НЕИСПРАВНОСТЬ\" при замыкании гнезд \"5 В\", \"18 В\""},
        {DialogControl::label, IDC_STATIC, {16, 94, 310, 8}, "- БП переходит в режим перезапусков при замыкании остальных гнезд"},
        {DialogControl::label, IDC_STATIC, {16, 108, 60, 8}, "Замечания:"},
        {DialogControl::edit, ids.Cell(CPageProv52::kRemarksCell), {16, 120, 310, 12}},
        HintBox(ids, {10, 144, 322, 30}),
        {DialogControl::label, IDC_STATIC, {18, 158, 120, 8}, "Измерено НЧ Мультиметром"},
        MeasuredLabel(ids, {140, 158, 50, 8}, "0"),
        {DialogControl::label, IDC_STATIC, {192, 158, 10, 8}, "B"},
    }};
}

}  // namespace

// The two thresholds from cell 0, the LF multimeter on range 4; the remarks in cell 2.
CMeterPointRule MeterRule52()
{
    // The same ids go to the dialog and to the rule. If the two were built from different hint or
    // measured ids, the rule would address controls that the dialog does not contain.
    const CCheckPageIds ids = pvzu::PageIds(CPageProv52::IDC_HINT, CPageProv52::IDC_MEASURED);
    // Only the first id of the threshold labels and of the norm labels is passed, so each pair has
    // to stay consecutive: 1126 and 1127, 1136 and 1137. The remarks cell is not passed either; a
    // change of kRemarksCell alone moves the edit in the dialog without telling ThresholdsRule.
    return ThresholdsRule(ids, CPageProv52::IDC_THRESHOLD, CPageProv52::IDC_NORM, Dialog52(ids));
}

}  // namespace brennik
