// The timed box on the platform's timed message box; the seconds shown are those left of the
// time-out, as whole seconds.
#include "TimedMessageBox.h"

#include "platform/text.h"
#include "platform/ui.h"

namespace halvorsk {

unsigned TimedMessageBox(unsigned type, const std::string& text, const std::string& caption,
                         uint32_t timeoutMs, unsigned buttonId, const std::string& countdown,
                         QWidget* parent, int* answered)
{
    auto withCountdown = [&](uint32_t secondsLeft) {
        return countdown.empty() ? text : text + plat::Format(countdown.c_str(), static_cast<unsigned long>(secondsLeft));
    };
    bool timedOut = false;
    int result = plat::MessageBoxTimeout(parent, text, caption, type, timeoutMs, int(buttonId),
                                         withCountdown, &timedOut);
    if (answered)
        *answered = timedOut ? 0 : 1;
    return unsigned(result);
}

}  // namespace halvorsk
