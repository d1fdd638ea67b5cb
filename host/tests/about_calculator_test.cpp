// The About box's texts, and the calculator started by the path the settings give.
#include "dialogs/AboutDlg.h"
#include "frame/Calculator.h"

#include "platform/profile.h"
#include "platform/text.h"
#include "platform/ui.h"

#include "HostTestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <fstream>
#include <tuple>
#include <unistd.h>

namespace {

// Checks the texts of the About box and the start of the calculator program. The About tests begin
// with the record built here, that of an instrument with its link on and its passport filled in.
// They change a few fields, call Fill again on the same dialog and read the texts back by control
// number, so each Fill must replace what the one before it left. The calculator test writes a
// program path to the settings, then starts it directly and through the menu handler.
CAboutInfo Flashed()
{
    CAboutInfo info;
    info.m_bLinkOn = 1;
    info.m_nFirmware[0] = 2009, info.m_nFirmware[1] = 11, info.m_nFirmware[2] = 3;
    info.m_nDeviceNumber = 512;
    info.m_nFlashOptions2 = 1u << 6 | 1u << 4;  // bits 7 and 5
    info.m_nPassportDay = 31, info.m_nPassportMonth = 12, info.m_nPassportYear = 2009;
    info.m_dLGenUMax = 5.0, info.m_dHGenUMax = 20.0;
    info.m_bHMultOption = 1;
    return info;
}

TEST(AboutDlg, TextsOfAFlashedInstrument)
{
    CAboutDlg dialog;
    CAboutInfo info = Flashed();
    // No file exists at this path, so the version line ends in the fixed 2004 and not in a date
    // that changes with each build.
    info.m_strProgramFile = "/nonexistent/hollcarn";
    dialog.Fill(info);
    EXPECT_EQ(dialog.Text(1029), "Версия программы Земил ВЧ 4.6.015(117) от 2004");
    EXPECT_EQ(dialog.Text(1031), "Версия программы MK Земил ВЧ от 3.11.2009");
    EXPECT_EQ(dialog.Text(1035), "512");
    EXPECT_EQ(dialog.Text(1037), "31.12.2009");
    EXPECT_EQ(dialog.Text(1038), "20.0 В (двухчастотный)");
    EXPECT_EQ(dialog.Text(1039), "100 кОм");
    EXPECT_EQ(dialog.Text(1040), "5.0 В");
    EXPECT_EQ(dialog.Text(1041), "синхронизация с сетью");
    EXPECT_EQ(dialog.Text(1049), " ");

    // Day 0 with month 0, month 13, day 32 and year 0: one field out of range is enough to make
    // the whole passport date count as not written.
    for (auto [day, month, year] : {std::tuple{0, 0, 2010}, {15, 13, 2010}, {32, 1, 2010}, {1, 1, 0}}) {
        info.m_nPassportDay = day, info.m_nPassportMonth = month, info.m_nPassportYear = year;
        dialog.Fill(info);
        EXPECT_EQ(dialog.Text(1037), "не записана") << day << "." << month << "." << year;
    }
}

TEST(AboutDlg, NoInstrumentTexts)
{
    CAboutDlg dialog;
    CAboutInfo info = Flashed();
    info.m_nDeviceNumber = 0;  // link on, passport without a number
    dialog.Fill(info);
    EXPECT_EQ(dialog.Text(1031), "Версия программы MK Земил ВЧ от 3.11.2009");
    for (int id : {1037, 1038, 1039, 1040, 1041, 1049})
        EXPECT_EQ(dialog.Text(id), "нет данных - прибор не прошит") << id;

    // The link state outranks the device number, which is still 0 here: the same fields now give
    // the switched-off text instead of the not-flashed one.
    info.m_bLinkOn = 0;
    dialog.Fill(info);
    EXPECT_EQ(dialog.Text(1031), "Версия программы MK Земил ВЧ нет данных (прибор выключен)");
    EXPECT_EQ(dialog.Text(1035), "0");
    for (int id : {1037, 1038, 1039, 1040, 1041, 1049})
        EXPECT_EQ(dialog.Text(id), "нет данных - прибор выключен") << id;

    // The build date is the program file's day.
    const std::string file = std::filesystem::temp_directory_path() / ("about-" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    // The expected day is taken in UTC, so BuildDate must count in UTC too, or the two differ near
    // midnight in other time zones.
    gmtime_r(&now, &day);
    char expected[16];
    std::strftime(expected, sizeof expected, "%d.%m.%Y", &day);
    EXPECT_EQ(CAboutDlg::BuildDate(file), expected);
    std::filesystem::remove(file);
}

TEST(Calculator, StartsTheProgramOfTheSettingsAndSaysWhichItCouldNotStart)
{
    char folder[] = "/tmp/zemil-calc-XXXXXX";
    ASSERT_TRUE(::mkdtemp(folder));
    ::setenv("ZEMIL_REGISTRY_DIR", folder, 1);
    const std::string marker = std::string(folder) + "/started";
    const std::string script = std::string(folder) + "/calc";
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is run.
    std::ofstream(script) << "#!/bin/sh\ntouch " << marker << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    plat::WriteProfileString("Settings", "Calculator", script.c_str());
    EXPECT_EQ(CalculatorPath(), script);
    ASSERT_TRUE(StartCalculator());
    // StartCalculator does not wait for the script, so the marker is polled for up to 200 × 10 ms
    // = 2 s.
    for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i)
        ::usleep(10000);
    EXPECT_TRUE(std::filesystem::exists(marker));

    plat::WriteProfileString("Settings", "Calculator", (std::string(folder) + "/none").c_str());
    EXPECT_FALSE(StartCalculator());
    // The answerer must be in place before OnCalculator opens its message box.
    plat::TestAnswerer answerer({plat::IDOK});
    OnCalculator();
    EXPECT_EQ(answerer.Texts(),
              std::vector<std::string>{"Не удалось запустить программу калькулятора " + std::string(folder) + "/none"});
    ::unsetenv("ZEMIL_REGISTRY_DIR");
    std::filesystem::remove_all(folder);
}

}  // namespace
