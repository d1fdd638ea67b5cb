// CPageProv152: its dialog, norms and HF multimeter.
#include "PageProv152.h"

#include "FentraspPageRule.h"
#include "ZemilMessages.h"
#include "platform/resources.h"

namespace fentrasp {

namespace {

constexpr int kHfMultimeter = 2;  // the HF multimeter's element of the measurement times

CCheckPageRule PageRule()
{
    CCheckPageRule rule = FentraspPageRule();
    rule.timer = CPageTimerRule::MeasureTime(kHfMultimeter, 0.5);
    rule.instruments = {UM_HFMULT};
    return rule;
}

plat::DialogTemplate CarrierDialog()
{
    using plat::DialogControl;
    const CCheckPageIds ids = CCheckPageIds::Dastrel();
    constexpr plat::DWORD kResult = plat::ES_READONLY | plat::WS_DISABLED;
    plat::DialogTemplate d{360, 262, {
        {DialogControl::group, ids.nFrame, {4, 4, 352, 254}, "Проверка несущих частот"},
        {DialogControl::label, plat::IDC_STATIC, {96, 24, 60, 8}, "Fнес, Гц", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {166, 24, 70, 8}, "Напряжение, мВ", nullptr, plat::SS_CENTER},
        {DialogControl::label, plat::IDC_STATIC, {246, 24, 60, 8}, "Частота,Гц", nullptr, plat::SS_CENTER},
        {DialogControl::check, 1244, {14, 39, 70, 10}, "Гнезда 3-4"},
        {DialogControl::edit, ids.Cell(0), {96, 38, 60, 12}, ""},
        {DialogControl::edit, ids.Cell(2), {171, 38, 60, 12}, "", nullptr, kResult},
        {DialogControl::edit, ids.Cell(4), {246, 38, 60, 12}, "", nullptr, kResult},
        {DialogControl::check, 1245, {14, 57, 70, 10}, "Гнезда 6-7"},
        {DialogControl::edit, ids.Cell(1), {96, 56, 60, 12}, ""},
        {DialogControl::edit, ids.Cell(3), {171, 56, 60, 12}, "", nullptr, kResult},
        {DialogControl::edit, ids.Cell(5), {246, 56, 60, 12}, "", nullptr, kResult},
        {DialogControl::group, plat::IDC_STATIC, {14, 84, 200, 34}, "Измерено ВЧ вольтметром"},
        {DialogControl::edit, ids.Cell(6), {22, 98, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {82, 100, 14, 8}, "мВ"},
        {DialogControl::edit, ids.Cell(7), {118, 98, 56, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {178, 100, 14, 8}, "Гц"},
        {DialogControl::label, plat::IDC_STATIC, {14, 130, 200, 8}, "Время прогрева термостата 10 минут"},
        {DialogControl::button, ids.nStartStop, {14, 236, 50, 14}, "Старт"},
        {DialogControl::label, ids.nSpin, {70, 239, 16, 8}, ""},
        {DialogControl::button, 1166, {96, 236, 50, 14}, "Дальше", nullptr, plat::WS_DISABLED},
    }};
    return d;
}

}  // namespace

CPageProv152::CPageProv152(CHostConnection* host) : CCarrierFrequencyPage(IDD, CCarrierFrequencyRule{}, PageRule(), host)
{
    setWindowTitle(QString::fromStdString(plat::LoadString(145)));
}

void CPageProv152::BuildTemplate() { plat::BuildDialogTemplate(*this, CarrierDialog()); }

}  // namespace fentrasp
