// Loading, driving and unloading one instrument plug-in.
#include "InstrumentSlot.h"

#include "platform/resources.h"

namespace {

using ConstructorWnd = instr::CInstrumentWnd* (*)(plat::Window*, instr::tagSetup*, instr::tagVirtualPribor*,
                                                  instr::tagSELV_W*, instr::tagMSEC_W*);
using CreateFn = int (*)(instr::CInstrumentWnd*);
using Action = void (*)(instr::CInstrumentWnd*);

}  // namespace

// The result is a plain joining of strings, so `folder` must already end with its slash.
std::string CInstrumentSlot::PluginPath(const std::string& folder) const
{
    return folder + "lib" + plat::ModuleName(m_info.file) + ".so";
}

bool CInstrumentSlot::LoadLibrary(const std::string& folder)
{
    // A plug-in that is already loaded ends the test before Load, so a repeated call leaves it and
    // its window object alone.
    return IsLoaded() || m_hModule.Load(PluginPath(folder));
}

instr::CInstrumentWnd* CInstrumentSlot::Construct(plat::Window* frame, instr::tagSetup* setup,
                                                  instr::tagVirtualPribor* pribor, instr::tagSELV_W* selv,
                                                  instr::tagMSEC_W* msec)
{
    const plat::ResourceModuleGuard resources(m_info.file);
    // Without the export m_pWindow stays null after a fresh load, and the caller gets that null.
    if (auto constructor = Export<ConstructorWnd>("CONSTRUCTORWND"))
        m_pWindow = constructor(frame, setup, pribor, selv, msec);
    return m_pWindow;
}

int CInstrumentSlot::Create()
{
    const plat::ResourceModuleGuard resources(m_info.file);
    auto create = Export<CreateFn>("CREATE");
    // The chain stops at a null window or export, so m_bCreated becomes true only after CREATE
    // itself returned non-zero.
    m_bCreated = m_pWindow && create && create(m_pWindow) != 0;
    return m_bCreated ? 1 : 0;
}

bool CInstrumentSlot::Close()
{
    if (!IsLoaded())
        return false;
    // Both exports run the plug-in's own code, so they come before Unload, the window going before
    // its object. The pointer is cleared afterwards, for the destructor calls Close again.
    if (m_pWindow) {
        const plat::ResourceModuleGuard resources(m_info.file);
        if (auto destroyWindow = Export<Action>("DESTROYWINDOW"))
            destroyWindow(m_pWindow);
        if (auto destructor = Export<Action>("DESTRUCTOR"))
            destructor(m_pWindow);
    }
    m_hModule.Unload();
    m_pWindow = nullptr;
    m_bCreated = false;
    return true;
}
