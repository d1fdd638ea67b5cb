// Morvane's window title from the host's instrument state and the current protocol file, and
// the tree's demo background that goes with it.
#include "MorvaneAppTestKit.h"

#include "MorvaneProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The instrument's number appears only when the device is nonzero and the profile's state bit is
// set: device 0 with 0xFFFF, and device 5 with 0xFFFE, which lacks just the lowest bit, both give
// the demo title.
TEST(Title, ComposedFromDeviceStateBitAndRecentFile)
{
    const std::string existing = (std::filesystem::temp_directory_path() / "a.pvz").string();
    // The file must really exist, because a recent path found on disk is shown as its bare name
    // "a.pvz", while the one that is gone keeps its full path.
    std::ofstream(existing) << "x";
    const std::string deleted = "/x/gone/a.pvz";
    const struct {
        int device;
        unsigned bits;
        std::string recent;
        const char* title;
    } cases[] = {
        {5, 0x1, existing, "Земил ВЧ проверка и настройка (прибор-5, протокол -a.pvz)"},
        {5, 0xFFFF, "", "Земил ВЧ проверка и настройка (прибор-5, протокол -Без названия)"},
        {0, 0xFFFF, "", "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)"},
        {5, 0xFFFE, existing, "Земил ВЧ проверка и настройка - Демо режим (протокол -a.pvz)"},
        {5, 0x1, deleted, "Земил ВЧ проверка и настройка (прибор-5, протокол -/x/gone/a.pvz)"},
    };
    for (const auto& c : cases) {
        const CTitleState state{c.device, c.bits, c.recent, false};
        // A mismatch does not stop the loop, so the remaining rows still run and the temporary
        // file is removed below.
        EXPECT_EQ(CCheckDoc::ComposeTitle(state, morvane::MorvaneProfile().m_nStateBit, false), c.title);
    }
    std::filesystem::remove(existing);
}

// Both calls get the same modified state; the last argument alone decides whether "*" follows the
// protocol's name.
TEST(Title, ModifiedMarkOnlyWhereTheProfileHasIt)
{
    const CTitleState modified{0, 0, "", true};
    EXPECT_EQ(CCheckDoc::ComposeTitle(modified, 1, false),
              "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия)");
    EXPECT_EQ(CCheckDoc::ComposeTitle(modified, 1, true),
              "Земил ВЧ проверка и настройка - Демо режим (протокол -Без названия*)");
}

class DocumentTitle : public CheckAppTest {};

TEST_F(DocumentTitle, FollowsTheRecordAndTheProtocolFile)
{
    // Device 5 with every bit set satisfies the instrument title, and NewProtocol changes only the
    // file part of it, back to "Без названия".
    Pribor().m_nDeviceNumber = 5;
    Pribor().m_nStateBits = 0xFFFF;
    std::string path = File("b.pvz");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-5, протокол -b.pvz)");

    App().NewProtocol();
    EXPECT_EQ(App().Document()->GetTitle(), "Земил ВЧ проверка и настройка (прибор-5, протокол -Без названия)");
}

}  // namespace
