// Xandorel's data of the master-oscillator calibration: 500 kHz (2.5 MHz on the wide-band
// model) at the generator's level bound (5 V on the wide-band model).
#include "Xandorel.h"

#include "ClockAdjustment.h"
#include "ClockCalibrationRun.h"
#include "CommandValue.h"
#include "ReferenceSchemes.h"
#include "ZemilMessages.h"

namespace xandorel {

namespace {

// Fills one form with the texts, scheme, commands and adjustment of a clock calibration and passes
// it to RunClockCalibration, which conducts it. The model flag selects the frequency, level,
// picture title and the list of numbers in the form.
constexpr unsigned IDS_COEF_TIP = 1115;

}  // namespace

void CXandorel::RunWizard()
{
    const halvorsk::tagSetup& setup = *Host().App().m_pSetup;
    const bool wide = setup.m_bNewHF25 != 0;
    const double f = wide ? 2500000.0 : 500000.0;
    const double level = wide ? 5.0 : double(setup.m_dHGenUMax);
    // The values are matched to the form's fields by position, so their order must follow its
    // declaration. The three command lists switch the generator on, set its frequency and level,
    // and switch it off.
    calibframe::ClockCalibrationForm form{
        "Настройка параметров калибровки задающего генератора генератора ВЧ, Шаг %d из ...",
        "Калибровка задающего генератора генератора ВЧ",
        calibframe::OutputToReferenceScheme(wide ? "ЗЕМИЛ-ВЧ25\nгенератор ВЧ" : "ЗЕМИЛ-ВЧ\nгенератор ВЧ", "выход",
                                            "Образцовый\nчастотомер\n(класс не хуже 0.0001)",
                                            "Выход ВЧ генератора подключается ко входу образцового частотомера"),
        f,
        "%10.1f",
        {{UM_HFGEN, CMD_ON, -1}},
        {{UM_HFGEN, CMD_SET_FREQ_HF, int(FrequencyParam(f))}, {UM_HFGEN, CMD_SET_LEVEL_HF, int(LevelParam(level))}},
        {{UM_HFGEN, CMD_OFF, CMD_OFF}},
        100,
        1,
        wide ? std::vector<int>{1, 2, 7} : std::vector<int>{1},
        UM_HFGEN,
        calibframe::GeneratorFrequencyAdjustment("на выходе ВЧ генератора напряжение равно 10В", setup, 1e-7,
                                                 999999999.0, IDS_COEF_TIP)};
    // The frequency in the form is in hertz, while the command built from it carries hundredths:
    // 2.5 MHz becomes 250000000, which still fits an int.
    calibframe::RunClockCalibration(Host(), form);
}

}  // namespace xandorel
