// The calculator command of the main frame: the desktop calculator named in the settings
// (profile "Settings", "Calculator"), or the first desktop calculator installed, started by path.
#pragma once

#include <string>

// The main frame's command.
constexpr unsigned ID_CALCULATOR = 32818;

// The calculator program to start ("" when none is configured or installed).
std::string CalculatorPath();
// Starts it and lets it run on its own; false, and nothing shown, when it cannot start.
bool StartCalculator();
// The command: starts it, or says which program could not be started (or that none was found).
void OnCalculator();
