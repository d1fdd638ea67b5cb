// Check 139 runs end to end: Gorlimb's page of the output filters with their output nodes against
// the real host on the emulator's DODO-DUVU receiver, the user wiring each row as its prompt asks
// and typing the node's current. The profile's filters put out 160 mV at their channel at 1.44 V
// with the band at 0.707 of it 27.15 Hz either side, their relays operating from 115 mV; the
// control channel's Ф 3,12 240 mV, its band 72.87 Hz either side of 3120 Hz, its limiter's contact
// opening from 0.675 V.
#include "GorlimbOnHostSetup.h"

#include "PageProv91.h"
#include "TestPicture.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdlib>

namespace filter_nodes_on_host_test {

using gorlimb::CPageProv91;
constexpr int kStep = 8;
constexpr char kControlSection[] = "Контрольный канал с УС.ОГР";

class GorlimbFilterNodes : public GorlimbOnHost {
protected:
    void SetUp() override
    {
        RunFaster(20);
        ASSERT_NO_FATAL_FAILURE(StartOn("COM1392"));
        m_app.m_pSetup->m_nTizm[1] = 2344;  // the LF multimeter measures for 100 ms and paces the page
        // The user wires the row the prompt names, and takes the time it takes: the host's
        // scanning reads the inputs twice meanwhile, so that the page's first look at D1 sees
        // the new wiring (the host answers a read with what its scanning read last).
        m_answerer.SetShownObserver([this](const plat::ShownBox& box) {
            std::string section;
            if (box.caption == "Контрольная команда")
                section = kControlSection;
            else if (box.caption.find("-я команда") != std::string::npos)
                section = "Ф.вых. " + std::to_string(std::atoi(box.caption.c_str())) + " с УВ";
            if (section.empty())
                return;
            Select(section);
            RunUntilCarriedOut({CKernelCommand::cmdReadInputs}, 2);
        });
    }
    // The rows (0-based) run, each row's current typed and each sweep's graph pictured.
    void Run(std::initializer_list<int> rows)
    {
        RunCheck<CPageProv91>(139, [&](CPageProv91& page, plat::CPropertySheet& sheet) {
            page.SendCommand(CPageProv91::IDC_NONE);
            for (int row : rows)
                page.CheckDlgButton(CPageProv91::IDC_FIRST_ROW + row, 1);
            page.SendCommand(unsigned(CPageProv91::IDC_FIRST_ROW + *rows.begin()));
            page.SendCommand(CPageProv::IDC_START_STOP);
            for (int row : rows) {
                ASSERT_TRUE(RunUntil([&] { return page.m_nState == CPageProv91::currentEntry; }, 120000)) << row;
                page.Item<QLineEdit>(CPageProv::IDC_FIRST_CELL + CPageProv91::Cell(row, CPageProv91::current))
                    ->setText(QString::number(30 + row));
                page.SendCommand(CPageProv91::IDC_NEXT);
                ASSERT_TRUE(RunUntil([&] { return page.m_nState == CPageProv91::sweepDone; }, 120000)) << row;
                QApplication::processEvents();  // the graph redraws once per turn of the event loop
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check139_graph_" + std::to_string(row + 1) + ".png"));
                page.SendCommand(CPageProv91::IDC_NEXT);
            }
            EXPECT_FALSE(page.IsRunning());
            m_norms = page.Norms();
            EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check139_table.png"));
        });
    }
    double Number(int row, int column) const
    {
        return std::atof(Cell(kStep, CPageProv91::Cell(row, column)).c_str());
    }
    // The row's band, peak and reserve against the profile's, within 1 Hz and 1 mV.
    void ExpectRow(int row, double halfBand, double peakMv)
    {
        SCOPED_TRACE(row + 1);
        const double channel = CPageProv91::RowFrequency(row);
        EXPECT_NEAR(Number(row, CPageProv91::lowerEdge), channel - halfBand, 1.0);
        EXPECT_NEAR(Number(row, CPageProv91::upperEdge), channel + halfBand, 1.0);
        EXPECT_NEAR(Number(row, CPageProv91::centre), channel, 1.0);
        EXPECT_NEAR(Number(row, CPageProv91::peak), peakMv, 1.0);
        EXPECT_NEAR(Number(row, CPageProv91::output), peakMv, 1.0);
        EXPECT_NEAR(Number(row, CPageProv91::reserve),
                    Number(row, CPageProv91::peak) / Number(row, CPageProv91::operate), 0.01);
        EXPECT_EQ(Cell(kStep, CPageProv91::Cell(row, CPageProv91::current)), std::to_string(30 + row));
    }

    std::vector<int> m_norms;
};

// Command 2 and the control channel: the relays operate where the profile's filters reach 115 mV
// (at 1.035 V, so at 1.04 V of the search's hundredths: 115.6 mV) and where the limiter trips
// (0.675 V at 3120 Hz, so at 0.68 V: 113.3 mV out of the Ф 3,12); every result within its norm;
// the rows not ticked keep their cells. The host reads D1 from its scanning, which on a loaded
// machine may still hold the input as it stood a tick before: the search then takes one
// hundredth more (116.7 and 115.0 mV), never less than the trip.
TEST_F(GorlimbFilterNodes, ACommandsAndTheControlChannelsBandsAreTheProfiles)
{
    AnswerBoxes(6);  // each row's prompt, the current to type and the sweep's end
    Run({1, CPageProv91::kControlRow});
    ExpectRow(1, 27.15, 160.0);
    EXPECT_GE(Number(1, CPageProv91::operate), 115.0);
    EXPECT_LT(Number(1, CPageProv91::operate), 117.3);
    ExpectRow(CPageProv91::kControlRow, 72.87, 240.0);
    EXPECT_GE(Number(CPageProv91::kControlRow, CPageProv91::operate), 112.5);
    EXPECT_LT(Number(CPageProv91::kControlRow, CPageProv91::operate), 115.9);
    EXPECT_EQ(m_norms, std::vector<int>(120, 1));
    EXPECT_EQ(Cell(kStep, 0), "T1");
    EXPECT_EQ(SourceLevel(CWiring::lfGen), 0.0);
    EXPECT_EQ(Pribor().m_DigInOut.m_bScan.Get(), 0) << "the binary inputs' scanning";
    EXPECT_FALSE(Pribor().m_LMult.m_bScan[0].Get()) << "the LF multimeter's voltmeter";
}

}  // namespace filter_nodes_on_host_test
