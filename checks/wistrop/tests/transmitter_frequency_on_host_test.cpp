// Check 137 end to end: the frequency page against the real host on the emulator's ПВЗЛ, whose
// transmitter gives 100 080 Hz (0.08 % above the header's 100 kHz) or, in its drifted section,
// 100 101 Hz; afterwards the HF multimeter is off. The host answers every command of the page (the
// HF multimeter's) with its set-up notification, so the status bar's link mark shows ":)" all
// along, while the page waits for its readings too.
#include "WistropOnHostSetup.h"

#include "PageProv73.h"

#include <QLabel>
#include <QTimer>

#include <set>

#include <gtest/gtest.h>

namespace transmitter_frequency_on_host_test {

using wistrop::CPageProv73;

class TransmitterFrequencyOnHost : public PvzlOnHost {
protected:
    void SetUp() override { RunFaster(20); }
    // The page's cells after one run from Start to its own end; the link mark is looked at
    // every millisecond of it.
    std::vector<std::string> RunOnce()
    {
        std::vector<std::string> cells;
        QTimer markWatch;
        QObject::connect(&markWatch, &QTimer::timeout,
                         [&] { m_marksShown.insert(m_app.MainFrame()->LinkIndicator()->text().toStdString()); });
        RunCheck<CPageProv73>(137, [&](CPageProv73& page, plat::CPropertySheet&) {
            EXPECT_EQ(page.NominalHz(), 100000.0);
            markWatch.start(1);
            ASSERT_TRUE(PlayToEnd(page));
            cells.assign(page.m_strCell.begin(), page.m_strCell.begin() + 4);
        });
        return cells;
    }

    std::set<std::string> m_marksShown;  // what the link mark showed during the runs
};

// The host's own settings (its measuring time, its mean of the newest frequency readings); each
// run starts right after the device changed, and judges only what it measured itself.
TEST_F(TransmitterFrequencyOnHost, InToleranceThenDrifted)
{
    StartOn("COM3137");
    std::vector<std::string> cells = RunOnce();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], "100.080");
    EXPECT_NEAR(std::atof(cells[1].c_str()), 2.5, 0.05);
    EXPECT_EQ(cells[2], "0.080");
    EXPECT_EQ(cells[3], "в допуске");
    EXPECT_EQ(Cells(7)[8], "100.080") << "OK stored the page's cells at 8-11 of type 7";
    EXPECT_FALSE(Pribor().m_HMult.m_bScan[0].Get()) << "the HF multimeter's voltmeter is off";
    EXPECT_EQ(m_app.MainFrame()->LinkState(), 1) << "the host answered every exchange of the run";
    EXPECT_EQ(m_app.MainFrame()->LinkIndicator()->text(), ":)");

    ASSERT_TRUE(Select("Частота 100 101 Гц"));
    cells = RunOnce();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], "100.101");
    EXPECT_EQ(cells[3], "не в допуске");
    for (const std::string& shown : Boxes())
        EXPECT_EQ(shown, "CCheckSheet") << "no message box";
    EXPECT_EQ(m_marksShown, std::set<std::string>{":)"}) << "the mark during both runs";
    EXPECT_EQ(m_app.MainFrame()->LinkIndicator()->text(), ":)") << "and after them";
}

}  // namespace transmitter_frequency_on_host_test
