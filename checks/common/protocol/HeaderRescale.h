// The protocol header's two frequencies (cells 9 and 8 of array 0) as kilohertz: a value that
// can only have been typed in hertz, being above the instrument's upper HF bound in kHz, is
// divided by 1000. Run after a load and after the header check.
#pragma once

class ProtocolData;

void RescaleHeaderFrequencies(ProtocolData& table, double hFreqMaxHz);
