// Check 135 against the real host on the emulated instrument with the И6 inverter of the
// receiver: at 220 V, in each of its three load states, the operator types the supply and the
// input current, then holds the LF multimeter on "~220 В", "ВЫХ ЗГ" and "ВЫХ" as the page asks;
// "Записать" stores what the inverter gives there, and the meter is off after.
#include "GorlimbOnHostSetup.h"

#include "PageProv51.h"
#include "TestPicture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace inverter_on_host_test {

using gorlimb::CPageProv51;
using P = CPageProv51;

const char* const kStates[] = {"DODO и DUVU выкл.", "DODO вкл.", "DODO и DUVU вкл."};
// The sockets as the prompts name them, and as the profile's sections do.
const char* const kPrompted[] = {"\"~220 B\"", "\"ВЫХ ЗГ\"", "\"ВЫХ\""};
const char* const kSockets[] = {"~220 В", "ВЫХ ЗГ", "ВЫХ"};

class GorlimbInverter : public GorlimbOnHost {
protected:
    void SetUp() override
    {
        RunFaster(20);
        StartOn("COM5135");
        // The operator moves the probe while the page asks for the socket, before answering.
        WhileBoxShows([this](const std::string& text) {
            for (int socket = 0; socket < 3; ++socket)
                if (text.find(kPrompted[socket]) != std::string::npos)
                    Select(Section(m_nState, socket));
        });
    }
    static std::string Section(int state, int socket)
    {
        return std::string("Инвертор при 220 В, ") + kStates[state] + ", " + kSockets[socket];
    }
    // One column of the 220 V block: typed, then each socket probed and recorded.
    void PlayColumn(CPageProv51& page, int state)
    {
        m_nState = state;
        const int column = 3 + state;
        ASSERT_EQ(page.Position(), 13 + 4 * state);
        for (const auto& [row, typed] : {std::pair{0, "220"}, std::pair{1, "0.35"}}) {
            page.SetDlgItemText(1000 + 7 * column + row, typed);
            page.SendCommand(plat::UINT(1000 + 7 * column + row), plat::EN_KILLFOCUS);
        }
        for (int socket = 0; socket < 3; ++socket) {
            page.SendCommand(P::IDC_NEXT);
            const std::string section = Section(state, socket);
            ASSERT_TRUE(Shows(page, P::IDC_VOLTAGE, plat::Format("%0.3f", ProfilePoint(section, "lf-u").first))) << section;
            if (socket == 0) {
                ASSERT_TRUE(Shows(page, P::IDC_CURRENT, plat::Format("%0.3f", ProfilePoint(section, "lf-i").first)));
            }
            if (socket == 1) {
                ASSERT_TRUE(Shows(page, P::IDC_FREQUENCY, plat::Format("%0.1f", ProfilePoint(section, "lf-u").second)));
            }
            page.SendCommand(P::IDC_RECORD);
        }
        if (state < 2)
            page.SendCommand(P::IDC_NEXT);
    }
    int m_nState = 0;
};

TEST_F(GorlimbInverter, TheColumnsAt220VAreStoredFromTheInverter)
{
    AnswerBoxes(13);
    RunCheck<CPageProv51>(135, [&](CPageProv51& page, plat::CPropertySheet& sheet) {
        page.CheckDlgButton(P::IDC_FIRST_SUPPLY, 0);
        page.CheckDlgButton(P::IDC_FIRST_SUPPLY + 2, 0);
        page.SendCommand(CPageProv::IDC_START_STOP);
        for (int state = 0; state < 3; ++state)
            PlayColumn(page, state);
        EXPECT_EQ(page.Position(), 24);
        EXPECT_FALSE(page.GetDlgItem(P::IDC_NEXT)->isEnabled());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "gorlimb_check135_on_host.png"));
        page.SendCommand(CPageProv::IDC_START_STOP);
    });
    const std::vector<std::string> cells = Cells(5);
    ASSERT_EQ(cells.size(), 63u);
    for (int state = 0; state < 3; ++state) {
        SCOPED_TRACE(kStates[state]);
        const int first = 7 * (3 + state);
        const std::pair<double, double> oscillator = ProfilePoint(Section(state, 1), "lf-u");
        const std::vector<std::string> expected = {"220",
                                                   "0.35",
                                                   plat::Format("%0.1f", ProfilePoint(Section(state, 0), "lf-u").first),
                                                   plat::Format("%0.3f", ProfilePoint(Section(state, 0), "lf-i").first),
                                                   plat::Format("%0.2f", oscillator.first),
                                                   plat::Format("%0.1f", oscillator.second),
                                                   plat::Format("%0.2f", ProfilePoint(Section(state, 2), "lf-u").first)};
        EXPECT_EQ(std::vector<std::string>(cells.begin() + first, cells.begin() + first + 7), expected);
    }
    EXPECT_EQ(cells[0], "T1") << "the 176 V block was not ticked";
    const std::vector<std::string> boxes = Boxes();
    EXPECT_EQ(boxes.at(1), "Установите напряжение Uпит=220В\n");
    EXPECT_EQ(boxes.at(2), "Установите напряжение Uпит=220В\nDODO - выключить, DUVU - выключить");
    EXPECT_TRUE(RunUntilOff(Pribor().m_LMult));
}

}  // namespace inverter_on_host_test
