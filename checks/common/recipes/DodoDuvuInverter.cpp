// The inverter's grid: its rows, norms, states and supplies.
#include "DodoDuvuInverter.h"

#include "ZemilMessages.h"

// Gives the grid page and its dialog the inverter's tables: the sub-steps with their norms, the
// supply blocks, and the labels. Rows 0 and 1 stay with the rule's default typed rows, and the
// three sub-steps fill rows 2 to 6. The row numbers here must keep the order of the labels in
// InverterGridLayout. The probe texts are held as pointers, so they must outlive the rule.
CCharacteristicGridRule InverterGridRule(const CInverterProbes& probes)
{
    using Value = CGridRowReading::Value;
    CCharacteristicGridRule rule;
    rule.columnStates = {"DODO - выключить, DUVU - выключить", "DODO - включить, DUVU - выключить",
                         "DODO - включить, DUVU - включить"};
    rule.subSteps = {
        {probes.output,
         {{2, Value::voltage, "%0.1f", std::nullopt}, {3, Value::current, "%0.3f", std::nullopt}}, 4, true, true, false},
        {probes.oscillator,
         {{4, Value::voltage, "%0.2f", std::pair{6.0, 12.0}}, {5, Value::frequency, "%0.1f", std::pair{47.0, 53.0}}},
         3, true, false, true},
        {probes.stabiliser, {{6, Value::voltage, "%0.2f", std::pair{10.0, 13.0}}}, 3, true, false, false,
         probes.nStabiliserRestart},
    };
    rule.meterSetup = {{CMD_SET_RANGE_U, 4},    {CMD_SET_RANGE_I, 2}, {CMD_ON, PART_VOLTMETER},
                       {CMD_ON, PART_AMMETER}, {CMD_ON, PART_FREQ_U}, {CMD_RESTART_FREQ, 0}};
    return rule;
}

CGridBlock InverterSupplyBlock(int supply, int box)
{
    static const char* const kPrompts[] = {"Установите напряжение 0,8Uпит=176В", "Установите напряжение Uпит=220В",
                                           "Установите напряжение 1,1Uпит=242В"};
    // The supply is an unchecked index and must be 0, 1 or 2; 2 gives first column 6, so the block
    // holds columns 6 to 8.
    return {box, 3 * supply, kPrompts[supply]};
}

CGridDialogLayout InverterGridLayout(const char* frequencyNorm)
{
    CGridDialogLayout layout;
    layout.rows = {"Uпит, В", "Iвх, А", "Uвых, В", "Iнагр, А", "Uзг, В", "fзг, Гц", "Uстаб, В"};
    layout.norms = {"", "", "", "", "6-12 В", frequencyNorm, "10-13 В"};
    // Three states over nine columns repeat once for each supply.
    layout.states = {"выкл.", "DODO", "все"};
    return layout;
}
