// The plug-ins loaded as a check program loads them: by absolute path with the five entry
// points bound by name; what each posts with a null frame; and a window in a second process
// writing the shared tagSetup.
#include "InstrumentLoader.h"

#include "../../Skeleton/tests/InstrumentTestKit.h"
#include "MeasurementHelpers.h"
#include "ZemilMessages.h"
#include "platform/mainwnd.h"
#include "platform/shared.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <unistd.h>

namespace {

using instr::CInstrumentLoader;
using instrtest::Posted;

// Checks plug-in loading end to end: the path rules, window creation with and without a frame or
// records, and writes into shared memory from another process. The fixture supplies the records
// and a main window that collects posted messages. The tests that make a window here keep one
// order: Load, construct, create, destroyWindow, destructor, all while the loader is alive. The
// last test leaves this to the peer program and reads the mapped setup afterwards.
class LoaderTest : public ::testing::Test {
protected:
    // m_main is destroyed after this, so a handle left set would outlive its window.
    void TearDown() override { plat::AfxSetMainWnd(0); }

    instrtest::Records m_rec;
    instrtest::TestFrame m_main;  // the application's main window
};

TEST_F(LoaderTest, LoadsOnlyByAbsolutePath)
{
    CInstrumentLoader loader;
    EXPECT_FALSE(loader.Load("libglassvorn.so"));
    EXPECT_NE(loader.plugin.Error().find("absolute"), std::string::npos);
    EXPECT_TRUE(loader.Load(GLASSVORN_PATH));
    // The test program's folder holds no plug-in: the one on its library path is not taken.
    CInstrumentLoader beside;
    EXPECT_FALSE(beside.LoadFromProgramFolder("glassvorn"));
    EXPECT_NE(beside.plugin.Error().find(plat::ProgramFolder() + "libglassvorn.so"), std::string::npos)
        << beside.plugin.Error();
}

TEST_F(LoaderTest, NullFramePosts)
{
    // With a null frame a window may still post to the application's main window, so one is set to
    // catch such messages.
    plat::AfxSetMainWnd(m_main.GetSafeHwnd());
    struct Case {
        const char* path;
        bool postsToOwner;
    };
    for (const Case& c : {Case{IRSELLANE_PATH, false}, Case{GLASSVORN_PATH, true},
                          Case{EMBRATHIL_PATH, false}, Case{OSTRAVANE_PATH, false},
                          Case{ABELVORN_PATH, false}, Case{JOVASTREL_PATH, false},
                          Case{CORVINEL_PATH, false}, Case{DOLVAREST_PATH, false}}) {
        SCOPED_TRACE(c.path);
        CInstrumentLoader loader;
        ASSERT_TRUE(loader.Load(c.path));
        instr::CInstrumentWnd* wnd = loader.constructorWnd(nullptr, &m_rec.setup, &m_rec.pribor,
                                                           &m_rec.selv, &m_rec.msec);
        ASSERT_EQ(loader.create(wnd), 1);
        wnd->SendCommand(32771);
        wnd->SendMessage(wnd->Class().updateMessage, CMD_NEW_U, 1234);  // still shows readings
        loader.destroyWindow(wnd);
        loader.destructor(wnd);
        // Taken after the window is gone, so messages posted while closing count too.
        const std::vector<Posted> posted = m_main.Take();
        EXPECT_EQ(!posted.empty(), c.postsToOwner);
        for (const Posted& p : posted)
            EXPECT_EQ(p.message, UM_SELV);
    }
}

TEST_F(LoaderTest, AWindowWithoutRecordsIsNotCreated)
{
    for (const char* path : {IRSELLANE_PATH, GLASSVORN_PATH, EMBRATHIL_PATH, OSTRAVANE_PATH, ABELVORN_PATH,
                             JOVASTREL_PATH, CORVINEL_PATH, DOLVAREST_PATH}) {
        CInstrumentLoader loader;
        ASSERT_TRUE(loader.Load(path));
        instr::CInstrumentWnd* wnd = loader.constructor();
        // The constructor without arguments hands over no records, so create must answer 0; the
        // window object is still released through the same two calls.
        EXPECT_EQ(loader.create(wnd), 0);
        loader.destroyWindow(wnd);
        loader.destructor(wnd);
    }
}

TEST_F(LoaderTest, ASecondProcessWritesTheSharedSetup)
{
    // The process id keeps test programs running side by side off each other's mapping.
    const std::string name = "zemil-loader-setup-" + std::to_string(getpid());
    plat::FileMapping mapping;
    ASSERT_EQ(mapping.Create(name, sizeof(halvorsk::tagSetup)), plat::ShareResult::Ok);
    plat::SharedView view = mapping.MapView(plat::ShareAccess::ReadWrite);
    // Builds the record inside the mapped memory, so the peer works on the same bytes; the pointer
    // is good only while the view exists.
    auto* setup = new (view.Data()) halvorsk::tagSetup;
    setup->m_bNewHF25 = 1;
    setup->m_bAnadigma = 1;
    setup->m_dSelVFreqMin = 100.0;
    setup->m_dSelVFreqMax = 1000000.0;

    const auto run = [&](const char* plugin, QStringList extra) {
        QStringList args{QString::fromStdString(name), plugin};
        args += extra;
        // Blocks until the peer has exited and returns its exit code, so the setup is read only
        // after the writes are done.
        return QProcess::execute(PEER_PATH, args);
    };
    ASSERT_EQ(run(IRSELLANE_PATH, {"1138"}), 0);
    EXPECT_EQ(setup->m_nTizm[2], halvorsk::GetkoefMetrLimit(1));
    // The second id makes the peer choose a range as well, which must narrow the limits set above
    // from 100..1000000 to 24000..630000.
    ASSERT_EQ(run(GLASSVORN_PATH, {"1140", "1108"}), 0);
    EXPECT_EQ(setup->m_nTizm[3], halvorsk::GetkoefMetrLimit(3));
    EXPECT_DOUBLE_EQ(setup->m_dSelVFreqMin, 24000.0);
    EXPECT_DOUBLE_EQ(setup->m_dSelVFreqMax, 630000.0);
}

}  // namespace
