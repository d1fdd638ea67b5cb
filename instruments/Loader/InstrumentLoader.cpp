// Binding an instrument plug-in's entry points.
#include "InstrumentLoader.h"

namespace instr {

// Opens a plug-in library and binds its five entry points by name; both ways in end in Load, which
// succeeds only when no entry is missing.
bool CInstrumentLoader::Load(const std::string& path)
{
    if (!plugin.Load(path))
        return false;
    constructorWnd = plugin.Function<ConstructorWnd>("CONSTRUCTORWND");
    constructor = plugin.Function<Constructor>("CONSTRUCTOR");
    create = plugin.Function<CreateFn>("CREATE");
    destroyWindow = plugin.Function<Action>("DESTROYWINDOW");
    destructor = plugin.Function<Action>("DESTRUCTOR");
    // One missing entry fails the load, though the pointers already found stay set.
    return constructorWnd && constructor && create && destroyWindow && destructor;
}

bool CInstrumentLoader::LoadFromProgramFolder(const std::string& name)
{
    return Load(plat::ProgramFolder() + "lib" + name + ".so");
}

}  // namespace instr
