// Yspervin's data of the master-oscillator calibration: the HF generator at 500 kHz and 10 V
// on the HF multimeter's voltage input, whose frequency channel runs at its measuring time.
#include "Yspervin.h"

#include "ClockAdjustment.h"
#include "ClockCalibrationRun.h"
#include "CommandValue.h"
#include "MeasurementHelpers.h"
#include "SchemePicture.h"
#include "ZemilMessages.h"

namespace yspervin {

namespace {

constexpr unsigned IDS_COEF_TIP = 1115;
constexpr double kNominal = 500000.0;  // Hz

}  // namespace

void CYspervin::RunWizard()
{
    const halvorsk::tagSetup& setup = *Host().App().m_pSetup;
    const int meteringTime = setup.m_nTizm[2];
    calibframe::ClockCalibrationForm form{
        "Настройка параметров калибровки задающего генератора мультиметров и селективного вольтметра, Шаг %d из ...",
        "Калибровка задающего генератора мультиметров и селективного вольтметра",
        calibframe::WiringScheme({{"Выход ВЧ генератора", "Вход U ВЧ мультиметра"}}, setup.m_bNewHF25 != 0),
        kNominal,
        "%10.0f",
        {{UM_HFGEN, CMD_ON, -1}, {UM_HFMULT, CMD_ON, meteringTime}, {UM_HFMULT, CMD_SET_RANGE_U, 4},
         {UM_HFMULT, CMD_ON, PART_FREQ_U}},
        {{UM_HFGEN, CMD_SET_FREQ_HF, int(FrequencyParam(kNominal))}, {UM_HFGEN, CMD_SET_LEVEL_HF, int(LevelParam(10.0))}},
        {{UM_HFGEN, CMD_OFF, CMD_OFF}, {UM_HFMULT, CMD_OFF, CMD_OFF}},
        plat::UINT(halvorsk::GetTime(meteringTime)),
        7,
        {7},
        UM_HFMULT,
        calibframe::MeterFrequencyAdjustment(Host(), IDS_COEF_TIP)};
    calibframe::RunClockCalibration(Host(), form);
}

}  // namespace yspervin
