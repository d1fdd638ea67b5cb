// The protocol file both DODO-DUVU check programs, transmitter and receiver, write: the step
// file under the program's signature, and the older form's 25 blocks of strings, each read into
// its step, the later of two blocks into one step winning.
#pragma once

#include "StepProtocolCodec.h"

#include <string>

CStepFileForm DodoDuvuStepForm(std::string signature);
