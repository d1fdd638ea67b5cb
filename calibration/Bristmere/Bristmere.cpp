// Bristmere's data of the master-oscillator calibration: the LF generator at 24 kHz and 5 V
// with its power option off.
#include "Bristmere.h"

#include "ClockAdjustment.h"
#include "ClockCalibrationRun.h"
#include "CommandValue.h"
#include "ReferenceSchemes.h"
#include "ZemilMessages.h"

namespace bristmere {

namespace {

// Describes one clock calibration as data and leaves its execution to the shared frame. RunWizard
// fills a form with captions, the wiring picture, generator commands and adjustment settings, then
// passes it to RunClockCalibration with the host. The number 1115 must match the string registered
// in the module's resources, because the adjustment finds its tip by that id.
constexpr unsigned IDS_COEF_TIP = 1115;
constexpr double kNominal = 24000.0;  // Hz

}  // namespace

void CBristmere::RunWizard()
{
    const halvorsk::tagSetup& setup = *Host().App().m_pSetup;
    calibframe::ClockCalibrationForm form{
        "Настройка параметров калибровки задающего генератора генератора НЧ, Шаг %d из ...",
        "Калибровка задающего генератора генератора НЧ",
        calibframe::OutputToReferenceScheme(setup.m_bNewHF25 ? "ЗЕМИЛ-ВЧ25\nгенератор НЧ" : "ЗЕМИЛ-ВЧ\nгенератор НЧ",
                                            "выход", "Образцовый\nчастотомер\n(класс не хуже 0.0001)",
                                            "Выход НЧ генератора подключается ко входу образцового частотомера"),
        kNominal,
        "%10.1f",
        {{UM_LFGEN, CMD_SWITCH_OPTION, CMD_OFF}, {UM_LFGEN, CMD_ON, -1}},
        {{UM_LFGEN, CMD_SET_FREQ_LF, int(FrequencyParam(kNominal))}, {UM_LFGEN, CMD_SET_LEVEL_LF, int(LevelParam(5.0))}},
        {{UM_LFGEN, CMD_OFF, CMD_OFF}},
        100,
        2,
        {2},
        UM_LFGEN,
        calibframe::GeneratorFrequencyAdjustment("на выходе НЧ генератора напряжение равно 5В", setup, 0.5, 1.5,
                                                 IDS_COEF_TIP)};
    // kNominal serves both the form and the frequency command, so the two cannot drift apart;
    // 24000 Hz goes out as 2400000 and 5 V as 5000.
    calibframe::RunClockCalibration(Host(), form);
}

}  // namespace bristmere
