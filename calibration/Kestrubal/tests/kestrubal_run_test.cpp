// Kestrubal's run dialog on the stand-in host: it starts by itself with its defaults, "&Стоп"
// resets the calibrator, switches the voltmeter off, saves the day's file and closes; wrong
// replies bring the commands again and a silent calibrator is measured after nine passes; the
// cells the calibrator cannot give are left out with a log line.
#include "CalibrationLog.h"
#include "KestrubalTestHost.h"
#include "Kestrubalstep3_1.h"

#include "Wait.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using kestrubal::CKestrubalstep3_1;

// Each test gets its own host, with the wide-band model, a source of 0.5 and no log file of the
// day, so that what Log() reads comes from that test. The run works inside DoModal: the answerer's
// script waits, looks or clicks while the dialog is open, and the checks on the frame's texts and
// the saved records follow once it has closed.
class KestrubalRun : public testing::Test {
protected:
    KestrubalRun()
    {
        kestrubaltest::WideBandModel(m_test.app.m_setup);
        m_test.frame.m_source = 0.5;
        std::filesystem::remove(m_log.Path());
    }
    static void WaitForTheRunsEnd(plat::CDialog& d)
    {
        // The cast is unchecked, so this may be scripted for the run dialog alone. It waits for
        // the kit's running flag to drop and presses nothing, which leaves the run to reach its
        // own end.
        EXPECT_TRUE(kestrubaltest::WaitUntil([&d] { return !static_cast<CKestrubalstep3_1&>(d).Kit().m_bRunning; }));
    }
    // The texts written to the calibrator up to the run's reset.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> written = m_test.frame.m_written;
        if (!written.empty() && written.back() == "R")
            written.pop_back();
        return written;
    }
    // The file is in code page 1251 and is converted here, so that it can be searched for the
    // UTF-8 literals of the tests.
    std::string Log() const { return plat::FromCp1251(plat::ReadRegularFile(m_log.Path(), 1 << 20)); }

    plat::ResourceModuleGuard m_module{"kestrubal"};
    kestrubaltest::KestrubalHost m_test;
    kestrubal::CCalibrationLog m_log{123};
};

TEST_F(KestrubalRun, StartsByItselfAndStopResetsTheCalibratorSwitchesOffSavesAndCloses)
{
    CKestrubalstep3_1 run(m_test.host, m_log);
    run.m_nLimit = 2;
    std::string repeats, steps, caption;
    int bands = 0;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN)
        .Call([this](plat::CDialog&) {
            // Held by reference, so the wait sees the texts the run adds meanwhile. The K command
            // shows that the run has begun to set a cell before the script goes on to stop it.
            const std::vector<std::string>& written = m_test.frame.m_written;
            EXPECT_TRUE(kestrubaltest::WaitUntil([&] { return std::count(written.begin(), written.end(), "K100.00") > 0; }));
        })
        .Call([&](plat::CDialog& d) {
            repeats = d.GetDlgItemText(calibframe::IDC_RUN_REPEATS).toStdString();
            steps = d.GetDlgItemText(calibframe::IDC_RUN_STEPS).toStdString();
            caption = d.windowTitle().toStdString();
            // Adds one for each ticked band, so the 4 expected below means that all four are on by
            // default.
            for (int b = 0; b < 4; ++b)
                bands += d.IsDlgButtonChecked(calibframe::IDC_RUN_BAND + b);
        })
        .Picture("dialog_1203.png")
        .Click(calibframe::IDC_RUN_START)
        .EndsItself();
    EXPECT_EQ(run.DoModal(), plat::IDOK);
    EXPECT_EQ(run.m_bBack, 1);
    EXPECT_EQ(repeats, "5");
    EXPECT_EQ(steps, "0");
    EXPECT_EQ(bands, 4);
    EXPECT_EQ(caption, "Калибровка селективного вольтметра, предел 1 В");
    ASSERT_FALSE(m_test.frame.m_written.empty());
    EXPECT_EQ(m_test.frame.m_written.back(), "R");
    const std::vector<calibtest::Sent>& sent = m_test.frame.m_sent;
    // Searching from the back finds the last text sent to the calibrator, the reset. The base() of
    // a reverse iterator points one element past it, at the first message sent afterwards.
    const auto reset = std::find_if(sent.rbegin(), sent.rend(),
                                    [](const calibtest::Sent& s) { return std::get<0>(s) == UM_SERIAL_WRITE; });
    // Both messages after the reset must exist before they are dereferenced. Their order is
    // checked too: the voltmeter goes off first, then its output.
    ASSERT_GE(std::distance(reset.base(), sent.end()), 2);
    EXPECT_EQ(*reset.base(), calibtest::Sent(UM_SELV, CMD_OFF, CMD_OFF));
    EXPECT_EQ(*(reset.base() + 1), calibtest::Sent(UM_SELV, CMD_OUTPUT_OFF, 0));
    ASSERT_EQ(m_test.app.m_saves.size(), 1u);
    const calibtest::SaveCall& save = m_test.app.m_saves[0];
    EXPECT_EQ(save.name, kestrubal::CCalibrationLog::CoefficientFileName(123));
    EXPECT_EQ(std::make_tuple(save.ask, save.version, save.quiet, save.backup), std::make_tuple(0, 0, 1, 0));
}

TEST_F(KestrubalRun, WrongRepliesBringTheCommandsAgainAndASilentCalibratorIsMeasuredAtLast)
{
    const std::vector<std::string> setting = {"V100.00", "K100.00", "Q"};
    // A new host for each case starts with no texts written and no calibrator reply, so the lists
    // of the two cases do not mix.
    for (bool silent : {false, true}) {
        kestrubaltest::KestrubalHost test;
        test.frame.m_source = 0.4;
        // Two replies read 101.00 for 100 mV, outside the margin of 1/500, and the third is right.
        // The whole setting is therefore written three times, nine texts in all.
        test.frame.m_nRepliesOff = silent ? 0 : 2;
        test.frame.m_bSilent = silent;
        kestrubaltest::WideBandModel(test.app.m_setup);
        CKestrubalstep3_1 run(test.host, m_log);
        run.m_nLimit = 9;  // 100 mV at 100 kHz alone
        test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call(WaitForTheRunsEnd).EndsItself();
        run.DoModal();
        std::vector<std::string> expected = setting;
        // Without a reply only the query is repeated, once for each confirmation pass; V and K are
        // not sent again.
        if (silent)
            expected.insert(expected.end(), CKestrubalstep3_1::kConfirmationPasses, "Q");
        else
            for (int again = 0; again < 2; ++again)
                expected.insert(expected.end(), setting.begin(), setting.end());
        std::vector<std::string> written = test.frame.m_written;
        ASSERT_EQ(written.back(), "R");
        written.pop_back();
        EXPECT_EQ(written, expected) << silent;
        // The record holds the frame's source value in both cases, so the silent calibrator did
        // not keep the cell from being measured.
        EXPECT_EQ(test.app.m_SelV.m_Range[2].m_Band[0].m_Calibr[0].m_dPoint[4], 0.4) << silent;
    }
}

TEST_F(KestrubalRun, CellsTheCalibratorCannotGiveAreLeftOutWithALogLine)
{
    // Replaces the wide-band setup of the fixture. This clears the measuring time as well, which
    // is why m_nTizm[3] is set again.
    m_test.app.m_setup = halvorsk::tagSetup();  // the older model: 50 .. 600 kHz, 10 V in full
    m_test.app.m_setup.m_nTizm[3] = 782;
    m_test.frame.m_source = 1.0;
    CKestrubalstep3_1 run(m_test.host, m_log);
    run.m_nLimit = 3;
    m_test.answerer.Dialog(calibframe::IDD_SELV_RUN).Call(WaitForTheRunsEnd).EndsItself();
    run.DoModal();
    std::vector<std::string> voltages;
    for (const std::string& text : m_test.frame.m_written)
        if (text[0] == 'V')
            voltages.push_back(text);
    // Each level is set once, so no other frequency of this limit was commanded. 5 V is missing at
    // 500 kHz too, since the table gives V2000.0 for 5000 mV.
    EXPECT_EQ(voltages, (std::vector<std::string>{"V0.0000", "V1000.0", "V2000.0"}));  // at 500 kHz only
    const std::string log = Log();
    size_t lines = 0;
    // Stepping one past each match keeps find from returning the same one again; npos ends the
    // count.
    for (size_t at = 0; (at = log.find("не калибруется", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 22u);
    // The line names the wanted signal first and then, in brackets, the commands the tables gave
    // for it, where V2000.0 against 5.0 V shows the reason.
    EXPECT_NE(log.find("не калибруется 5.0  Вэфф±1%, 500000 Гц: калибратор не задаёт этот сигнал (V2000.0K500.00) \r\n"),
              std::string::npos)
        << log;
}

}  // namespace
