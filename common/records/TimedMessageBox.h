// A message box that presses a button by itself when its time-out runs out, counting the
// seconds left down inside its text.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace halvorsk {

// Shows text with the style flags and caption; after timeoutMs the box answers buttonId.
// countdown, when not empty, is a format with one integer (the whole seconds left) appended to
// the text. *answered, when given, is 1 when the user closed the box and 0 when the time-out
// did. Returns the id of the button pressed.
unsigned TimedMessageBox(unsigned type, const std::string& text, const std::string& caption,
                         uint32_t timeoutMs, unsigned buttonId, const std::string& countdown,
                         QWidget* parent = nullptr, int* answered = nullptr);

}  // namespace halvorsk
