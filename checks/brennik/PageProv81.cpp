// Brennik's residual voltage page as a rule of the first line's body.
#include "PageProv81.h"

#include "PageControls.h"

namespace brennik {

namespace {

plat::DialogTemplate ResidualDialog()
{
    using P = CPageProv81;
    using plat::DialogControl;
    using plat::IDC_STATIC;
    return {342, 216, {
        FrameBox(kDastrelIds, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 18, 160, 8}, "Остаточное напряжение передатчика"},
        PlainCellItem(kDastrelIds, 0, {178, 16, 50, 12}),
        {DialogControl::label, IDC_STATIC, {232, 18, 16, 8}, "мB"},
        {DialogControl::group, P::IDC_POINT_BOX, {14, 40, 316, 34}},
        {DialogControl::label, IDC_STATIC, {20, 56, 160, 8}, "Измерено селективным вольтметром"},
        MeasuredLabel(kDastrelIds, {180, 56, 36, 8}, "0", plat::SS_RIGHT),
        {DialogControl::label, IDC_STATIC, {218, 56, 24, 8}, "B, на"},
        {DialogControl::custom, P::IDC_FREQUENCY, {244, 54, 56, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, IDC_STATIC, {304, 56, 14, 8}, "Гц"},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 188),
        RunButtonItem(kDastrelIds, RunButton::record, 70, 188, plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 128, 191),
    }};
}

}  // namespace

// The request on the 10 mV range, band 0, the selective voltmeter's measurement time; the
// reading in volts, "%0.5f"; the range as requested; "Записать" at the first reading, storing
// "%0.3f" mV.
CResidualVoltageRule ResidualVoltageRule81()
{
    CResidualVoltageRule rule = pvzu::ResidualVoltageRule(ResidualDialog());
    rule.dShownScale = 1.0;
    rule.shownFormat = "%0.5f";
    rule.recordFormat = "%0.3f";
    rule.bAutoRange = false;
    rule.bSettle = false;
    return rule;
}

}  // namespace brennik
