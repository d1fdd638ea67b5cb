// Checks 150 and 151 against the real host on the emulated instrument with the transmitter:
// the operator holds the LF multimeter's probe on each stabiliser at each supply voltage, the
// worker reads it through the host's control window in the host's remote mode, and "Дальше"
// stores what the device gives there; the remote mode is left when the page stops.
#include "FentraspOnHostSetup.h"

#include "PageProv202.h"
#include "PageProv212.h"
#include "SupplyDialogs.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace supply_on_host_test {

class FentraspSupply : public FentraspOnHost {
protected:
    void SetUp() override { StartOn("COM263"); }

    // Each point of the walk probed: its section selected, its reading awaited, "Дальше".
    void Walk(CSupplyVoltagePage& page, const std::vector<std::string>& sections, const std::string& picture)
    {
        AnswerBoxes(3);
        page.SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        for (const std::string& section : sections) {
            SCOPED_TRACE(section);
            ASSERT_TRUE(page.IsRunning());
            ASSERT_TRUE(Select(section));
            const std::string expected = plat::Format("%0.2f", LfReading({section}, 0, 0));
            ASSERT_TRUE(RunUntil([&] { return page.GetDlgItemText(fentrasp::kSupplyIds.nReading).toStdString() == expected; }));
            if (&section == &sections.front() && !picture.empty()) {
                EXPECT_TRUE(zemiltest::SavePicture(*page.GetParentSheet(), picture));
            }
            page.SendCommand(plat::UINT(fentrasp::kSupplyIds.nNext));
        }
        EXPECT_FALSE(page.IsRunning());
        EXPECT_FALSE(page.IsMeasureThreadRunning());
    }
    std::vector<std::string> Expected(const std::vector<std::string>& sections)
    {
        std::vector<std::string> cells;
        for (const std::string& section : sections)
            cells.push_back(plat::Format("%0.2f", LfReading({section}, 0, 0)));
        return cells;
    }
};

TEST_F(FentraspSupply, DodoStabilisersAtTheThreeSuppliesAreStoredFromTheDevice)
{
    std::vector<std::string> sections;
    for (const char* supply : {"Uн", "0,8Uн", "1,1Uн"})
        for (int stabiliser = 1; stabiliser <= 3; ++stabiliser)
            sections.push_back("DODO стабилизатор " + std::to_string(stabiliser) + " при " + supply);
    RunFromTree(150, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<fentrasp::CPageProv202>(sheet);
        ASSERT_NE(page, nullptr);
        Walk(*page, sections, "fentrasp_page_202_running.png");
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_202_done.png"));
    });
    EXPECT_EQ(Cells(17), Expected(sections));
    const std::vector<std::string> boxes = Boxes();
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const std::string& text) { return text.rfind("Установите", 0) == 0; }),
              3)
        << "one supply prompt a column";
}

TEST_F(FentraspSupply, DuvuStabiliserAtTheThreeSuppliesIsStoredFromTheDevice)
{
    const std::vector<std::string> sections = {"DUVU стабилизатор при Uн", "DUVU стабилизатор при 0,8Uн",
                                               "DUVU стабилизатор при 1,1Uн"};
    RunFromTree(151, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<fentrasp::CPageProv212>(sheet);
        ASSERT_NE(page, nullptr);
        Walk(*page, sections, "fentrasp_page_212_running.png");
    });
    EXPECT_EQ(Cells(18), Expected(sections));
}

}  // namespace supply_on_host_test
