// Numbers keep the decimal point under a decimal-comma locale: forced by hand and when the
// Qt application starts; parsing ignores the global locale.
#include "platform/locale.h"
#include "platform/text.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

TEST(Locale, ForcedWhenTheApplicationStarts)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "the application of this process started before";
    if (!CommaLocaleAvailable())
        GTEST_SKIP() << "no decimal-comma locale can be built here";
    setenv("LC_NUMERIC", "comma", 1);
    static int argc = 1;
    static char name[] = "plat_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);  // sets the user's locale from the environment
    unsetenv("LC_NUMERIC");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(plat::Format("%.2f", 12.5), "12.50");
}

}  // namespace
