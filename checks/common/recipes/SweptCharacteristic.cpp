// The swept characteristic of the check pages.
#include "SweptCharacteristic.h"

#include "CheckPageKit.h"
#include "ZemilMessages.h"

// Walks a frequency sweep by a whole step index around a centre and sends the resulting frequency
// to the instruments through the page's kit. Start must come first, as it also clears the turned
// flag that AdvanceUpThenDown relies on.
void CSweptCharacteristic::Start(double centre, double step)
{
    m_dCentre = centre;
    m_dStep = step;
    m_nStep = 0;
    m_bDown = false;
    m_curve.Start();
}

void CSweptCharacteristic::Reverse()
{
    m_dStep = -m_dStep;
    m_nStep = 0;
}

bool CSweptCharacteristic::AdvanceUpThenDown(int reach)
{
    // With reach 3 the index climbs to 4, then Reverse puts it back to 0 and Advance makes it 1,
    // so the centre is not visited twice; the walk ends after index 4 downwards.
    if (m_nStep > reach) {
        if (m_bDown)
            return false;
        Reverse();
        m_bDown = true;
    }
    Advance();
    return true;
}

void CSweptCharacteristic::SendGeneratorOutput(CCheckPageKit& kit, double level) const
{
    kit.SendMessageToFrame(UM_HFGEN, CMD_SET_FREQ_HF, Hertz{Frequency()});
    kit.SendMessageToFrame(UM_HFGEN, CMD_SET_LEVEL_HF, Volts{level});
}

void CSweptCharacteristic::RetuneSelectiveVoltmeter(CCheckPageKit& kit) const
{
    kit.SendMessageToFrame(UM_SELV, CMD_SET_FREQ_HF, Hertz{Frequency()});
}
