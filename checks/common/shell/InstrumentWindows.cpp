// Opening, closing and refreshing the instrument windows.
#include "InstrumentWindows.h"

#include "HostConnection.h"
#include "InstrumentRefresh.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "platform/ui.h"

// Keeps one slot for each entry of the instrument table and takes it through load, construction,
// creation and closing, telling the host of openings through the announce callback. Toggle decides
// by whether the plug-in is loaded, and Open does the steps in order, closing the slot again when
// one after loading fails. CopyHostState later brings the host's record into the window objects
// that exist. A kind's number is its index in the slot array, so it must stay below
// kInstrumentCount.
CInstrumentWindows::CInstrumentWindows(plat::Window& frame, CHostConnection& host, Announce announce)
    : m_frame(frame), m_host(host), m_announce(std::move(announce)), m_strFolder(plat::ProgramFolder())
{
    for (const CInstrumentInfo& info : InstrumentTable())
        m_slots[size_t(info.kind)] = std::make_unique<CInstrumentSlot>(info);
}

CInstrumentWindows::~CInstrumentWindows() { CloseAllInstruments(); }

void CInstrumentWindows::Toggle(InstrumentKind kind)
{
    CInstrumentSlot& slot = Slot(kind);
    if (slot.IsLoaded())
        slot.Close();
    else
        Open(slot);
}

// The selective voltmeter is created before the host is told, every other window after,
// unless the host is told first of all.
void CInstrumentWindows::Open(CInstrumentSlot& slot)
{
    const CInstrumentInfo& info = slot.Info();
    if (!slot.LoadLibrary(m_strFolder)) {
        plat::AfxMessageBox(plat::Format("DLL - %s не найдена", info.file), plat::MB_OK);
        return;
    }
    // Fetched before the next line makes the plug-in's resources current, since the caption
    // belongs to the program.
    const QString dcCaption = DcVariantCaption();
    const plat::ResourceModuleGuard resources(info.file);
    // The view of the host's record is read-only: a window writes that record only in the
    // host's hand-over (CopyIn, CopyBack), which a check program never runs.
    instr::CInstrumentWnd* window = slot.Construct(&m_frame, m_host.m_pSetup,
                                                   const_cast<instr::tagVirtualPribor*>(m_host.m_pVirtualPribor),
                                                   m_host.m_pSelVRequest, m_host.m_pMSecRequest);
    // Closing unloads the plug-in, so the next Toggle tries to open again instead of closing.
    if (!window) {
        slot.Close();
        return;
    }
    // With the flag set the order is announce, DC caption, create. Without it the order is
    // caption, announce, create, or caption, create, announce for the selective voltmeter.
    if (m_bAnnounceFirst)
        m_announce();
    if (info.kind == InstrumentKind::DcSource)
        SetDcVariant(*window, *m_host.m_pVirtualPribor, dcCaption);
    const bool announceAfterCreation = !m_bAnnounceFirst && info.kind == InstrumentKind::SelectiveVoltmeter;
    if (!m_bAnnounceFirst && !announceAfterCreation)
        m_announce();
    // A failed creation destroys the object here, so `window` must not be used below this line.
    if (!slot.Create())
        slot.Close();
    if (announceAfterCreation)
        m_announce();
}

bool CInstrumentWindows::CloseAllInstruments()
{
    bool closed = false;
    for (InstrumentKind kind : ClosingOrder())
        closed = Close(kind);
    return closed;
}

bool CInstrumentWindows::IsAnyWorking() const
{
    for (const auto& slot : m_slots)
        if (slot->Window() && slot->Window()->IsAnyPartOn())
            return true;
    return false;
}

void CInstrumentWindows::CopyHostState()
{
    if (!m_host.m_pVirtualPribor)
        return;
    const QString dcCaption = DcVariantCaption();
    for (const auto& slot : m_slots) {
        instr::CInstrumentWnd* window = slot->Window();
        if (!window)
            continue;
        // The leading :: picks the free function, as the plain name would find this member.
        const std::vector<CWindowUpdate> updates =
            ::CopyHostState(slot->Info().kind, *m_host.m_pVirtualPribor, *window, dcCaption);
        // A window constructed but not yet created still takes the copied fields; only its updates
        // are dropped.
        if (!slot->IsCreated())
            continue;
        for (const CWindowUpdate& update : updates) {
            if (update.form == CWindowUpdate::Form::reading)
                window->ShowReading(update.code, update.value);
            else
                window->SendMessage(update.message, update.code, 0);
        }
    }
}

QString CInstrumentWindows::DcVariantCaption()
{
    const plat::ResourceModuleGuard program("");
    return QString::fromStdString(plat::LoadString(IDS_DC_VARIANT));
}
