// A loader of instrument window plug-ins as the check programs bind them: the library by
// absolute path and its five C entry points by name.
#pragma once

#include "InstrumentWnd.h"
#include "platform/plugin.h"

#include <string>

namespace instrtest {

struct InstrumentLoader {
    using ConstructorWnd = instr::CInstrumentWnd* (*)(plat::Window*, halvorsk::tagSetup*,
                                                      halvorsk::tagVirtualPribor*,
                                                      halvorsk::tagSELV_W*, halvorsk::tagMSEC_W*);
    using Constructor = instr::CInstrumentWnd* (*)();
    using CreateFn = int (*)(instr::CInstrumentWnd*);
    using Action = void (*)(instr::CInstrumentWnd*);

    bool Load(const std::string& path)
    {
        if (!plugin.Load(path))
            return false;
        constructorWnd = plugin.Function<ConstructorWnd>("CONSTRUCTORWND");
        constructor = plugin.Function<Constructor>("CONSTRUCTOR");
        create = plugin.Function<CreateFn>("CREATE");
        destroyWindow = plugin.Function<Action>("DESTROYWINDOW");
        destructor = plugin.Function<Action>("DESTRUCTOR");
        return constructorWnd && constructor && create && destroyWindow && destructor;
    }

    plat::Plugin plugin;
    ConstructorWnd constructorWnd = nullptr;
    Constructor constructor = nullptr;
    CreateFn create = nullptr;
    Action destroyWindow = nullptr;
    Action destructor = nullptr;
};

}  // namespace instrtest
