// The instrument plug-ins loaded as a check program loads them: by absolute path from one
// folder, the four entry points bound by name; what each window posts with a null frame; the
// plug-in gone from the process once its slot closed; and a window in a second process writing
// the shared tagSetup.
#include "BuildTree.h"
#include "InstrumentSlot.h"

#include "MappedFiles.h"
#include "instruments/Skeleton/tests/InstrumentTestKit.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/mainwnd.h"
#include "platform/resources.h"
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <unistd.h>

namespace {

using instrtest::Posted;

class InstrumentSlotTest : public ::testing::Test {
protected:
    void TearDown() override { plat::AfxSetMainWnd(0); }

    instrtest::Records m_rec;
    instrtest::TestFrame m_main;  // the application's main window
};

TEST_F(InstrumentSlotTest, LoadsFromItsFolderByAbsolutePathOnly)
{
    CInstrumentSlot slot(InstrumentInfo(InstrumentKind::SelectiveVoltmeter));
    EXPECT_EQ(slot.PluginPath("/opt/zemil/"), "/opt/zemil/libglassvorn.so");
    EXPECT_FALSE(slot.LoadLibrary(""));
    EXPECT_NE(slot.Error().find("absolute"), std::string::npos) << slot.Error();
    // The test program's folder holds no plug-in: the one on its library path is not taken.
    EXPECT_FALSE(slot.LoadLibrary(plat::ProgramFolder()));
    EXPECT_NE(slot.Error().find(plat::ProgramFolder() + "libglassvorn.so"), std::string::npos) << slot.Error();
    EXPECT_FALSE(slot.Close()) << "nothing was loaded";
    EXPECT_TRUE(slot.LoadLibrary(zemiltest::BinFolder()));
    EXPECT_TRUE(slot.Close());
}

TEST_F(InstrumentSlotTest, EveryWindowRunsWithANullFrameAndItsPluginLeavesWithIt)
{
    plat::AfxSetMainWnd(m_main.GetSafeHwnd());
    for (const CInstrumentInfo& info : InstrumentTable()) {
        SCOPED_TRACE(info.file);
        CInstrumentSlot slot(info);
        const std::string file = "lib" + plat::ModuleName(info.file) + ".so";
        ASSERT_TRUE(slot.LoadLibrary(zemiltest::BinFolder()));
        EXPECT_TRUE(IsMapped(file));
        instr::CInstrumentWnd* wnd = slot.Construct(nullptr, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec);
        ASSERT_NE(wnd, nullptr);
        EXPECT_FALSE(slot.IsCreated());
        ASSERT_EQ(slot.Create(), 1);
        EXPECT_TRUE(wnd->isVisible());
        wnd->SendCommand(32771);
        wnd->SendMessage(wnd->Class().updateMessage, CMD_NEW_U, 1234);  // still shows readings
        EXPECT_TRUE(slot.Close());
        EXPECT_EQ(slot.Window(), nullptr);
        EXPECT_FALSE(IsMapped(file));
        // Only the selective voltmeter posts to the application's window without a frame.
        const std::vector<Posted> posted = m_main.Take();
        EXPECT_EQ(!posted.empty(), info.kind == InstrumentKind::SelectiveVoltmeter);
        for (const Posted& p : posted)
            EXPECT_EQ(p.message, UM_SELV);
    }
}

TEST_F(InstrumentSlotTest, AWindowWithoutRecordsIsNotCreated)
{
    using Constructor = instr::CInstrumentWnd* (*)();
    using CreateFn = int (*)(instr::CInstrumentWnd*);
    using Action = void (*)(instr::CInstrumentWnd*);
    for (const CInstrumentInfo& info : InstrumentTable()) {
        SCOPED_TRACE(info.file);
        plat::Plugin plugin;
        ASSERT_TRUE(plugin.Load(CInstrumentSlot(info).PluginPath(zemiltest::BinFolder())));
        instr::CInstrumentWnd* wnd = plugin.Function<Constructor>("CONSTRUCTOR")();
        EXPECT_EQ(plugin.Function<CreateFn>("CREATE")(wnd), 0);
        plugin.Function<Action>("DESTROYWINDOW")(wnd);
        plugin.Function<Action>("DESTRUCTOR")(wnd);
    }
}

TEST_F(InstrumentSlotTest, ASecondProcessWritesTheSharedSetup)
{
    const std::string name = "zemil-slot-setup-" + std::to_string(getpid());
    plat::FileMapping mapping;
    ASSERT_EQ(mapping.Create(name, sizeof(halvorsk::tagSetup)), plat::ShareResult::Ok);
    plat::SharedView view = mapping.MapView(plat::ShareAccess::ReadWrite);
    auto* setup = new (view.Data()) halvorsk::tagSetup;
    setup->m_bNewHF25 = 1;
    setup->m_bAnadigma = 1;
    setup->m_dSelVFreqMin = 100.0;
    setup->m_dSelVFreqMax = 1000000.0;

    const auto run = [&](const char* plugin, QStringList extra) {
        QStringList args{QString::fromStdString(name), QString::fromStdString(zemiltest::BinFolder()), plugin};
        args += extra;
        return QProcess::execute(QString::fromStdString(zemiltest::InBuildTree(PEER_PATH)), args);
    };
    ASSERT_EQ(run("Irsellane.dll", {"1138"}), 0);
    EXPECT_EQ(setup->m_nTizm[2], halvorsk::GetkoefMetrLimit(1));
    ASSERT_EQ(run("Glassvorn.dll", {"1140", "1108"}), 0);
    EXPECT_EQ(setup->m_nTizm[3], halvorsk::GetkoefMetrLimit(3));
    EXPECT_DOUBLE_EQ(setup->m_dSelVFreqMin, 24000.0);
    EXPECT_DOUBLE_EQ(setup->m_dSelVFreqMax, 630000.0);
}

}  // namespace
