// The automatic verification on the stand-in host: the points' cells, scales, masks and
// calibrator commands; the points step's groups and masks; a verification of no point (the
// protocol holds only the number and the date, the log its head and end); the reported reading
// of each point; the reply check with a silent calibrator; "Прервать" in a point; a missing
// template. The points step is pictured on its second visit.
#include "CalibrationLog.h"
#include "CalibratorProtocol.h"
#include "Kestrubal.h"
#include "KestrubalIds.h"
#include "KestrubalTestHost.h"
#include "Kestrubalstep5.h"
#include "Kestrubalstep5_2.h"
#include "VerificationFiles.h"
#include "VerificationPoint.h"
#include "VerificationProtocol.h"
#include "VerificationRun.h"

#include "platform/resources.h"
#include "platform/text.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <regex>

namespace {

using namespace kestrubal;
using kestrubaltest::CellValue;
using kestrubaltest::PartOf;

// The first test pins the point lookups and command texts by value; the others drive the dialogs
// and the run through a fixture. Each of those scripts m_test.answerer with the boxes and dialogs
// in the order they will appear, and sets the simulated device in m_test.frame. It then starts a
// step with DoModal, the run alone with Verify, or the whole wizard with Go. These calls block, so
// results are read afterwards from the step's masks, the frame's written commands and sent
// messages, the log and the saved workbook. Log and workbook are files of instrument 123, shared
// by the tests.
constexpr uint32_t kNone[4] = {0, 0, 0, 0};

TEST(VerificationTables, PointsCellsScalesMasksAndCommands)
{
    // The pairs sit at the ends of the groups, where the cell stops being a plain row offset:
    // point 6 is in D15 and point 7 jumps to D21, points 17 and 18 skip a row from D31 to D33, and
    // point 19 starts column O.
    const std::pair<int, const char*> cells[] = {{0, "D9"},   {6, "D15"},  {7, "D21"},  {17, "D31"}, {18, "D33"},
                                                 {19, "O9"},  {25, "O15"}, {26, "O22"}, {39, "O35"}};
    for (const auto& [k, cell] : cells)
        EXPECT_EQ(CVerificationProtocol::CellOfPoint(k), cell) << k;

    // Against the nominal 1.0 the deviations are 0.01, 0.02 and 0.05, so 0.95 is reported.
    EXPECT_EQ(CVerificationProtocol::ReportedReading({0.99, 1.02, 0.95}, 0.95, 1.0), 0.95);
    // Both readings are 0.02 away from the nominal; the tie goes to the earlier one, 0.98, not to
    // the second argument 1.02.
    EXPECT_EQ(CVerificationProtocol::ReportedReading({0.98, 1.02}, 1.02, 1.0), 0.98);
    // With no valid reading the second argument comes back unchanged, here the invalid mark -9999.
    EXPECT_EQ(CVerificationProtocol::ReportedReading({}, -9999.0, 1.0), -9999.0);

    // Groups count from 0 but bits count from 1: point 18 is the twelfth of group 1, so its mask
    // is 1u << 11, as in onlyPoint18 below.
    EXPECT_EQ(std::make_pair(GroupOfPoint(18), BitOfPoint(18)), std::make_pair(1, 12));
    EXPECT_EQ(std::make_pair(GroupOfPoint(26), BitOfPoint(26)), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(GroupOfPoint(0), BitOfPoint(0)), std::make_pair(0, 1));
    const uint32_t onlyPoint18[4] = {0, 1u << 11, 0, 0};
    for (int k = 0; k < kVerificationPoints; ++k)
        EXPECT_EQ(PointChosen(onlyPoint18, k), k == 18) << k;

    // A scale of 1000 goes with points shown in millivolts, as point 11 is; point 14 is shown in
    // volts.
    std::vector<int> milli;
    for (int k = 0; k < kVerificationPoints; ++k)
        if (ScaleOfPoint(k) == 1000.0)
            milli.push_back(k);
    EXPECT_EQ(milli, (std::vector<int>{0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22}));
    EXPECT_STREQ(UnitOfPoint(11), "мВ");
    EXPECT_STREQ(UnitOfPoint(14), "В");

    // The values 1, 10, 100 and 1000 are the edges at which the decimal point moves. Each edge
    // belongs to the higher range and the command keeps five digits: 10 gives V10.000, not
    // V10.0000.
    const std::pair<double, const char*> voltages[] = {{1.5, "V1.5000"},   {150, "V150.00"}, {1500, "V1500.0"},
                                                       {1, "V1.0000"},     {10, "V10.000"},  {15, "V15.000"},
                                                       {100, "V100.00"},   {1000, "V1000.0"}, {0.5, "V0.0000"}};
    for (const auto& [mv, command] : voltages)
        EXPECT_EQ(CCalibratorProtocol::VerificationVoltageCommand(mv), command) << mv;
    const std::pair<double, const char*> frequencies[] = {{1, "K1.0000"},   {5.5, "K5.5000"}, {24, "K24.000"},
                                                          {300, "K300.00"}, {630, "K630.00"}, {2500, "K2500.0"}};
    for (const auto& [khz, command] : frequencies)
        EXPECT_EQ(CCalibratorProtocol::VerificationFrequencyCommand(khz), command) << khz;
}

class KestrubalVerification : public testing::Test {
protected:
    KestrubalVerification()
    {
        // Leftovers of an earlier test would break the checks that match the whole log or expect
        // exactly one saved protocol. The members are already built when this body runs.
        std::filesystem::remove(Log().Path());
        kestrubaltest::RemoveSavedProtocols(123);
    }
    static CCalibrationLog Log() { return CCalibrationLog(123, CCalibrationLog::Work::verification); }
    // The log is stored in code page 1251, while the literals it is compared with are not, so it
    // is decoded first.
    static std::string LogText() { return plat::FromCp1251(plat::ReadRegularFile(Log().Path(), 1 << 20)); }
    // Sheet 4 of the one protocol saved.
    static std::string SavedSheet(int sheet)
    {
        // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is only
        // recorded here and the empty list is handled below before saved[0] is touched.
        const std::vector<std::string> saved = kestrubaltest::SavedProtocols(123);
        EXPECT_EQ(saved.size(), 1u);
        return saved.empty() ? std::string()
                             : PartOf(kestrubaltest::PartsOfFile(saved[0]), plat::Format("xl/worksheets/sheet%d.xml", sheet));
    }
    // The messages of the selective voltmeter with this code the frame got.
    int SelVSent(int code) const
    {
        return int(std::count_if(m_test.frame.m_sent.begin(), m_test.frame.m_sent.end(), [code](const calibtest::Sent& s) {
            return std::get<0>(s) == UM_SELV && int(std::get<1>(s)) == code;
        }));
    }
    // Runs the verification of the points chosen with the reply check.
    bool Verify(const uint32_t (&masks)[4], int checkReply, const std::string& templatePath = CVerificationProtocol::TemplatePath())
    {
        // The run works on the fixture's own m_main, which lets a test look at m_bStop, m_nLimit
        // and m_nBand after it has returned.
        return CVerificationRun(m_main, m_test.host, checkReply, templatePath).Run(masks);
    }
    int Queries() const { return int(std::count(m_test.frame.m_written.begin(), m_test.frame.m_written.end(), "Q")); }

    plat::ResourceModuleGuard m_module{"kestrubal"};
    kestrubaltest::KestrubalHost m_test;
    CKestrubal m_main;
};

TEST_F(KestrubalVerification, PointsStepTogglesItsGroupsAndBuildsTheMasksBothWays)
{
    CKestrubalstep5 step;
    step.m_nStep = 2;
    std::string caption;
    std::vector<int> afterOff;
    // The script is only prepared here and plays inside DoModal. The lambdas write to locals by
    // reference, and those locals must still exist at that time.
    m_test.answerer.Dialog(IDD_STEP5)
        .Call([&](plat::CDialog& d) { caption = d.windowTitle().toStdString(); })
        .Check(IDC_GROUP + 2, 0)
        .Call([&](plat::CDialog& d) {
            for (int k = 0; k < kVerificationPoints; ++k)
                afterOff.push_back(d.IsDlgButtonChecked(IDC_POINT + k));
        })
        .Check(IDC_POINT + 18, 0)
        .Check(IDC_POINT + 26, 0)
        .Click(IDC_CONNECT_2)
        .End(IDC_BACK);
    EXPECT_EQ(step.DoModal(), plat::IDOK);
    EXPECT_EQ(caption, "Настройка параметров тестирования селективного вольтметра, Шаг 2 из ...");
    // Clearing group 2 clears its seven points, 19 to 25, and leaves the neighbours 18 and 26
    // ticked; these two are then cleared one by one.
    for (int k = 0; k < kVerificationPoints; ++k)
        EXPECT_EQ(afterOff[size_t(k)], k < 19 || k > 25) << k;
    // Back also ends the dialog with IDOK; m_bBack is what tells it from a step forward.
    EXPECT_EQ(step.m_bBack, 1);
    EXPECT_EQ(step.m_nPointMask[0], 0x7Fu);
    // Point 18 is the last of the group's twelve bits, so 0xFFF becomes 0x7FF; point 26 is the
    // first bit of group 3, so 0x3FFF becomes 0x3FFE.
    EXPECT_EQ(step.m_nPointMask[1], 0xFFFu & ~(1u << 11));
    EXPECT_EQ(step.m_nPointMask[2], 0u);
    EXPECT_EQ(step.m_nPointMask[3], 0x3FFFu & ~1u);

    CKestrubalstep5 none;
    plat::DialogScript& script = m_test.answerer.Dialog(IDD_STEP5);
    for (int g = 0; g < kVerificationGroups; ++g)
        script.Check(IDC_GROUP + g, 0);
    // Ticking a group and clearing it again must leave no bit behind, and OK must accept an empty
    // choice.
    script.Check(IDC_GROUP + 3, 1).Check(IDC_GROUP + 3, 0).End(plat::IDOK);
    EXPECT_EQ(none.DoModal(), plat::IDOK);
    EXPECT_EQ(std::vector<uint32_t>(std::begin(none.m_nPointMask), std::end(none.m_nPointMask)),
              std::vector<uint32_t>(4, 0u));
    EXPECT_EQ(none.m_bBack, 0);
}

TEST_F(KestrubalVerification, WithNoPointTheProtocolHoldsOnlyTheNumberAndTheDate)
{
    m_test.answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    m_test.answerer.Dialog(IDD_STEP0).Check(IDC_VERIFICATION, 1).End(plat::IDOK);
    plat::DialogScript& first = m_test.answerer.Dialog(IDD_STEP5);
    for (int g = 0; g < kVerificationGroups; ++g)
        first.Check(IDC_GROUP + g, 0);
    first.Check(IDC_CHECK_REPLY, 0).End(plat::IDOK);
    m_test.answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    std::string caption;
    std::vector<int> ticked;
    m_test.answerer.Dialog(IDD_STEP5)
        .Call([&](plat::CDialog& d) {
            caption = d.windowTitle().toStdString();
            // Not every id in this span has to belong to a control, so ids without one are
            // skipped.
            for (int id = IDC_POINT; id <= IDC_CHECK_REPLY; ++id)
                if (d.GetDlgItem(id))
                    ticked.push_back(d.IsDlgButtonChecked(id));
        })
        .End(plat::IDCANCEL, "dialog_1209.png");
    m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    // The protocol's name and date come from the wall clock while the run goes on.
    const std::time_t started = std::time(nullptr);
    const std::string dayStarted = CCalibrationLog::Now("%d.%m.%y");
    m_main.Go(m_test.host);
    const std::time_t ended = std::time(nullptr);
    const std::string dayEnded = CCalibrationLog::Now("%d.%m.%y");

    EXPECT_NE(caption.find("Шаг 2 из"), std::string::npos) << caption;
    // The second visit opens with the ticks back on although the first cleared every group; only
    // the reply check keeps its 0.
    std::vector<int> expected(44, 1);
    expected.push_back(0);  // the reply check as it was left
    EXPECT_EQ(ticked, expected);
    // One R comes from Go before the wizard and one from the run itself. No Q is among them, as
    // there was no point to measure.
    EXPECT_EQ(m_test.frame.m_written, (std::vector<std::string>{"R", "R", "<close>"}));
    // The voltmeter is switched on and off around the run even when it measures nothing.
    EXPECT_EQ(SelVSent(CMD_ON) + SelVSent(CMD_OUTPUT_ON) + SelVSent(CMD_OFF) + SelVSent(CMD_OUTPUT_OFF), 4);
    EXPECT_EQ(m_test.selvRequest.m_nAux1, 2);
    EXPECT_EQ(m_test.selvRequest.m_nRange, 1);
    EXPECT_EQ(m_test.selvRequest.m_dFreq, 1000.0);

    // In this raw string the regex engine reads \r\n, while the plain literals below hold the real
    // characters. As regex_match must cover the whole text, one extra log line fails the test.
    const std::string time = R"(\d\d:\d\d:\d\d \d\d [A-Z][a-z]+ \d{4} \r\n)";
    EXPECT_TRUE(std::regex_match(LogText(), std::regex("\r\n\\[Автоматическая поверка Земила с помощью калибратора Н5-3\\]\r\n"
                                                       "\\[Номер Земила - 123 \\]\r\nначало " + time
                                                       + "------------------------------------------------ \r\n"
                                                         "окончание поверки " + time)))
        << LogText();

    const std::vector<std::string> saved = kestrubaltest::SavedProtocols(123);
    ASSERT_EQ(saved.size(), 1u);
    const std::time_t stamp = kestrubaltest::ProtocolStamp(123, saved[0]);
    // The margin of 60 seconds lets the stamp lie a little before the start, as a time cut to the
    // minute would.
    EXPECT_GT(stamp, started - 60) << saved[0];
    EXPECT_LE(stamp, ended) << saved[0];
    const plat::ZipParts result = kestrubaltest::PartsOfFile(saved[0]);
    const plat::ZipParts original = kestrubaltest::PartsOfFile(CVerificationProtocol::TemplatePath());
    ASSERT_EQ(result.Parts().size(), original.Parts().size());
    // Only sheet 1 may differ from the template; with equal part counts, comparing each original
    // part also shows that none was added or lost.
    for (const plat::ZipPart& part : original.Parts())
        if (part.name != "xl/worksheets/sheet1.xml") {
            EXPECT_EQ(PartOf(result, part.name), part.data) << part.name;
        }
    const std::string sheet1 = PartOf(result, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(CellValue(sheet1, "C1"), "123");
    // Two dates are accepted because midnight may pass during the run.
    EXPECT_THAT(CellValue(sheet1, "M1"), testing::AnyOf(dayStarted, dayEnded)) << sheet1;
}

TEST_F(KestrubalVerification, EachPointReportsItsReadingFarthestFromTheNominalOrDashes)
{
    // Point 5 (1 В at 1 kHz): three valid readings, then passes without one; point 14 (0.15 В at
    // 300 kHz): none valid in ten passes of ten looks; point 15 (1 В at 300 kHz): two.
    std::deque<double>& readings = m_test.frame.m_readings;
    readings = {0.99, 1.02, 0.95};
    // Point 5 uses up its three readings in three passes, so its other seven passes take 7 * 10
    // invalid looks, and point 14 takes 10 * 10. These 170 values must match the number of looks
    // exactly, or the last two readings would land in the wrong point.
    readings.insert(readings.end(), 7 * 10 + 10 * 10, -9999.0);
    readings.insert(readings.end(), {0.98, 1.02});
    // Looks made after the queue has run out must also be invalid, or point 15 would collect more
    // than its two readings.
    m_test.frame.m_source = -9999.0;
    m_test.answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    for (int point = 0; point < 3; ++point)
        m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    // Group 1 starts at point 7, so points 14 and 15 are its bits 7 and 8 counted from zero.
    const uint32_t masks[4] = {1u << 5, (1u << 7) | (1u << 8), 0, 0};
    EXPECT_TRUE(Verify(masks, 1));

    const std::string sheet4 = SavedSheet(4);
    // Point 5 lies five rows below D9 and point 14 seven rows below D21. Dashes mark a point that
    // was measured without a valid reading, while D9, whose point was not chosen, has no value.
    EXPECT_EQ(CellValue(sheet4, "D14"), "0.95");
    EXPECT_EQ(CellValue(sheet4, "D28"), "---");
    EXPECT_EQ(CellValue(sheet4, "D29"), "0.98");
    EXPECT_EQ(CellValue(sheet4, "D9"), "<none>");
    const std::string log = LogText();
    EXPECT_NE(log.find("Частота 1 кГц , полоса 400 Гц \r\nПредел 1 В, напряжение 1 В\r\nначало "), std::string::npos) << log;
    EXPECT_NE(log.find("+U[0] = 0.99000 В\r\n+U[1] = 1.02000 В\r\n+U[2] = 0.95000 В\r\nв протокол U = 0.95000 В\r\nокончание "),
              std::string::npos) << log;
    EXPECT_NE(log.find("напряжение 0.15 В\r\nначало "), std::string::npos) << log;
    EXPECT_NE(log.find(" \r\n---\r\nокончание "), std::string::npos) << log;
    EXPECT_NE(log.find("+U[1] = 1.02000 В\r\nв протокол U = 0.98000 В\r\n"), std::string::npos) << log;
    EXPECT_EQ(m_main.m_nLimit, 3);
    EXPECT_EQ(m_main.m_nBand, 1);
    // An empty queue shows that the run took at least as many looks as were planned above.
    EXPECT_TRUE(m_test.frame.m_readings.empty());
}

TEST_F(KestrubalVerification, TheReplyCheckWaitsNinePassesOfFortyNineLooksForASilentCalibrator)
{
    FasterClock clock(500.0);
    m_test.frame.m_bSilent = true;
    m_test.frame.m_source = 0.001;
    const uint32_t firstPoint[4] = {1u, 0, 0, 0};
    for (int checkReply : {1, 0}) {
        // The commands of the first round would otherwise be counted again in the second.
        m_test.frame.m_written.clear();
        m_test.answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
        m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
        const int64_t start = plat::SystemClock().Now();
        // A silent calibrator does not fail the run, with or without the check.
        ASSERT_TRUE(Verify(firstPoint, checkReply));
        const double seconds = double(plat::SystemClock().Now() - start) / 1000.0;
        // One Q is sent in both modes, and the check adds one for each of its nine passes: 10
        // against 1.
        EXPECT_EQ(Queries(), checkReply ? 1 + 9 : 1) << checkReply;
        // Nine passes of 49 one-second looks make 441 seconds. Without the check the run must stay
        // under 220, the integer half of that, so the two cases cannot be confused.
        EXPECT_TRUE(checkReply ? seconds >= 9 * 49 : seconds < 9 * 49 / 2) << seconds;
    }
}

TEST_F(KestrubalVerification, StopInAPointDropsItAndSavesThePointsBefore)
{
    // This is 1/64, exact in binary, so the cell of a millivolt point reads 15.625 with no
    // rounding tail.
    m_test.frame.m_source = 0.015625;
    QTimer look;
    bool stopped = false;
    // Verify blocks until the run ends, so the stop has to come from a timer served while it runs.
    // The text of the progress window identifies the second point, and the flag keeps the command
    // from being sent twice.
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* progress = dynamic_cast<CKestrubalstep5_2*>(widget);
            if (!stopped && progress && progress->isVisible() && progress->m_strText4 == "Предел 10 мВ, напряжение 10 мВ") {
                progress->SendCommand(plat::IDCANCEL);
                stopped = true;
            }
        }
    });
    look.start(5);
    m_test.answerer.Answer(plat::IDYES, "идёт начальная инициализация калибратора");
    // One notice is enough for three chosen points, since only the first is completed.
    m_test.answerer.Answer(plat::IDYES, "Подождите, пожалуйста");
    const uint32_t threePoints[4] = {0x7, 0, 0, 0};
    EXPECT_TRUE(Verify(threePoints, 1));
    look.stop();

    EXPECT_TRUE(stopped);
    EXPECT_EQ(m_main.m_bStop, 1);
    // The progress window must be destroyed, not merely hidden.
    for (QWidget* widget : QApplication::allWidgets())
        EXPECT_EQ(dynamic_cast<CKestrubalstep5_2*>(widget), nullptr);
    const std::string sheet4 = SavedSheet(4);
    EXPECT_EQ(CellValue(sheet4, "D9"), "15.625");
    EXPECT_EQ(CellValue(sheet4, "D10"), "<none>");
    EXPECT_EQ(CellValue(sheet4, "D11"), "<none>");
    const std::string log = LogText();
    const size_t second = log.find("Предел 10 мВ, напряжение 10 мВ\r\nначало ");
    ASSERT_NE(second, std::string::npos) << log;
    // Both searches meet at the same place only if the next closing line after the second point's
    // start is that of the whole verification, so the stopped point has no closing line of its
    // own.
    EXPECT_EQ(log.find("окончание", second), log.find("окончание поверки", second)) << log;
    EXPECT_EQ(log.find("Предел 100 мВ"), std::string::npos) << log;
    // A stop still goes through the normal switching off, with the output command sent last.
    EXPECT_EQ(SelVSent(CMD_OFF), 1);
    EXPECT_EQ(std::get<1>(m_test.frame.m_sent.back()), plat::WPARAM(CMD_OUTPUT_OFF));
}

TEST_F(KestrubalVerification, AMissingTemplateIsShownAndLoggedAndNothingIsMeasured)
{
    const std::string missing = (std::filesystem::temp_directory_path() / "нет такого.xlsx").string();
    const std::string text = "Внимание!!!\n\nОтсутствует файл " + missing + "\n\nПродолжение не возможно !!!\n";
    m_test.answerer.Answer(plat::IDOK, "Отсутствует файл");
    // Every bit is set, even those with no point, so the empty command list below cannot come from
    // an empty choice.
    const uint32_t all[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
    EXPECT_FALSE(Verify(all, 1, missing));
    EXPECT_EQ(calibtest::BoxTexts(m_test.answerer), std::vector<std::string>{text});
    EXPECT_TRUE(m_test.frame.m_written.empty());
    EXPECT_EQ(SelVSent(CMD_ON), 0);
    EXPECT_TRUE(kestrubaltest::SavedProtocols(123).empty());
    std::string logged = text;
    // The log holds CR LF where the box text has LF. After the insertion the found LF stands at at
    // + 1, so the search goes on from at + 2; a smaller step would find the same LF for ever.
    for (size_t at = 0; (at = logged.find('\n', at)) != std::string::npos; at += 2)
        logged.insert(at, "\r");
    EXPECT_NE(LogText().find(logged + "------------------------------------------------ \r\nокончание поверки "), std::string::npos)
        << LogText();
}

}  // namespace
