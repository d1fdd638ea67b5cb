// Starting the desktop calculator.
#include "Calculator.h"

#include "platform/process.h"
#include "platform/profile.h"
#include "platform/ui.h"

// A configured path is returned without a check, so a wrong one fails at the start and is named in
// the message. Otherwise the first executable in the list wins, and an empty string means none was
// found.
std::string CalculatorPath()
{
    const std::string configured = plat::GetProfileString("Settings", "Calculator");
    if (!configured.empty())
        return configured;
    for (const char* path : {"/usr/bin/gnome-calculator", "/usr/bin/kcalc", "/usr/bin/galculator",
                             "/usr/bin/mate-calc", "/usr/bin/qalculate-gtk", "/usr/bin/xcalc"})
        if (plat::IsExecutableFile(path))
            return path;
    return {};
}

bool StartCalculator()
{
    plat::Process calculator;
    return calculator.Start(CalculatorPath());  // closing the object leaves it running
}

void OnCalculator()
{
    if (StartCalculator())
        return;
    // Looked up again only to choose the message: an empty path means no calculator was found, any
    // other that it did not start.
    const std::string path = CalculatorPath();
    plat::AfxMessageBox(path.empty() ? std::string("Не найдена программа калькулятора")
                                     : "Не удалось запустить программу калькулятора " + path,
                        plat::MB_OK | plat::MB_ICONWARNING);
}
