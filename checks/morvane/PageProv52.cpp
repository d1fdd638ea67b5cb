// CPageProv52: the switch-off and switch-on thresholds of the supply block.
#include "PageProv52.h"

#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/text.h"
#include "tagSetup.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;



}  // namespace

// Three cells serve two points: cells 0 and 1 take the switch-off and switch-on thresholds, and
// the remaining one is for the remarks.
CPageProv52::CPageProv52(CHostConnection* host)
    : CPointPage(IDD, 3, PointRule(CCheckPageIds::FirstLine(), {UM_LFMULT}, IDC_HINT, IDC_MEASURED),
                 {2, 2, 1, IDC_HINT}, host)
{
}

// The labels of the two rows have consecutive ids, 1040 and 1041 for the captions, 1046 and 1047
// for the norms, because CaptionLabels computes them from the point number. The norms are display
// text only; no reading is compared with them here.
void CPageProv52::BuildTemplate()
{
    const CCheckPageIds& ids = m_rule.ids;
    plat::DialogTemplate dialog{342, 216, {
        FrameBox(ids, {4, 4, 334, 208}),
        {DialogControl::label, IDC_THRESHOLD, {14, 18, 180, 8}, "порог откл. при снижении напряжения Uоткл"},
        {DialogControl::label, IDC_NORM, {196, 18, 56, 8}, "125 ... 145"},
        {DialogControl::label, IDC_STATIC, {252, 18, 10, 8}, "В"},
        PlainCellItem(ids, 0, {270, 16, 60, 12}),
        {DialogControl::label, IDC_THRESHOLD + 1, {14, 34, 180, 8}, "порог вкл. при повышении напряжения Uвкл"},
        {DialogControl::label, IDC_NORM + 1, {196, 34, 56, 8}, "135 ... 155"},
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
        {DialogControl::edit, IDC_REMARKS, {14, 160, 316, 12}},
    }};
    AddRunControls(dialog);
    plat::BuildDialogTemplate(*this, dialog);
    setWindowTitle(QStringLiteral("Проверка порогов и защищенности"));
}

// Starts at the switch-off threshold. The meter is switched on and its range set before its
// voltmeter and frequency parts are turned on. Range 4 serves both points, whose norms reach 155
// V.
void CPageProv52::SwitchOnInstruments()
{
    m_nPoint = 1;
    Send({{UM_LFMULT, CMD_ON, int(m_pSetup->m_nTizm[1].Get())},
          {UM_LFMULT, CMD_SET_RANGE_U, 4},
          {UM_LFMULT, CMD_ON, PART_VOLTMETER},
          {UM_LFMULT, CMD_ON, PART_FREQ_U},
          {UM_LFMULT, CMD_RESTART_FREQ, 1}});
}

// Reads and shows in volts, without scaling, as the norms are in volts too.
void CPageProv52::OnRead() { ShowReading(ReadVoltage(UM_LFMULT, 0)); }

void CPageProv52::SetCurrentPoint(int point)
{
    CPointPage::SetCurrentPoint(point);
    // Point 0 means that no point is being measured. The remarks are therefore open while the page
    // is stopped and locked at points 1 and 2.
    EnableDlgItem(IDC_REMARKS, point == 0);
}

// Points count from 1, hence the -1: point 1 gives labels 1040 and 1046, point 2 gives 1041 and
// 1047. Point 0 would give ids that belong to no label of this dialog.
std::vector<int> CPageProv52::CaptionLabels(int point) const { return {IDC_THRESHOLD - 1 + point, IDC_NORM - 1 + point}; }

}  // namespace morvane
