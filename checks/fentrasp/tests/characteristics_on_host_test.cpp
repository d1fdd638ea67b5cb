// Check 135 against the real host on the emulated instrument with the И6 inverter: at each supply
// block (176, 220 and 242 V), in each of the inverter's three states, the operator types the
// supply and the input current, then holds the LF multimeter on "~220 В", "ВЫХ ЗГ" and "ВЫХ" as
// the page asks; "Записать" stores what the device gives there, and the check's cells are those
// of the profile.
#include "FentraspOnHostSetup.h"

#include "PageProv51.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace characteristics_on_host_test {

using fentrasp::CPageProv51;

const char* const kSupplies[] = {"176", "220", "242"};
const char* const kStates[] = {"DODO и DUVU выкл.", "DODO вкл.", "DODO и DUVU вкл."};
const char* const kSockets[] = {"~220 В", "ВЫХ ЗГ", "ВЫХ"};

class FentraspCharacteristics : public FentraspOnHost {
protected:
    void SetUp() override
    {
        RunFaster(20);
        StartOn("COM269");
        // The operator moves the probe while the page asks for the socket, before answering.
        WhileBoxShows([this](const std::string& text) {
            for (int socket = 0; socket < 3; ++socket)
                if (text.find(std::string("\"") + kSockets[socket] + "\"") != std::string::npos)
                    Select(Section(m_nBlock, m_nState, socket));
        });
    }
    int m_nBlock = 0;
    int m_nState = 0;

    static std::string Section(int block, int state, int socket)
    {
        return std::string("Инвертор при ") + kSupplies[block] + " В, " + kStates[state] + ", " + kSockets[socket];
    }
    // One column of a supply block: typed, then each socket probed and recorded; "Дальше" on
    // to the next column unless it is the walk's last.
    void PlayColumn(CPageProv51& page, int block, int state, bool last)
    {
        m_nBlock = block;
        m_nState = state;
        const int column = 3 * block + state;
        page.SetDlgItemText(1000 + 7 * column, kSupplies[block]);
        page.SendCommand(plat::UINT(1000 + 7 * column), plat::EN_KILLFOCUS);
        page.SetDlgItemText(1000 + 7 * column + 1, "1.25");
        page.SendCommand(plat::UINT(1000 + 7 * column + 1), plat::EN_KILLFOCUS);
        for (int socket = 0; socket < 3; ++socket) {
            page.SendCommand(1166);
            const std::string section = Section(block, state, socket);
            const auto [volts, hertz] = ProfilePoint(section, "lf-u");
            ASSERT_TRUE(Shows(page, CPageProv51::IDC_VOLTAGE, plat::Format("%0.3f", volts))) << section;
            if (socket == 1) {
                ASSERT_TRUE(Shows(page, CPageProv51::IDC_FREQUENCY, plat::Format("%0.1f", hertz)));
            }
            if (socket == 0) {
                ASSERT_TRUE(Shows(page, CPageProv51::IDC_CURRENT,
                                  plat::Format("%0.3f", ProfilePoint(section, "lf-i").first)));
            }
            page.SendCommand(1168);
        }
        if (!last)
            page.SendCommand(1166);
    }
};

// The 220 V block alone, then every block in turn.
TEST_F(FentraspCharacteristics, TheInvertersColumnsOfEverySupplyBlockAreStoredFromTheDevice)
{
    AnswerBoxes(12);
    RunFromTree(135, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv51>(sheet);
        ASSERT_NE(page, nullptr);
        page->CheckDlgButton(CPageProv51::kFirstSupplyBox, 0);
        page->CheckDlgButton(CPageProv51::kFirstSupplyBox + 2, 0);
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        ASSERT_EQ(page->Position(), 13);
        for (int state = 0; state < 3; ++state)
            PlayColumn(*page, 1, state, state == 2);
        EXPECT_EQ(page->Position(), 24);
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
    });
    EXPECT_EQ(Cells(5)[0], "T1") << "the 176 V block was not ticked";
    AnswerBoxes(36);
    RunFromTree(135, [&](plat::CPropertySheet& sheet) {
        auto* page = ShowPage<CPageProv51>(sheet);
        ASSERT_NE(page, nullptr);
        for (int block = 0; block < 3; ++block)
            page->CheckDlgButton(CPageProv51::kFirstSupplyBox + block, 1);
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
        // The page walks the nominal supply first, then the low and the high one.
        ASSERT_EQ(page->Position(), 13);
        for (int block : {1, 0, 2})
            for (int state = 0; state < 3; ++state)
                PlayColumn(*page, block, state, block == 2 && state == 2);
        EXPECT_EQ(page->Position(), 36);
        EXPECT_FALSE(page->GetDlgItem(1166)->isEnabled());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "fentrasp_page_51_done.png"));
        page->SendCommand(plat::UINT(CCheckPageIds::Dastrel().nStartStop));
    });
    const std::vector<std::string> cells = Cells(5);
    ASSERT_EQ(cells.size(), 63u);
    for (int block = 0; block < 3; ++block)
        for (int state = 0; state < 3; ++state) {
            SCOPED_TRACE(std::string(kSupplies[block]) + " В, " + kStates[state]);
            const int first = 7 * (3 * block + state);
            const auto [out, outHertz] = ProfilePoint(Section(block, state, 0), "lf-u");
            const auto [oscillator, hertz] = ProfilePoint(Section(block, state, 1), "lf-u");
            const std::vector<std::string> expected = {
                kSupplies[block],
                "1.25",
                plat::Format("%0.1f", out),
                plat::Format("%0.3f", ProfilePoint(Section(block, state, 0), "lf-i").first),
                plat::Format("%0.2f", oscillator),
                plat::Format("%0.1f", hertz),
                plat::Format("%0.2f", ProfilePoint(Section(block, state, 2), "lf-u").first)};
            EXPECT_EQ(std::vector<std::string>(cells.begin() + first, cells.begin() + first + 7), expected);
        }
    const std::vector<std::string> boxes = Boxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Установите напряжение Uпит=220В\nDODO - выключить, DUVU - выключить"),
              boxes.end());
}

}  // namespace characteristics_on_host_test
