// The emulated instrument on a pseudo-terminal under a COMn name, for a host to open: the
// emulator playing a model variant, the name in the COMn table and the host's link port set to
// it. The name leaves the table at its end.
#pragma once

#include "emulator/Emulator.h"

#include <cstdint>
#include <string>

class EmulatorOnCom : public CEmulator {
public:
    ~EmulatorOnCom();
    // Opens the pseudo-terminal as `com` and starts serving; false when it cannot.
    bool StartOn(const std::string& com, const CModelVariant& variant = {});
    const std::string& Com() const { return m_com; }
    // The commands of one code the instrument carried out so far.
    size_t CountCommands(uint8_t code);

private:
    std::string m_com;
};
