// Template 1203 in its two forms and the two adjustments of the family.
#include "ClockAdjustment.h"

#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/ui.h"

#include <algorithm>
#include <cstdio>

namespace calibframe {

namespace clock_adjustment {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTERIMAGE;

// Describes one dialog as data for two uses: an AdjustmentVariant carries the layout, the
// coefficient's step and limits, and what happens while it is adjusted. FrequencyAdjustment fills
// in the shared part; the generator form then adds a command and its scale, while the meter form
// adds a poll and a handler for the answers. The layouts are built on first use and kept. The
// meter form's callbacks refer to the host and its settings, which must outlive the variant.
enum : int { IDC_FREQUENCY = 1111, IDC_READING = 1112, IDC_ATTENTION = 1113, IDC_SKIP = 1114, IDC_COEF = 1115,
             IDC_SPIN = 1116 };

constexpr char kClassLine[] = "Класс образцового прибора должен быть не хуже 0.0001,";

plat::DialogTemplate WithLowerRows(plat::DialogTemplate t)
{
    for (plat::DialogItem& item : AdjustmentLowerRows(IDC_COEF, IDC_SPIN, kClassLine))
        t.items.push_back(item);
    return t;
}

plat::DialogTemplate GeneratorTemplate()
{
    return WithLowerRows({320, 159, {
        {DialogControl::label, IDC_STATIC, {7, 7, 306, 10}, "Изменяя коэффициент подстройки, получите на входе подключенного к"},
        {DialogControl::label, IDC_STATIC, {7, 22, 100, 14}, "ЗЕМИЛу-ВЧ образцового", nullptr, SS_CENTERIMAGE},
        {DialogControl::label, IDC_STATIC, {105, 22, 90, 14}, "частотомера частоту:", nullptr, SS_CENTERIMAGE},
        {DialogControl::label, IDC_FREQUENCY, {198, 22, 115, 14}, "", nullptr, SS_CENTERIMAGE},
    }});
}

// The reading's own "Гц" follows the text, which carries its unit too.
plat::DialogTemplate MeterTemplate()
{
    return WithLowerRows({320, 159, {
        {DialogControl::label, IDC_STATIC, {7, 7, 306, 10}, "Изменяя коэффициент подстройки, получите на входе мультиметра ВЧ"},
        {DialogControl::label, IDC_STATIC, {7, 22, 40, 14}, "частоту:", nullptr, SS_CENTERIMAGE},
        {DialogControl::label, IDC_FREQUENCY, {48, 22, 115, 14}, "", nullptr, SS_CENTERIMAGE},
        {DialogControl::label, IDC_STATIC, {118, 52, 66, 14}, "Мультиметр ВЧ", nullptr, SS_CENTERIMAGE},
        {DialogControl::label, IDC_READING, {186, 52, 72, 14}, "", nullptr, SS_CENTERIMAGE},
        {DialogControl::label, IDC_STATIC, {260, 52, 20, 14}, "Гц", nullptr, SS_CENTERIMAGE},
    }});
}

AdjustmentVariant FrequencyAdjustment(const char* caption, const plat::DialogTemplate* layout,
                                      const halvorsk::tagSetup& setup, double minimum, double maximum,
                                      unsigned tooltipId)
{
    AdjustmentVariant variant{1203, caption, layout, IDC_COEF, IDC_SPIN, 0, IDC_FREQUENCY,
                              {IDC_ATTENTION, IDC_FREQUENCY}};
    // A setting of 0.01 per cent becomes a step of 0.0001 in the coefficient.
    variant.step = double(setup.m_dAux2) / 100.0;  // the settings' master-oscillator step, per cent
    // With the meter form's limits of 0.5 and 1.5, a coefficient of 1.6 goes back to the reset
    // value 1.0, not to 1.5.
    variant.minimum = minimum;
    variant.maximum = maximum;
    variant.reset = 1.0;
    variant.tooltipId = tooltipId;
    return variant;
}

}  // namespace clock_adjustment

AdjustmentVariant GeneratorFrequencyAdjustment(const char* caption, const halvorsk::tagSetup& setup, double minimum,
                                               double maximum, unsigned tooltipId)
{
    using namespace clock_adjustment;
    // Static because the variant is given the layout's address and is used after this function has
    // returned.
    static const plat::DialogTemplate layout = GeneratorTemplate();
    AdjustmentVariant variant = FrequencyAdjustment(caption, &layout, setup, minimum, maximum, tooltipId);
    variant.command = CMD_SET_FREQ_CALIBR;
    variant.scales = {100.0};
    return variant;
}

std::string MeterFrequencyText(plat::LPARAM lParam, double coefficient, double hfFreqMax)
{
    // The limit applies before the coefficient, so the text can exceed it. With an lParam of
    // 100000000 and a top of 1000000 Hz the frequency is 1000000 Hz, under the limit of 2000000,
    // and a coefficient of 1.0001 shows 1000100.000 Гц.
    const double frequency = std::min(double(lParam) / 100.0, 2.0 * hfFreqMax);
    char text[64];
    std::snprintf(text, sizeof text, "%10.3f Гц", frequency * coefficient);
    return text;
}

AdjustmentVariant MeterFrequencyAdjustment(const CPluginHost& host, unsigned tooltipId)
{
    using namespace clock_adjustment;
    static const plat::DialogTemplate layout = MeterTemplate();
    const halvorsk::tagSetup& setup = *host.App().m_pSetup;
    AdjustmentVariant variant = FrequencyAdjustment("на выходе ВЧ генератора напряжение равно 10В", &layout, setup,
                                                    0.5, 1.5, tooltipId);
    variant.readingMs = plat::UINT(halvorsk::GetTime(setup.m_nTizm[2]));
    variant.reading = [&host](CDlgOutputAdjustment& dialog) {
        // Without a frame window there is nothing to poll through, and the reading is not asked
        // for.
        if (host.FrameWindow())
            host.ToFrame().HfMult(CMD_POLL, int(dialog.GetSafeHwnd()));
    };
    variant.message = [&setup](CDlgOutputAdjustment& dialog, plat::UINT message, plat::WPARAM wParam,
                               plat::LPARAM lParam) {
        if (message != UM_HFMULT_UPDATE)
            return false;
        // Other codes of this message are taken too but leave the text alone. The coefficient is
        // read from the dialog at each answer, so a spin click shows in the reading from the next
        // answer on.
        if (wParam == CMD_NEW_F_U || wParam == CMD_REMOTE_F)
            dialog.SetDlgItemText(IDC_READING, QString::fromStdString(
                                                   MeterFrequencyText(lParam, dialog.m_dCoef, setup.m_dHFreqMax)));
        return true;
    };
    return variant;
}

}  // namespace calibframe
