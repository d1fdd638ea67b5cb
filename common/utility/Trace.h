// The debug trace: lines appended to "trase.txt" in the current folder, opened and closed on
// every call so that each line is on disk when the call returns; and a debug message box.
#pragma once

namespace tessaprim {

// Appends the text as it stands (no line end is added). Always 1.
int TRASE(const char* text);
// The text, then " %d\n".
int TRASE(const char* text, int value);
// The text, then " %0.*f\n" with the given decimals.
int TRASE(const char* text, double value, int decimals);
// The text, then the pointer's value as " %X\n".
int TRASE(const char* text, const void* pointer);

void DebugAfxMessageBox(const char* text);

}  // namespace tessaprim
