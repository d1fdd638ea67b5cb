// Dastrel's residual voltage, input impedance, receiver current, manipulation and input
// impedance characteristic pages as rules.
#include "DastrelMeasureRules.h"

#include "PageControls.h"
#include "PageProv1121.h"
#include "PageProv132.h"
#include "PageProv81.h"
#include "PvzuReceiverRules.h"
#include "ZemilMessages.h"

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Controls that the page addresses while it runs carry ids of P or kDastrelIds, and fixed wording
// shares IDC_STATIC. The frequency field is a custom item made by NewCellEdit under the page's own
// id, so it is not one of the numbered cells; the residual voltage below it is cell 0.
plat::DialogTemplate ResidualDialog()
{
    using P = CPageProv81;
    // The frame keeps a margin of 4 units on each side: 4 + 334 + 4 = 342 across and 4 + 208 + 4 =
    // 216 down. The two larger dialogs below follow the same sum, so a change of a dialog's size
    // has to be made in its FrameBox as well.
    return {342, 216, {
        FrameBox(kDastrelIds, {4, 4, 334, 208}),
        {DialogControl::label, IDC_STATIC, {14, 16, 316, 8},
         "Подсоедините выходы К1 Земил-ВЧ к зажимам ХТ3:1(+100 В)  ХТ3:3 (ОСТАНОВ) ПВЗ-90,"},
        {DialogControl::label, IDC_STATIC, {14, 28, 316, 8},
         "введите в окно задания частоты приема селективного вольтметра частоту передачи"},
        {DialogControl::label, IDC_STATIC, {14, 40, 316, 8},
         "поста, запустите пост кнопкой ПН, далее остановите пост путем замыкания К1"},
        {DialogControl::group, P::IDC_POINT_BOX, {14, 60, 316, 34}},
        {DialogControl::label, IDC_STATIC, {20, 76, 156, 8}, "Измерено селективным вольтметром"},
        MeasuredLabel(kDastrelIds, {176, 76, 26, 8}, "0", plat::SS_RIGHT),
        {DialogControl::label, IDC_STATIC, {204, 76, 28, 8}, "мB, на"},
        {DialogControl::custom, P::IDC_FREQUENCY, {234, 74, 60, 12}, "", nullptr, 0, NewCellEdit},
        {DialogControl::label, IDC_STATIC, {298, 76, 14, 8}, "Гц"},
        {DialogControl::label, IDC_STATIC, {14, 110, 130, 8}, "Остаточное напряжение"},
        PlainCellItem(kDastrelIds, 0, {146, 108, 50, 12}),
        {DialogControl::label, IDC_STATIC, {200, 110, 16, 8}, "мB"},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 188),
        RunButtonItem(kDastrelIds, RunButton::record, 70, 188, plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 128, 191),
    }};
}

// The characteristic's graph over its results; the cells the page never shows lie outside.
plat::DialogTemplate ManipulationDialog()
{
    using P = CPageProv1121;
    using C = DialogControl;
    // The visible edits cover cells 0, 1, 2, 4, 5, 8, 9 and 10; this list adds the others up to 12
    // and the frequency cell, so that each of them has a control too. A cell given a visible edit
    // above must be taken out of this list, or two controls would share its id.
    constexpr int kHiddenCells[] = {3, 6, 7, 11, 12, P::kFrequencyCell};
    std::vector<plat::DialogItem> controls = {
        FrameBox(kDastrelIds, {4, 4, 392, 262}),
        {C::group, P::IDC_GRAPH, {14, 14, 374, 110}, "", nullptr, plat::WS_HIDDEN},
        {C::group, IDC_STATIC, {14, 128, 120, 60}, "Параметры проверки"},
        {C::label, IDC_STATIC, {20, 142, 50, 8}, "U НЧ ген."},
        {C::label, P::IDC_LEVEL, {72, 142, 36, 8}},
        {C::label, IDC_STATIC, {110, 142, 12, 8}, "В"},
        {C::group, IDC_STATIC, {140, 128, 248, 26}, "Измерено"},
        {C::label, IDC_STATIC, {148, 140, 20, 8}, "Uм"},
        {C::label, P::IDC_VOLTAGE, {170, 140, 40, 8}},
        {C::label, IDC_STATIC, {212, 140, 40, 8}, "В,  Iпрм "},
        {C::label, P::IDC_CURRENT, {254, 140, 40, 8}},
        {C::label, IDC_STATIC, {296, 140, 14, 8}, "мА"},
        {C::group, IDC_STATIC, {140, 158, 248, 86}, "Расчётные значения"},
        {C::label, IDC_STATIC, {148, 172, 40, 8}, "Iпок"},
        CellEditItem(kDastrelIds, 0, {190, 170, 50, 12}),
        {C::label, IDC_STATIC, {244, 172, 14, 8}, "мА"},
        CellEditItem(kDastrelIds, 5, {262, 170, 70, 12}),
        {C::label, IDC_STATIC, {148, 188, 40, 8}, "Uнач.ман."},
        CellEditItem(kDastrelIds, 2, {190, 186, 50, 12}),
        {C::label, IDC_STATIC, {244, 188, 14, 8}, "В"},
        {C::label, IDC_STATIC, {148, 204, 40, 8}, "Uполн.м."},
        CellEditItem(kDastrelIds, 4, {190, 202, 50, 12}),
        {C::label, IDC_STATIC, {244, 204, 14, 8}, "В"},
        CellEditItem(kDastrelIds, 9, {262, 202, 70, 12}),
        {C::group, IDC_STATIC, {144, 214, 240, 28}, "при Uм = 100В"},
        {C::label, IDC_STATIC, {148, 226, 20, 8}, "Iпр"},
        CellEditItem(kDastrelIds, 1, {170, 224, 44, 12}),
        {C::label, IDC_STATIC, {216, 226, 14, 8}, "мА"},
        {C::label, IDC_STATIC, {234, 226, 8, 8}, "y"},
        CellEditItem(kDastrelIds, 8, {244, 224, 44, 12}),
        CellEditItem(kDastrelIds, 10, {292, 224, 70, 12}),
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 248),
        RunButtonItem(kDastrelIds, RunButton::next, 70, 248, plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 126, 251),
    };
    // The hidden edits all lie on top of one another at the dialog's corner, inside its area, so
    // WS_HIDDEN alone keeps them out of sight. They are appended in a loop, which is why the
    // controls are collected in a vector first.
    for (int cell : kHiddenCells)
        controls.push_back(CellEditItem(kDastrelIds, cell, {0, 0, 10, 12}, plat::WS_HIDDEN));
    return {400, 270, controls};
}

// The sweep's readings, the computed band and the stored curve of the line filter.
plat::DialogTemplate LineFilterDialog()
{
    using P = CPageProv132;
    using C = DialogControl;
    // Some controls share a place on purpose. Cells 1 and 2 have the same rectangle beside Fн, and
    // cells 5 and 3 the same one beside Fв; 1 and 5 start hidden, so 2 and 3 are what is seen. The
    // hidden back button likewise lies where the busy indicator stands. Showing one of a pair
    // means hiding the other. The computed cells start disabled, while cell 0, the receiving
    // frequency, can be typed in.
    return {400, 250, {
        FrameBox(kDastrelIds, {4, 4, 392, 242}),
        {C::label, IDC_STATIC, {14, 18, 40, 8}, "F прм."},
        CellEditItem(kDastrelIds, 0, {56, 16, 50, 12}),
        {C::label, IDC_STATIC, {110, 18, 20, 8}, "кГц"},
        {C::custom, P::IDC_R2, {56, 34, 50, 12}, "", nullptr, plat::WS_HIDDEN, NewCellEdit},
        {C::label, IDC_STATIC, {14, 52, 40, 8}, "R1"},
        {C::label, P::IDC_R1, {56, 52, 50, 8}},
        {C::label, IDC_STATIC, {110, 52, 20, 8}, "Ом"},
        {C::group, IDC_STATIC, {140, 10, 248, 70}, "Расчетные значения, в кГц"},
        CellEditItem(kDastrelIds, 1, {206, 22, 60, 12}, plat::WS_HIDDEN),
        CellEditItem(kDastrelIds, 5, {318, 22, 60, 12}, plat::WS_HIDDEN),
        {C::label, IDC_STATIC, {148, 24, 56, 8}, "Fн"},
        CellEditItem(kDastrelIds, 2, {206, 22, 60, 12}, plat::WS_DISABLED),
        {C::label, IDC_STATIC, {274, 24, 40, 8}, "Fв"},
        CellEditItem(kDastrelIds, 3, {318, 22, 60, 12}, plat::WS_DISABLED),
        {C::label, IDC_STATIC, {148, 42, 56, 8}, "f (полоса)"},
        CellEditItem(kDastrelIds, 4, {206, 40, 60, 12}, plat::WS_DISABLED),
        {C::label, IDC_STATIC, {274, 42, 40, 8}, "F0ср"},
        CellEditItem(kDastrelIds, 6, {318, 40, 60, 12}, plat::WS_DISABLED),
        {C::label, IDC_STATIC, {148, 60, 56, 8}, "A0, дБ"},
        CellEditItem(kDastrelIds, P::kCentreCell, {206, 58, 60, 12}, plat::WS_DISABLED),
        {C::label, IDC_STATIC, {14, 70, 90, 8}, "Выдаем ВЧ генератором"},
        {C::label, P::IDC_LEVEL, {14, 80, 30, 8}},
        {C::label, IDC_STATIC, {46, 80, 12, 8}, "В,"},
        {C::label, P::IDC_FREQ_KHZ, {60, 80, 40, 8}},
        {C::label, IDC_STATIC, {102, 80, 20, 8}, "кГц"},
        {C::label, IDC_STATIC, {14, 90, 150, 8}, "Измерено ВЧ Мультиметром"},
        MeasuredLabel(kDastrelIds, {166, 90, 40, 8}),
        {C::label, IDC_STATIC, {208, 90, 10, 8}, "В"},
        {C::label, IDC_STATIC, {14, 100, 150, 8}, "Измерено селективным вольтметром", nullptr, plat::WS_HIDDEN},
        {C::label, P::IDC_U2, {166, 100, 40, 8}, "", nullptr, plat::WS_HIDDEN},
        {C::label, IDC_STATIC, {240, 100, 44, 8}, "Затухание"},
        {C::label, P::IDC_ATTEN, {286, 100, 40, 8}},
        {C::label, IDC_STATIC, {328, 100, 12, 8}, "дБ"},
        {C::group, P::IDC_GRAPH, {14, 112, 374, 108}, "", nullptr, plat::WS_HIDDEN},
        RunButtonItem(kDastrelIds, RunButton::startStop, 14, 226),
        RunButtonItem(kDastrelIds, RunButton::back, 70, 226, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::next, 126, 226, plat::WS_HIDDEN | plat::WS_DISABLED),
        RunButtonItem(kDastrelIds, RunButton::record, 182, 226, plat::WS_HIDDEN | plat::WS_DISABLED),
        BusyIndicator(kDastrelIds, 70, 229),
    }};
}

}  // namespace

// Tuned to the transmitting frequency of the header; the 10 mV range, the 3.1 kHz band; the
// reading in whole millivolts, "Записать" after seven settled ticks.
CResidualVoltageRule ResidualVoltageRule81() { return pvzu::ResidualVoltageRule(ResidualDialog()); }

// The line filter swept at 10 V from F − 1.35·W up to F + 1.35·W by W / 10, a reading every fourth
// tick; W from F, R1 75 Ω in every range.
CLineFilterSweepRule LineFilterRule132()
{
    using P = CPageProv132;
    // The shared rule supplies the sweep, given this dialog and the id of its R2 field. The span
    // of 2.7·W in steps of W / 10 makes 27 steps, hence 28 frequencies. The assignments below must
    // follow this call, since they replace the instruments and the curve in the rule it returns.
    CLineFilterSweepRule rule = pvzu::LineFilterRule(LineFilterDialog(), P::IDC_R2);
    // The selective voltmeter is listed although the dialog's line for its reading starts hidden.
    rule.page.instruments = {UM_HFMULT, UM_HFGEN, UM_SELV};
    // The values are matched to the curve's members by position, so a member added or moved in
    // that type shifts their meaning here.
    rule.curve = {P::kFirstPairCell, 45, "-9999", "%0.3f", true, true, 0.0, "%0.5f"};
    return rule;
}

// Taken whole from the shared receiver rules, with no dialog or ids passed in: a change to the
// shared function changes this page as well. The same holds for the receiver current, the
// impedance grid and the sensitivity below.
CImpedanceRowsRule ImpedanceRowsRule122() { return pvzu::ImpedanceRowsRule(); }

CReceiverCurrentRule ReceiverCurrentRule152() { return pvzu::ReceiverCurrentRule(); }

// The characteristic's 43 points in cells 14 .. 99; a 5 s start wait; the current asked for and
// read twice; the 0.25 V step ahead of 95 V; y at 100 V within 160 .. 165, the full
// manipulation within 7 .. 10 V.
CManipulationPageRule ManipulationRule1121()
{
    using P = CPageProv1121;
    // Members not assigned here keep the defaults of the rule type. The order of the assignments
    // matters in one place, the number of pairs, which is worked out from nCells.
    CManipulationPageRule rule;
    rule.page.ids = kDastrelIds;
    rule.page.dStartWaitTimes = 0.0;  // the start waits 5 s of its own
    // The cells from kFirstPointCell on hold the curve's points and have no edits in
    // ManipulationDialog, so the shown cells end just before them.
    rule.page.nShownCells = P::kFirstPointCell;
    rule.page.extraInstruments = {UM_LFMULT, UM_LFGEN, UM_RELAYS};
    rule.nDialog = P::IDD;
    rule.dialog = ManipulationDialog();
    rule.title = "Проверка";
    rule.nCells = 100;
    rule.nFrequencyCell = P::kFrequencyCell;
    rule.nLevel = P::IDC_LEVEL;
    rule.nVoltage = P::IDC_VOLTAGE;
    rule.nCurrent = P::IDC_CURRENT;
    rule.nGraph = P::IDC_GRAPH;
    rule.nQuiescentRelay = 1;
    rule.dGeneratorHz = 50.0;
    rule.dLevelMax = 5.0;
    // Must stay above the last voltage step row at 101 V and the 100 V point at which y is judged.
    rule.dVoltageMax = 105.0;
    rule.dStep = 0.01;
    rule.nDiscardedRequest = -9999;
    // Goes with the zero dStartWaitTimes above; change the two together.
    rule.dStartWait = 5.0;
    rule.bCurrentReadTwice = true;
    rule.bDiscardAfterNoVoltage = true;
    rule.curve.curve.nBaseCell = P::kFirstPointCell;
    // A point takes two cells, so with the first at 14 this gives (100 - 14) / 2 = 43 pairs. It
    // reads rule.nCells, which therefore has to be set before this line.
    rule.curve.curve.nPairs = (rule.nCells - P::kFirstPointCell) / 2;
    // The rows stand in rising order of voltage: 15, 93, 101. Only the middle one gives a second
    // voltage and step, 95 V with 0.25; the other two leave those members at their defaults.
    rule.curve.voltageSteps = {{15.0, false, 0.05}, {93.0, false, 0.5, 95.0, 0.25}, {101.0, true, 0.025}};
    rule.curve.dHighStep = 0.5;
    rule.curve.dY100Low = 160.0;
    rule.curve.dY100High = 165.0;
    rule.curve.dFullLow = 7.0;
    rule.curve.dFullHigh = 10.0;
    return rule;
}

CImpedanceGridRule ImpedanceGridRule511() { return pvzu::ImpedanceGridRule(); }

CLedSensitivityRule SensitivityRule102() { return pvzu::SensitivityRule(); }

// The selective voltmeter behind the line filter (red), then D1's state, with a record of both;
// the climb by a fiftieth of the target until the input reads 97.5 % of it, on range 2 and
// ranged by the readings; the sensitivity check's Uч осн offered as the setting.
CAmplitudeCharacteristicRule AmplitudeRule1112()
{
    // Built here from the type's defaults, unlike the receiver pages above that start from a pvzu
    // rule, so a change to the shared receiver rules does not reach this page.
    CAmplitudeCharacteristicRule rule;
    rule.page.timer = CPageTimerRule::MeasureTime(2, 1.0, 1);
    rule.page.spinWrap = CCheckPageKit::SpinWrap::modFour;
    rule.page.instruments = {UM_RELAYS, UM_LFMULT, UM_HFMULT, UM_HFGEN, UM_SELV};
    // UM_LFMULT stands in the instrument list above as well; this second list sets it apart from
    // the other four.
    rule.page.switchedOffOnly = {UM_LFMULT};
    rule.nCells = 50;
    rule.inputLabel = "Uвх ЛФ (ВЧ Мультиметр)";
    rule.secondRowLabel = "КОМП";
    rule.d1 = {CAmplitudeCharacteristicPage::IDC_D1, 2, 1, 0};
    // The same number as the read-only type that SetOwnRun in DastrelChecks.cpp gives to the row
    // of check 146, which opens this page. Change both together, or the page looks for a type its
    // row does not name.
    rule.nSensitivityType = 13;
    rule.hfRanges = {{}, {}, 2};
    // The order is that of the rows: the selective voltmeter first, then D1's state, which
    // secondRowLabel names. Swapping them would put the label "КОМП" on the voltmeter's row.
    rule.outputs = {CAmplitudeOutputRule{.nMeter = UM_SELV}, CAmplitudeOutputRule{}};
    rule.nRecordCell = 18;
    return rule;
}

}  // namespace dastrel
