/*
 * Puts the emulator behind a COM name. The pseudo-terminal is opened first, because the name is
 * bound to its slave path, and serving begins once the link settings hold the name.
 */
#include "EmulatorOnCom.h"

#include "common/link/LinkSettings.h"
#include "platform/serial.h"

EmulatorOnCom::~EmulatorOnCom()
{
    Stop();
    if (!m_com.empty())
        plat::RemoveComAlias(m_com);
}

bool EmulatorOnCom::StartOn(const std::string& com, const CModelVariant& variant)
{
    Model().SetVariant(variant);
    if (!OpenPty(CEmulator::block) || !plat::SetComAlias(com, SlavePath()))
        return false;
    // Kept only after the name was registered, so the destructor removes no name that was not set.
    m_com = com;
    CLinkSettings::SetPortName(com);
    Start();
    return CLinkSettings::PortName() == com;
}

size_t EmulatorOnCom::CountCommands(uint8_t code)
{
    size_t count = 0;
    for (const auto& [logged, payload] : Model().Log())
        count += logged == code;
    return count;
}
