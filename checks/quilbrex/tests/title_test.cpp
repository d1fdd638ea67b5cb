// Quilbrex's window title: the device number alone tells a connected instrument, a recent file
// that is gone is "Без названия", and the tree's demo background goes with the demo title.
#include "QuilbrexTestKit.h"

#include "LeftView.h"
#include "QuilbrexProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class QuilbrexTitle : public QuilbrexAppTest {};

// The shared application with a profile of the test's own.
class CProfileApp : public CCheckApp {
public:
    CProfileApp(const CCheckProfile& profile, halvorsk::tagVirtualPribor& pribor) : CCheckApp(profile)
    {
        UseProfileKey();
        m_pVirtualPribor = &pribor;
        m_pDocument = CreateDocument();
    }

protected:
    std::unique_ptr<CCheckDoc> CreateDocument() override { return std::make_unique<CCheckDoc>(*this); }
};

TEST_F(QuilbrexTitle, FromTheDeviceNumberAndTheRecentFile)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    std::string path = File("a.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    const struct {
        int device;
        int stateBits;
        bool deleted;
        const char* title;
        bool background;
    } cases[] = {
        {5, 0xFFFF, false, "Земил ВЧ проверка и настройка (прибор-5, протокол -a.Quilbrex)", false},
        {5, 0, false, "Земил ВЧ проверка и настройка (прибор-5, протокол -a.Quilbrex)", false},
        {0, 0xFFFF, false, "Земил ВЧ проверка и настройка - Демо режим (протокол -a.Quilbrex)", true},
        {5, 0, true, "Земил ВЧ проверка и настройка (прибор-5, протокол -Без названия)", false},
        {0, 0, true, "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)", true},
    };
    for (const auto& c : cases) {
        Pribor().m_nDeviceNumber = c.device;
        Pribor().m_nStateBits = c.stateBits;
        if (c.deleted)
            fs::remove(path);
        App().Document()->SetTitle(" ");
        EXPECT_EQ(App().Document()->GetTitle(), c.title);
        EXPECT_EQ(frame.windowTitle().toStdString(), c.title);
        EXPECT_EQ(frame.TreeView()->HasBackground(), c.background) << "bitmap 500 behind the tree: " << c.title;
    }
    frame.DestroyWindow();
}

// A file refused for its contents leaves the protocol untitled, so that no save writes over the
// file there was: the title composed again says so.
TEST_F(QuilbrexTitle, RefusedFileLeavesTheProtocolUntitled)
{
    std::string good = File("good.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(good, plat::FALSE, 0));
    std::string bad = File("bad.Quilbrex");
    std::ofstream(bad) << "not a protocol";
    Answerer().Answer(plat::IDOK);
    EXPECT_FALSE(App().LoadProtocolFile(bad, plat::FALSE, 0));
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
}

// A program like Quilbrex whose refused file leaves the title as it was (the title is not
// composed again although the instrument came meanwhile).
TEST_F(QuilbrexTitle, RefusedFileRecomposesTheTitleOnlyWhereTheProfileSaysSo)
{
    for (bool refreshes : {true, false}) {
        CCheckProfile profile = quilbrex::QuilbrexProfile();
        profile.m_bRefusedFileRefreshesTitle = refreshes;
        CProfileApp app(profile, Pribor());
        Pribor().m_nDeviceNumber = 0;
        app.Document()->SetTitle(" ");
        Pribor().m_nDeviceNumber = 5;
        std::string bad = File("bad.Quilbrex");
        std::ofstream(bad) << "not a protocol";
        Answerer().Answer(plat::IDOK);
        EXPECT_FALSE(app.LoadProtocolFile(bad, plat::FALSE, 0));
        EXPECT_EQ(app.Document()->GetTitle(),
                  refreshes ? "Земил ВЧ проверка и настройка (прибор-5, протокол -Без названия)"
                            : "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    }
}

}  // namespace
