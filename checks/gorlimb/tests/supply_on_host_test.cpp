// Checks 150 and 151 against the real host on the emulator's DODO-DUVU receiver: the user sets
// each supply voltage the page asks for and holds the LF multimeter's probe on each stabiliser,
// the worker reads it through the host's control window in the host's remote mode, and "Дальше"
// stores what the device gives there. The sheet's buttons stay off while the worker runs and come
// back at every stop; a negative reading shows the polarity warning and is stored as 0.
#include "GorlimbOnHostSetup.h"

#include "PageProv202.h"
#include "PageProv212.h"
#include "SupplyPages.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace supply_on_host_test {

const char* const kPrompts[] = {"Установите напряжение Uпит=220В", "Установите напряжение 0,8Uпит=176В",
                                "Установите напряжение 1,1Uпит=242В"};
const char* const kSupplies[] = {"Uн", "0,8Uн", "1,1Uн"};

// The sections of the DODO receiver's four stabilisers at the supplies given.
std::vector<std::string> DodoSections(std::initializer_list<int> supplies)
{
    std::vector<std::string> sections;
    for (int supply : supplies)
        for (int stabiliser = 1; stabiliser <= 4; ++stabiliser)
            sections.push_back("DODO стабилизатор " + std::to_string(stabiliser) + " при " + kSupplies[supply]);
    return sections;
}

class GorlimbSupply : public GorlimbOnHost {
protected:
    // The sections probed in turn: each selected, its reading awaited on the page, "Дальше".
    void Walk(CSupplyVoltagePage& page, const std::vector<std::string>& sections, const std::string& picture = "")
    {
        for (const std::string& section : sections) {
            SCOPED_TRACE(section);
            ASSERT_TRUE(page.IsRunning());
            ASSERT_TRUE(Select(section));
            ASSERT_TRUE(AwaitReading(page, Volts(section)));
            if (&section == &sections.back() && !picture.empty()) {
                EXPECT_TRUE(zemiltest::SavePicture(*page.GetParentSheet(), picture));
            }
            page.SendCommand(CSupplyVoltagePage::IDC_NEXT);
        }
        EXPECT_FALSE(page.IsRunning());
        EXPECT_FALSE(page.IsMeasureThreadRunning());
    }
    std::string Volts(const std::string& section) const { return plat::Format("%0.2f", LfReading({section}, 0, 0)); }
    bool AwaitReading(CSupplyVoltagePage& page, const std::string& text)
    {
        return RunUntil([&] { return page.GetDlgItemText(CSupplyVoltagePage::IDC_READING).toStdString() == text; });
    }
    static bool SheetButtonsEnabled(plat::CPropertySheet& sheet)
    {
        bool enabled = true;
        for (int id : {int(plat::IDOK), int(plat::IDCANCEL), int(plat::IDHELP)})
            enabled = enabled && sheet.GetDlgItem(id)->isEnabled();
        return enabled;
    }
    std::vector<std::string> Expected(const std::vector<std::string>& sections) const
    {
        std::vector<std::string> cells;
        for (const std::string& section : sections)
            cells.push_back(Volts(section));
        return cells;
    }
};

// Every supply ticked: 220 V, 176 V and 242 V in turn, each asked for before its four points.
TEST_F(GorlimbSupply, Check150StoresEveryStabiliserAtEverySupply)
{
    StartOn("COM285");
    for (const char* prompt : kPrompts)
        AnswerBox(prompt);
    const std::vector<std::string> sections = DodoSections({0, 1, 2});
    RunCheck<gorlimb::CPageProv202>(150, [&](gorlimb::CPageProv202& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_FALSE(SheetButtonsEnabled(sheet));
        Walk(page, sections, "gorlimb_check150_running.png");
        EXPECT_TRUE(SheetButtonsEnabled(sheet));
        EXPECT_EQ(page.Norms(), std::vector<int>(12, 1));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check150.png"));
    });
    EXPECT_EQ(Cells(18), Expected(sections));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"CCheckSheet", kPrompts[0], kPrompts[1], kPrompts[2]}));
}

// Only "1,1Uн = 242В" ticked: cells 8 to 11, the run over after the fourth "Дальше", the other
// cells as they were.
TEST_F(GorlimbSupply, Check150WithOnlyTheHighSupplyMeasuresItsLastFourCells)
{
    StartOn("COM286");
    AnswerBox(kPrompts[2]);
    const std::vector<std::string> sections = DodoSections({2});
    RunCheck<gorlimb::CPageProv202>(150, [&](gorlimb::CPageProv202& page, plat::CPropertySheet&) {
        page.CheckDlgButton(CSupplyVoltagePage::IDC_FIRST_SUPPLY, 0);
        page.CheckDlgButton(CSupplyVoltagePage::IDC_FIRST_SUPPLY + 1, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_EQ(page.m_nPoint, 9);
        Walk(page, sections);
    });
    std::vector<std::string> cells = Cells(18);
    ASSERT_EQ(cells.size(), 12u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(cells[size_t(i)], "T" + std::to_string(i + 1)) << i;
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 8, cells.end()), Expected(sections));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"CCheckSheet", kPrompts[2]}));
}

TEST_F(GorlimbSupply, Check151WalksItsThreeCellsWithAPromptBeforeEach)
{
    StartOn("COM287");
    for (const char* prompt : kPrompts)
        AnswerBox(prompt);
    const std::vector<std::string> sections = {"DUVU стабилизатор при Uн", "DUVU стабилизатор при 0,8Uн",
                                               "DUVU стабилизатор при 1,1Uн"};
    RunCheck<gorlimb::CPageProv212>(151, [&](gorlimb::CPageProv212& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        Walk(page, sections, "gorlimb_check151_running.png");
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check151.png"));
    });
    EXPECT_EQ(Cells(19), Expected(sections));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"CCheckSheet", kPrompts[0], kPrompts[1], kPrompts[2]}));
}

// The probe the wrong way round on the first stabiliser: the warning instead of the reading, and "Дальше"
// stores 0.00, out of its norm. Then Stop and Start again, three times: each stop gives the
// sheet its buttons back, each start reads again.
TEST_F(GorlimbSupply, NegativeReadingStoresZeroAndEveryStopGivesTheButtonsBack)
{
    StartOn("COM288");
    AnswerBoxes(4);
    RunCheck<gorlimb::CPageProv202>(150, [&](gorlimb::CPageProv202& page, plat::CPropertySheet& sheet) {
        ASSERT_TRUE(Select("DODO стабилизатор 1 при Uн, щуп наоборот"));
        page.SendCommand(CPageProv::IDC_START_STOP);
        QWidget* warning = page.GetDlgItem(gorlimb::kPolarityWarning);
        ASSERT_TRUE(RunUntil([&] { return warning->isVisible(); }));
        EXPECT_EQ(page.GetDlgItemText(CSupplyVoltagePage::IDC_READING), "");
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check150_polarity.png"));
        page.SendCommand(CSupplyVoltagePage::IDC_NEXT);
        EXPECT_EQ(page.m_strCell[0], "0.00");
        EXPECT_EQ(page.Norms()[0], 0);
        ASSERT_TRUE(Select("DODO стабилизатор 1 при Uн"));
        for (int cycle = 0; cycle < 3; ++cycle) {
            SCOPED_TRACE(cycle);
            page.SendCommand(CPageProv::IDC_START_STOP);
            EXPECT_FALSE(page.IsRunning());
            EXPECT_FALSE(page.IsMeasureThreadRunning());
            EXPECT_TRUE(SheetButtonsEnabled(sheet));
            EXPECT_FALSE(warning->isVisible());
            page.SendCommand(CPageProv::IDC_START_STOP);
            ASSERT_TRUE(page.IsMeasureThreadRunning());
            EXPECT_FALSE(SheetButtonsEnabled(sheet));
            ASSERT_TRUE(AwaitReading(page, "6.00"));
        }
        page.SendCommand(CPageProv::IDC_START_STOP);
        EXPECT_TRUE(SheetButtonsEnabled(sheet));
    });
    EXPECT_EQ(Cell(18, 0), "0.00");
}

}  // namespace supply_on_host_test
