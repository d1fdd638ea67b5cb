// The eight instrument windows of a check program's main frame: opened and closed by their
// tool-bar commands and the check pages' CMD_OPEN_WINDOW, all closed before a check sheet runs
// and when the program ends, told the host's instrument state on each set-up notification, and
// asked whether any instrument still works before the program may close.
#pragma once

#include "InstrumentSlot.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class CHostConnection;

class CInstrumentWindows {
public:
    // The text the DC source's command, tip and window carry on the DC variant of the instrument.
    static constexpr unsigned IDS_DC_VARIANT = 32781;

    // The frame's announcement CMD_INSTRUMENT_OPENED to the host.
    using Announce = std::function<void()>;

    CInstrumentWindows(plat::Window& frame, CHostConnection& host, Announce announce);
    ~CInstrumentWindows();

    // The folder the plug-ins are loaded from: the program's own unless set.
    void SetFolder(std::string folder) { m_strFolder = std::move(folder); }
    // Whether opening tells the host before the DC caption and before every creation.
    void SetAnnounceFirst(bool first) { m_bAnnounceFirst = first; }

    // On<Kind>: closes the window when it is open, else opens it.
    void Toggle(InstrumentKind kind);
    // Close<Kind>: false when it was not open.
    bool Close(InstrumentKind kind) { return Slot(kind).Close(); }
    // All eight in their closing order; the last one's result.
    bool CloseAllInstruments();
    bool IsOpen(InstrumentKind kind) const { return Slot(kind).IsLoaded(); }
    bool IsLfMultimeterOpen() const { return IsOpen(InstrumentKind::LfMultimeter); }
    // Whether an open window reports its instrument working.
    bool IsAnyWorking() const;
    // The host's state into every window object that exists; each created window is shown it.
    void CopyHostState();

    CInstrumentSlot& Slot(InstrumentKind kind) { return *m_slots[size_t(kind)]; }
    const CInstrumentSlot& Slot(InstrumentKind kind) const { return *m_slots[size_t(kind)]; }

private:
    void Open(CInstrumentSlot& slot);
    // String 32781 of the program: the DC source's caption in its variant.
    static QString DcVariantCaption();

    plat::Window& m_frame;
    CHostConnection& m_host;
    Announce m_announce;
    std::string m_strFolder;
    bool m_bAnnounceFirst = false;
    std::array<std::unique_ptr<CInstrumentSlot>, kInstrumentCount> m_slots;
};
