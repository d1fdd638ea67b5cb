// The И6 inverter of the DODO-DUVU sets as both their programs check it on the characteristics
// grid: nine columns (176, 220 and 242 V, each with DODO and DUVU off, DODO on and both on) of
// seven rows, the supply and the input current typed, then read by the LF multimeter the output
// voltage and the load current on "~220 В", the oscillator's voltage and frequency on "ВЫХ ЗГ"
// and the stabiliser on "ВЫХ", the last three against their norms. A program passes where it
// tells the operator to hold the probes, and its walk and controls.
#pragma once

#include "CharacteristicGridDialog.h"
#include "CharacteristicGridPage.h"

struct CInverterProbes {
    const char* output;
    const char* oscillator;
    const char* stabiliser;
    // The stabiliser's voltage counted as an alternating (0) or a direct (1) one.
    int nStabiliserRestart = 0;
};

// The grid's rows, states, sub-steps and the LF multimeter's set-up.
CCharacteristicGridRule InverterGridRule(const CInverterProbes& probes);
// The block of the supply (0: 176 V, 1: 220 V, 2: 242 V) taken into the walk by `box`.
CGridBlock InverterSupplyBlock(int supply, int box);
// The grid's labels, norms and states, the oscillator's frequency norm as the dialog writes it.
CGridDialogLayout InverterGridLayout(const char* frequencyNorm);
