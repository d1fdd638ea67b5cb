// CPageProv152: its dialog, the pairs' boxes and norms, the timer on the meter's switch-on code.
#include "AkaTxPageProv152.h"

#include "MeasurementHelpers.h"
#include "PageProv.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"

namespace aka::tx {

namespace {

constexpr int kSwitchOnLimit = 3;  // the HF multimeter is switched on at GetkoefMetrLimit(3)

CCarrierFrequencyRule CarrierRule()
{
    CCarrierFrequencyRule rule;
    rule.nFirstPairBox = CPageProv152::IDC_FIRST_PAIR;
    rule.nNext = CPageProv152::IDC_NEXT;
    rule.nLiveLevel = CPageProv152::IDC_LIVE_LEVEL;
    rule.nLiveFrequency = CPageProv152::IDC_LIVE_FREQUENCY;
    rule.dHighLevel = 110.0;
    rule.bStartNeedsPair = false;
    return rule;
}

// Half the measurement time the meter is switched on with.
CCheckPageRule PageRule()
{
    const double ms = halvorsk::GetTime(halvorsk::GetkoefMetrLimit(kSwitchOnLimit));
    return SecondLinePageRule({.timer = CPageTimerRule::Fixed(unsigned(ms * 0.5)), .instruments = {UM_HFMULT}});
}

plat::DialogTemplate CarrierDialog()
{
    using plat::DialogControl;
    using P = CPageProv152;
    using S = CPageProv;  // the second line's ids
    constexpr plat::UINT kResult = plat::ES_READONLY | plat::WS_DISABLED;
    return {330, 200, {
        {DialogControl::group, S::IDC_FRAME, {4, 4, 322, 192}},
        {DialogControl::label, plat::IDC_STATIC, {96, 18, 60, 8}, "Fнес, Гц", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {166, 18, 70, 8}, "Напряжение, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {246, 18, 60, 8}, "Частота,Гц", nullptr, plat::SS_CENTER},
        {DialogControl::check, P::IDC_FIRST_PAIR, {14, 33, 70, 10}, "Гнезда 3-4"},
        {DialogControl::edit, S::IDC_FIRST_CELL, {96, 32, 60, 12}, ""},
        {DialogControl::edit, S::IDC_FIRST_CELL + 2, {171, 32, 60, 12}, "", nullptr, kResult},
        {DialogControl::edit, S::IDC_FIRST_CELL + 4, {246, 32, 60, 12}, "", nullptr, kResult},
        {DialogControl::check, P::IDC_FIRST_PAIR + 1, {14, 51, 70, 10}, "Гнезда 6-7"},
        {DialogControl::edit, S::IDC_FIRST_CELL + 1, {96, 50, 60, 12}, ""},
        {DialogControl::edit, S::IDC_FIRST_CELL + 3, {171, 50, 60, 12}, "", nullptr, kResult},
        {DialogControl::edit, S::IDC_FIRST_CELL + 5, {246, 50, 60, 12}, "", nullptr, kResult},
        {DialogControl::group, plat::IDC_STATIC, {14, 76, 200, 34}, "Измерено ВЧ вольтметром"},
        {DialogControl::edit, P::IDC_LIVE_LEVEL, {22, 90, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {82, 92, 14, 8}, "мВ"},
        {DialogControl::edit, P::IDC_LIVE_FREQUENCY, {118, 90, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {178, 92, 14, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 122, 200, 8}, "Время прогрева термостата 10 минут"},
        {DialogControl::button, S::IDC_START_STOP, {14, 174, 50, 14}, "Старт"},
        {DialogControl::label, S::IDC_SPIN, {70, 177, 16, 8}, ""},
        {DialogControl::button, P::IDC_NEXT, {96, 174, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
    }};
}

}  // namespace

CPageProv152::CPageProv152(CHostConnection* host) : CCarrierFrequencyPage(IDD, CarrierRule(), PageRule(), host)
{
    setWindowTitle(QStringLiteral("Проверка несущих частот"));
}

void CPageProv152::BuildTemplate() { plat::BuildDialogTemplate(*this, CarrierDialog()); }

}  // namespace aka::tx
