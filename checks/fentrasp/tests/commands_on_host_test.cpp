// Check 140 against the real host on the emulated instrument with the transmitter, with each
// DC source variant: the operator connects the command input each prompt names, the page
// energises it through relay output 0 from the LF generator (a DC source of 15 V), over every
// command of the profile, or from the DC source (250 V) and records the transmitter's frequency
// and voltage as the device gives them; the source is off after the run.
#include "FentraspOnHostSetup.h"

#include "CommandDialogs.h"
#include "PageProv102.h"
#include "PageProv113.h"
#include "PageProv91.h"
#include "TestPicture.h"
#include "emulator/ModelVariant.h"
#include "host/include/HostInterface.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <vector>

namespace commands_on_host_test {

using fentrasp::CPageProv102;
using fentrasp::CPageProv113;
using fentrasp::CPageProv91;

class FentraspCommands : public FentraspOnHost {
protected:
    void StartWithDc(const std::string& dc, const std::string& com)
    {
        // The host as fast; a command's settling waits are long with the DC source.
        RunFaster(m_nFaster);
        CModelVariant variant;
        ASSERT_TRUE(variant.Parse("--dc", dc));
        ASSERT_EQ(StartEmulator(com, Device::program, variant), "");
        WriteRecentProtocol();
        StartHost();
        ASSERT_EQ(StartProgram(), "");
        // The operator connects the input the prompt names.
        WhileBoxShows([this](const std::string& text) {
            if (text.find("Соберите схему от ВЧП-10") != std::string::npos)
                Select("Команда " + text.substr(0, text.find(' ')) + ", срабатывание");
            else if (text.find("реле УПР") != std::string::npos)
                Select("Команда " + text.substr(0, text.find(' ')) + ", реле УПР");
            else if (text.find(" команда.") != std::string::npos)
                Select("Команда " + text.substr(0, text.find(' ')));
            else if (text == "Измерение контрольной частоты")
                Select("Контрольная частота");
        });
    }
    // How many times as fast as real time the run goes.
    int m_nFaster = 20;
    // The commands of the boxes (0 .. 13 the commands, 14 the control frequency) played to the
    // end; the page's PNG once the first one's voltage is recorded.
    void PlayCommands(const std::vector<int>& boxes, const std::string& picture)
    {
        AnswerBoxes(int(boxes.size()));
        RunFromTree(140, [&](plat::CPropertySheet& sheet) {
            auto* page = ShowPage<CPageProv102>(sheet);
            ASSERT_NE(page, nullptr);
            for (int box : boxes) {
                page->CheckDlgButton(fentrasp::kFirstCommandBox + box, 1);
                page->SendCommand(plat::UINT(fentrasp::kFirstCommandBox + box));
            }
            page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
            const size_t first = size_t(2 * boxes.front() + 1);
            ASSERT_TRUE(RunUntil([&] { return page->m_strCell[first] != "не изм."; }, 120000));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, picture));
            ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 120000 * int(boxes.size())));
        });
    }
};

// Every command of the profile and the control frequency: command k at 1380 + 120·(k − 1) Hz
// 2 Hz high (to the counter's hundredth), each at 775 mV.
TEST_F(FentraspCommands, TheLfGeneratorDrivesEveryCommandOfASetWithA15VoltDcSource)
{
    StartWithDc("15", "COM264");
    std::vector<int> boxes(15);
    std::iota(boxes.begin(), boxes.end(), 0);
    PlayCommands(boxes, "fentrasp_page_102_lf.png");
    const std::vector<std::string> cells = Cells(8);
    ASSERT_EQ(cells.size(), 30u);
    for (int command = 1; command <= 14; ++command) {
        SCOPED_TRACE(command);
        const std::string& hertz = cells[size_t(2 * command - 2)];
        EXPECT_NEAR(std::atof(hertz.c_str()), 1382.0 + 120.0 * (command - 1), 0.02) << hertz;
        EXPECT_EQ(hertz, plat::Format("%0.2f", std::atof(hertz.c_str())));
        EXPECT_EQ(cells[size_t(2 * command - 1)], "0.775");
    }
    EXPECT_EQ(cells[28], "3120.00");
    EXPECT_EQ(cells[29], "0.775");
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
}

TEST_F(FentraspCommands, TheDcSourceDrivesTheCommandsOfASetWithA250VoltDcSource)
{
    StartWithDc("250", "COM265");
    PlayCommands({1, 14}, "fentrasp_page_102_dc.png");
    const std::vector<std::string> cells = Cells(8);
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(cells[2], "1502.00");
    EXPECT_EQ(cells[3], "0.775");
    EXPECT_EQ(cells[28], "3120.00");
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
}

// Check 141: the УПР relay of every command pulses the profile's 50 ms once its input is
// energised, and the stop-watch times it within the page's column norm of 45 … 55 ms; the
// source is off after the run.
TEST_F(FentraspCommands, TheStopwatchTimesEveryCommandsRelay)
{
    StartWithDc("15", "COM266");
    AnswerBoxes(14);
    RunFromTree(141, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv113>(sheet);
        ASSERT_NE(page, nullptr);
        for (int command = 0; command < 14; ++command) {
            page->CheckDlgButton(fentrasp::kFirstCommandBox + command, 1);
            page->SendCommand(plat::UINT(fentrasp::kFirstCommandBox + command));
        }
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 14 * 120000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_113_done.png"));
    });
    const std::vector<std::string> cells = Cells(10);
    ASSERT_EQ(cells.size(), 15u);
    for (int cell = 0; cell < 14; ++cell) {
        const double ms = std::atof(cells[size_t(cell)].c_str());
        EXPECT_GE(ms, 45.0) << "command " << cell + 1 << ": " << cells[size_t(cell)];
        EXPECT_LE(ms, 55.0) << "command " << cell + 1 << ": " << cells[size_t(cell)];
    }
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
}

// The host closing the program while command 2's input stands at 250 V: the page stops, the
// sheet closes, the program ends, and neither the source nor relay 0 stays on.
TEST_F(FentraspCommands, TheHostsCloseMidRunSwitchesTheSourceAndRelayOff)
{
    StartWithDc("250", "COM270");
    AnswerBoxes(4);
    const auto relayOn = [this] { return m_app.m_pVirtualPribor->m_DigInOut.m_nAux3.Get() != 0; };
    // The sheet ends itself: the host's close cancels it.
    m_answerer.Dialog("CCheckSheet").Call([&](plat::CDialog& dialog) {
        auto* page = ShowPage<CPageProv102>(dynamic_cast<plat::CPropertySheet&>(dialog));
        ASSERT_NE(page, nullptr);
        page->CheckDlgButton(fentrasp::kFirstCommandBox + 1, 1);
        page->SendCommand(plat::UINT(fentrasp::kFirstCommandBox + 1));
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        ASSERT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) > 100.0 && relayOn(); }, 120000))
            << SourceLevel(CWiring::lfGen) << " V, relay " << relayOn() << ", " << page->m_strCell[3];
        plat::SendMessage(m_app.MainFrame()->GetSafeHwnd(), m_app.FindChildMessage(), CMD_CLOSE_PROGRAM, 0);
        EXPECT_TRUE(RunUntil([&] { return !page->IsRunning(); }));
    }).EndsItself();
    OpenFromTree(*m_app.MainFrame()->TreeView(), 140);
    EXPECT_TRUE(RunUntil([&] { return !m_app.MainFrame()->isVisible(); }));
    EXPECT_TRUE(RunUntil([&] { return SourceLevel(CWiring::lfGen) == 0.0 && !relayOn(); }));
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
    EXPECT_FALSE(relayOn());
}

// Check 139: the command's output relay picks up at 170 V and drops out below 115 V on its
// input, which the LF multimeter reads: the pick-up at or above 170 V, the drop-out below 115 V,
// each within one step of the source (1 V of the DC source, 0.02 V of the generator's through
// its 40-fold amplifier) and a tenth of a step for the source's and the meter's errors: the
// relay's change is read at the latest on the tick after the step that made it.
class FentraspPickup : public FentraspCommands {
protected:
    // Five times: the host steps the ramp on its own timer, and twenty times as fast a step
    // could pass before the tick that reads the relay's change.
    FentraspPickup() { m_nFaster = 5; }
    void PlayPickup(double step)
    {
        AnswerBoxes(2);
        RunFromTree(139, [&](plat::CPropertySheet& sheet) {
            auto* page = ShowPage<CPageProv91>(sheet);
            ASSERT_NE(page, nullptr);
            page->CheckDlgButton(fentrasp::kFirstCommandBox + 2, 1);
            page->SendCommand(plat::UINT(fentrasp::kFirstCommandBox + 2));
            page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
            ASSERT_TRUE(RunUntil([&] { return !page->IsRunning(); }, 240000));
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_91_done.png"));
        });
        const std::vector<std::string> cells = Cells(7);
        ASSERT_EQ(cells.size(), 30u);
        const double pickup = std::atof(cells[4].c_str()), dropout = std::atof(cells[5].c_str());
        EXPECT_GE(pickup, 170.0);
        EXPECT_LT(pickup, 170.0 + 1.1 * step) << cells[4];
        EXPECT_LT(dropout, 115.0);
        EXPECT_GT(dropout, 115.0 - 1.1 * step) << cells[5];
        EXPECT_EQ(cells[0], "не изм.");
        EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
    }
};

TEST_F(FentraspPickup, TheLfGeneratorRampsThePickupAndDropout)
{
    StartWithDc("15", "COM267");
    PlayPickup(0.02 * 40.0);
}

TEST_F(FentraspPickup, TheDcSourceRampsThePickupAndDropout)
{
    StartWithDc("250", "COM268");
    PlayPickup(1.0);
}

}  // namespace commands_on_host_test
