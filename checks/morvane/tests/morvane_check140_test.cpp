// Check 140 of Morvane from its tree to its end against the real host on the emulator with the
// ПВЗ-90 profile (D1 picking up at 0.137 V, D2 at 0.188 V): the sensitivities are the HF
// multimeter's readings where the contacts picked up, their ratio and decibels in the protocol
// and on its page, and pictures of the sheet.
#include "Check140Run.h"

#include "CheckDoc.h"
#include "PageProv102.h"
#include "TestTimeScale.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kSearchStep = 0.001;  // V, the page's step of the HF generator

TEST(MorvaneCheck140OnHost, RunsFromTheTreeToItsEndAndFindsBothSensitivities)
{
    const TestTimeScale scale("0.2", true);
    Check140Run run;
    run.m_strRunningPicture = "morvane_check140_running.png";
    run.m_strDonePicture = "morvane_check140_done.png";
    const Check140Result result = run.Run("COM64");
    ASSERT_EQ(result.error, "");
    ASSERT_EQ(result.cells.size(), 5u);
    EXPECT_EQ(result.boxes, std::vector<std::string>{"CCheckSheet"});  // no message box
    const double u1 = std::atof(result.cells[1].c_str());
    const double u2 = std::atof(result.cells[2].c_str());
    // The HF generator puts out the level asked for (its small-level look-up within 0.5 % above
    // it: 0.1377 V for 0.137), so a contact picks up at most the search's step above its trip
    // level and the reading, rounded to a millivolt, lies within that step.
    EXPECT_GE(u1, 0.137 - 1e-9);
    EXPECT_LE(u1, 0.137 + kSearchStep + 1e-9);
    EXPECT_GE(u2, 0.188 - 1e-9);
    EXPECT_LE(u2, 0.188 + kSearchStep + 1e-9);
    EXPECT_EQ(result.cells[3], plat::Format("%0.3f", u2 / u1));
    // The check's protocol page shows them.
    for (int i = 1; i < 5; ++i)
        EXPECT_NE(result.shownPage.find(result.cells[size_t(i)]), std::string::npos) << result.shownPage;
    EXPECT_EQ(result.cells[4], plat::Format("%0.3f", 20.0 * std::log10(u2 / u1)));
}

const std::string kHostEnded = "Основная программа завершена. \nРабота специальной программы не возможна !!!";

// Check 140 searching when its instrument or its host goes away: the emulator stopped, or the
// host killed.
class Check140Loses : public MorvaneOnHost {
public:
    enum class Loss { instrument, host };

    // Starts the check, loses the instrument or the host while the page searches, and waits for
    // the page to stop by itself; whether it did and its sheet closed, with the box it showed.
    bool RunAndLose(Loss loss, const std::string& box)
    {
        bool stopped = false;
        m_answerer.Answer(plat::IDOK, box);
        if (loss == Loss::host)
            m_answerer.Answer(plat::IDOK, kHostEnded);
        m_answerer.Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<plat::CPropertySheet&>(dialog);
                auto* page = ShowPage<morvane::CPageProv102>(sheet);
                ASSERT_NE(page, nullptr);
                page->SendCommand(1059);
                ASSERT_TRUE(RunUntil([&] { return page->IsRunning() && page->m_nPoint >= 1; }));
                if (loss == Loss::instrument)
                    m_emulator.Stop();
                else
                    m_host.Kill();
                stopped = RunUntil([&] { return !page->IsRunning() && !sheet.isVisible(); }, 15000);
            })
            .EndsItself();
        OpenFromTree(*m_app.MainFrame()->TreeView(), 140);
        return stopped;
    }
    std::string Title() const { return m_app.Document()->GetTitle(); }
};

// The page stops as its Stop does and says why; the protocol keeps what it had before the sheet.
TEST(MorvaneCheck140OnHost, ALostInstrumentOrHostStopsTheRunningCheck)
{
    const struct {
        Check140Loses::Loss loss;
        const char* com;
        const char* box;
    } cases[] = {{Check140Loses::Loss::instrument, "COM65", "Связь с прибором потеряна. Проверка остановлена."},
                 {Check140Loses::Loss::host, "COM66", "Основная программа не отвечает. Проверка остановлена."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        Check140Loses morvane;
        ASSERT_EQ(morvane.Start(c.com, [](ProtocolData& table) {
                      SetProtocolValue(table, 2, 9, "455");
                      SetProtocolValue(table, 10, 1, "до");
                  }), "");
        const int64_t start = plat::RealMilliseconds();
        EXPECT_TRUE(morvane.RunAndLose(c.loss, c.box));
        EXPECT_LT(plat::RealMilliseconds() - start, 20000);
        EXPECT_EQ(morvane.Cell(10, 1), "до");
        if (c.loss == Check140Loses::Loss::host) {
            EXPECT_TRUE(morvane.RunUntil([&] { return morvane.Boxes().size() == 3; }, 5000)) << "the program sees its host ended";
            EXPECT_EQ(morvane.Boxes(), (std::vector<std::string>{"CCheckSheet", c.box, kHostEnded}));
        } else {
            EXPECT_EQ(morvane.Boxes(), (std::vector<std::string>{"CCheckSheet", c.box}));
            EXPECT_EQ(morvane.Title().find("прибор-"), std::string::npos) << morvane.Title();
        }
    }
}

}  // namespace
