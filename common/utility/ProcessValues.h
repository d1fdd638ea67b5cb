// Process-wide values of the library: the active document's path (kept with every backslash
// doubled), a general text buffer, and the version of the loaded circuit.
#pragma once

#include <string>

namespace tessaprim {

// Exported under its own name, as callers read it directly.
extern long m_CurentVersionCircuit;

std::string& GetActiveDocPathName();
void SetActiveDocPathName(const char* path);

std::string& GetStrBuff();
void FillStrBuff(const char* text);
void ClearStrBuff();

long GetVersionOfLoadedCircuit();
void SetVersionOfLoadedCircuit(long version);

}  // namespace tessaprim
