// One instrument window of a check program: its plug-in, loaded by absolute path from the
// program's folder (never the search path) while the window is open, the window object the
// plug-in made, and the four entry points, bound by name at each call with the plug-in's
// resources current around it.
#pragma once

#include "InstrumentKind.h"
#include "InstrumentWnd.h"
#include "platform/plugin.h"

#include <string>

class CInstrumentSlot {
public:
    explicit CInstrumentSlot(const CInstrumentInfo& info) : m_info(info) {}
    ~CInstrumentSlot() { Close(); }
    CInstrumentSlot(const CInstrumentSlot&) = delete;
    CInstrumentSlot& operator=(const CInstrumentSlot&) = delete;

    const CInstrumentInfo& Info() const { return m_info; }
    bool IsLoaded() const { return m_hModule.IsLoaded(); }
    // The window object while the slot is open (created or not yet), else null.
    instr::CInstrumentWnd* Window() const { return m_pWindow; }
    bool IsCreated() const { return m_bCreated; }

    // The plug-in's file in `folder` ("/opt/zemil/" + "libjovastrel.so").
    std::string PluginPath(const std::string& folder) const;
    // Load<Kind>Library: true when the plug-in is (now) loaded.
    bool LoadLibrary(const std::string& folder);
    const std::string& Error() const { return m_hModule.Error(); }
    // CONSTRUCTORWND with the frame and the four records.
    instr::CInstrumentWnd* Construct(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
                                     instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    // CREATE: non-zero when the window exists.
    int Create();
    // Close<Kind>: DESTROYWINDOW, DESTRUCTOR, the plug-in unloaded; false when it was not
    // loaded.
    bool Close();

private:
    template <class F>
    F Export(const char* name) const { return m_hModule.Function<F>(name); }

    const CInstrumentInfo& m_info;
    plat::Plugin m_hModule;
    instr::CInstrumentWnd* m_pWindow = nullptr;
    bool m_bCreated = false;
};
