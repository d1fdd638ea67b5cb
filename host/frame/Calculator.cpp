// Starting the desktop calculator.
#include "Calculator.h"

#include "platform/process.h"
#include "platform/profile.h"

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
