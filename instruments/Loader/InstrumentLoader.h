// The loader of instrument window plug-ins, as the check programs bind them: the library by
// absolute path (by default from the program's own folder, never the search path) and its
// five C entry points by name.
#pragma once

#include "InstrumentWnd.h"
#include "platform/plugin.h"

#include <string>

namespace instr {

class CInstrumentLoader {
public:
    using ConstructorWnd = CInstrumentWnd* (*)(plat::Window*, halvorsk::tagSetup*, halvorsk::tagVirtualPribor*,
                                               halvorsk::tagSELV_W*, halvorsk::tagMSEC_W*);
    using Constructor = CInstrumentWnd* (*)();
    using CreateFn = int (*)(CInstrumentWnd*);
    using Action = void (*)(CInstrumentWnd*);

    // The library at the absolute `path`: true when it loaded with all five entry points.
    bool Load(const std::string& path);
    // The plug-in `name` ("glassvorn") of the program's own folder.
    bool LoadFromProgramFolder(const std::string& name);

    plat::Plugin plugin;
    ConstructorWnd constructorWnd = nullptr;
    Constructor constructor = nullptr;
    CreateFn create = nullptr;
    Action destroyWindow = nullptr;
    Action destructor = nullptr;
};

}  // namespace instr
