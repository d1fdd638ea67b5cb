// A second process that opens an instrument window on the shared tagSetup of its caller and
// makes the window write its fields: the measuring time and, for the selective voltmeter,
// the prefilter's band limits.
// Arguments: <mapping name> <plug-in folder> <plug-in file> <measuring-time radio id> [<range radio id>]
#include "InstrumentSlot.h"
#include "platform/mainwnd.h"
#include "platform/shared.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdlib>
#include <cstring>

namespace {

class OwnerWindow : public plat::Window {
};

const CInstrumentInfo* InfoOfFile(const char* file)
{
    for (const CInstrumentInfo& info : InstrumentTable())
        if (std::strcmp(info.file, file) == 0)
            return &info;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    plat::FileMapping mapping;
    if (mapping.Open(argv[1], plat::ShareAccess::ReadWrite) != plat::ShareResult::Ok)
        return 3;
    plat::SharedView view = mapping.MapView(plat::ShareAccess::ReadWrite, sizeof(halvorsk::tagSetup));
    const CInstrumentInfo* info = InfoOfFile(argv[3]);
    if (!view.IsValid() || !info)
        return 4;
    CInstrumentSlot slot(*info);
    if (!slot.LoadLibrary(argv[2]))
        return 5;
    OwnerWindow owner;
    owner.Create("InstrumentPeer", "peer");
    plat::AfxSetMainWnd(owner.GetSafeHwnd());
    halvorsk::tagVirtualPribor pribor;
    halvorsk::tagSELV_W selv;
    halvorsk::tagMSEC_W msec;
    instr::CInstrumentWnd* wnd = slot.Construct(nullptr, view.As<halvorsk::tagSetup>(), &pribor, &selv, &msec);
    if (!wnd || !slot.Create())
        return 6;
    wnd->Item<QAbstractButton>(std::atoi(argv[4]))->click();
    if (argc > 5) {
        wnd->SendCommand(32771);  // the voltmeter on, then a range that wants the prefilter
        wnd->Item<QAbstractButton>(std::atoi(argv[5]))->click();
    }
    // The window stays as it is: destroying it would put the band limits back.
    _Exit(0);
}
