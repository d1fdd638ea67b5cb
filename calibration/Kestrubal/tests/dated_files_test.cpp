// The dated files of the calibrations and verifications: their names as the user finds them in
// the instrument's folder, and a verification protocol whose save is killed on the way.
#include "CalibrationLog.h"
#include "VerificationFiles.h"
#include "VerificationProtocol.h"

#include "FasterClock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <random>
#include <regex>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using kestrubal::CCalibrationLog;
using kestrubal::CVerificationProtocol;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

// Today as the names write it: "05_March_2027" and "050327".
std::pair<std::string, std::string> Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char day[16], digits[16];
    std::snprintf(day, sizeof day, "%02d_", local.tm_mday);
    std::snprintf(digits, sizeof digits, "%02d%02d%02d", local.tm_mday, local.tm_mon + 1, local.tm_year % 100);
    return {day + std::string(kMonths[local.tm_mon]) + "_" + std::to_string(local.tm_year + 1900), digits};
}

TEST(DatedFiles, NamesCarryTheDeviceAndTheDayAsTheUserFindsThem)
{
    const auto [day, digits] = Today();
    const struct {
        std::string path;
        std::string pattern;
    } cases[] = {
        {CCalibrationLog(123).Path(), ".*/auto_cfg/123/123_" + day + "_калибровка\\.txt"},
        {CCalibrationLog(123, CCalibrationLog::Work::verification).Path(), ".*/auto_cfg/123/123_" + day + "_поверка\\.txt"},
        {CCalibrationLog::CoefficientFileName(123), ".*/auto_cfg/123/123_" + day + "\\.cfg"},
        {CVerificationProtocol::ResultPath(123),
         ".*/auto_cfg/123/Протокол Поверки ЗЕМИЛ-ВЧ25 №123 от " + digits + " \\d\\d-\\d\\d\\.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(std::regex_match(c.path, std::regex(c.pattern))) << c.path;
}

// A process saving the protocol again and again is killed at a moment drawn at random: the
// protocol of the minute is then missing or a whole workbook, never a part of one.
TEST(DatedFiles, AProtocolSaveKilledWhileWritingLeavesTheOldFileOrNone)
{
    kestrubaltest::RemoveSavedProtocols(123);
    const CCalibrationLog log(123, CCalibrationLog::Work::verification);
    std::mt19937 random(20261218);
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = fork();
        if (saver == 0) {
            FasterClock clock(1000);  // the second after each save
            for (int k = 0; k < 1000; ++k) {
                CVerificationProtocol protocol(log);
                if (!protocol.Open(CVerificationProtocol::TemplatePath(), 123))
                    _exit(1);
                protocol.WritePoint(0, 0.001 * k);
                protocol.SaveAndClose(123);
            }
            _exit(0);
        }
        usleep(useconds_t(std::uniform_int_distribution<int>(5000, 120000)(random)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended before it was killed";
        for (const std::string& saved : kestrubaltest::SavedProtocols(123)) {
            const plat::ZipParts parts = kestrubaltest::PartsOfFile(saved);
            EXPECT_FALSE(kestrubaltest::PartOf(parts, "xl/worksheets/sheet4.xml").empty()) << "round " << round;
            EXPECT_FALSE(kestrubaltest::PartOf(parts, "xl/worksheets/sheet1.xml").empty()) << "round " << round;
        }
    }
    kestrubaltest::RemoveSavedProtocols(123);
}

}  // namespace
