// A second process that loads an instrument plug-in on the shared tagSetup of its caller and
// makes the window write its fields: the measuring time and, for the selective voltmeter,
// the prefilter's band limits.
// Arguments: <mapping name> <plug-in path> <measuring-time radio id> [<range radio id>]
#include "InstrumentLoader.h"
#include "platform/mainwnd.h"
#include "platform/shared.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdlib>

namespace {

class OwnerWindow : public plat::Window {
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    plat::FileMapping mapping;
    if (mapping.Open(argv[1], plat::ShareAccess::ReadWrite) != plat::ShareResult::Ok)
        return 3;
    plat::SharedView view = mapping.MapView(plat::ShareAccess::ReadWrite, sizeof(halvorsk::tagSetup));
    if (!view.IsValid())
        return 4;
    instr::CInstrumentLoader loader;
    if (!loader.Load(argv[2]))
        return 5;
    OwnerWindow owner;
    owner.Create("InstrumentPeer", "peer");
    plat::AfxSetMainWnd(owner.GetSafeHwnd());
    halvorsk::tagVirtualPribor pribor;
    halvorsk::tagSELV_W selv;
    halvorsk::tagMSEC_W msec;
    instr::CInstrumentWnd* wnd =
        loader.constructorWnd(nullptr, view.As<halvorsk::tagSetup>(), &pribor, &selv, &msec);
    if (!loader.create(wnd))
        return 6;
    wnd->Item<QAbstractButton>(std::atoi(argv[3]))->click();
    if (argc > 4) {
        wnd->SendCommand(32771);  // the voltmeter on, then a range that wants the prefilter
        wnd->Item<QAbstractButton>(std::atoi(argv[4]))->click();
    }
    // The window stays as it is: destroying it would put the band limits back.
    _Exit(0);
}
