// Numbers keep the decimal point under a decimal-comma locale: forced by hand and when the
// Qt application starts; parsing ignores the global locale.
#include "BuildTree.h"
#include "platform/locale.h"
#include "platform/text.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Builds a numeric locale with a decimal comma, as the Russian one has, into a private folder
// (glibc finds it through $LOCPATH), so the test needs no generated locales on the machine.
bool CommaLocaleAvailable()
{
    static const bool available = [] {
        auto folder = std::filesystem::temp_directory_path() /
                      ("plat_locale_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        static struct Cleanup {
            std::filesystem::path folder;
            ~Cleanup() { std::filesystem::remove_all(folder); }
        } cleanup{folder};
        std::ofstream(folder / "comma.src") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\n"
                                               "thousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
        std::string command = "localedef -c -i " + (folder / "comma.src").string() +
                              " -f ANSI_X3.4-1968 " + (folder / "comma").string() + " >/dev/null 2>&1";
        std::system(command.c_str());  // -c: the other categories are missing on purpose
        setenv("LOCPATH", folder.c_str(), 1);
        return std::setlocale(LC_NUMERIC, "comma") != nullptr;
    }();
    return available;
}

TEST(Locale, ForcedBackToTheDecimalPoint)
{
    if (!CommaLocaleAvailable())
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    std::setlocale(LC_NUMERIC, "comma");
    ASSERT_EQ(plat::Format("%.1f", 0.5), "0,5");  // the fault being guarded against
    EXPECT_EQ(plat::StrToD("2.75"), 2.75);
    EXPECT_EQ(plat::AToF(" -1.5e3xyz"), -1500.0);
    plat::ForceCNumericLocale();
    EXPECT_EQ(plat::Format("%.1f", 0.5), "0.5");
    EXPECT_EQ(std::atof("0.25"), 0.25);
    EXPECT_EQ(QLocale().toString(1.5), "1.5");
}

// The application of a test process starts before any test: a fresh process starts one under
// the decimal-comma locale and tells what its numbers then look like.
TEST(Locale, ForcedWhenTheApplicationStarts)
{
    if (!CommaLocaleAvailable())
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    const std::string command = std::string("LC_NUMERIC=comma ") + zemiltest::InBuildTree(MESSAGE_PEER) + " locale";
    FILE* peer = ::popen(command.c_str(), "r");
    ASSERT_NE(peer, nullptr);
    char line[64] = {};
    const bool read = std::fgets(line, sizeof line, peer) != nullptr;
    ::pclose(peer);
    ASSERT_TRUE(read);
    std::string numeric, formatted;
    std::istringstream(line) >> numeric >> formatted;
    EXPECT_EQ(numeric, "C");
    EXPECT_EQ(formatted, "12.50");
}

}  // namespace
