// Checks 150, 152 and 153 run end to end: Quilbrex's page against the real host on the
// emulator's ROR-O receiver, the user's actions at the receiver answering the page's prompts,
// and the protocol's cells matching what the profile puts on the LF multimeter.
#include "QuilbrexOnHostSetup.h"

#include "PageProv202.h"
#include "PageProv222.h"
#include "PageProv232.h"
#include "TestPicture.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kSupplyPrompts[] = {"Установите напряжение Uпит=220В", "Установите напряжение 0,8Uпит=176В",
                                      "Установите напряжение 1,1Uпит=242В"};
const char* const kSupplies[] = {"1,0 Uном", "0,8 Uном", "1,1 Uном"};

class RorPagesOnHost : public RorOnHost {};

// Every supply asked for, the probe held on each stabiliser's test point in turn until the
// page shows its voltage, "Дальше" at each: the twelve cells are the profile's points.
TEST_F(RorPagesOnHost, Check150StoresEveryTestPointAtEverySupply)
{
    RunFaster(5);  // five times as fast as real time, the host too
    StartOn("COM150");
    int supply = -1;
    m_answerer.SetShownObserver([&](const plat::ShownBox& box) {
        for (int c = 0; c < 3; ++c)
            if (box.text == kSupplyPrompts[c])
                supply = c;
    });
    for (const char* prompt : kSupplyPrompts)
        m_answerer.Answer(plat::IDOK, prompt);
    std::vector<std::string> expected;
    RunCheck<second_line::CPageProv202>(150, [&](second_line::CPageProv202& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        for (int point = 1; point <= 12 && page.IsRunning(); ++point) {
            const int column = (point - 1) / 4;
            ASSERT_EQ(supply, column);
            const std::string section = "Uстаб " + std::to_string((point - 1) % 4 + 1) + " при " + kSupplies[column];
            ASSERT_TRUE(Select(section)) << section;
            char text[16];
            std::snprintf(text, sizeof text, "%0.2f", LfReading({section}, 0, 0));
            expected.push_back(text);
            ASSERT_TRUE(RunUntil([&] { return page.GetDlgItemText(CSupplyVoltagePage::IDC_READING) == text; }))
                << section << ": " << page.GetDlgItemText(CSupplyVoltagePage::IDC_READING).toStdString();
            if (point == 12) {
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check150_running.png"));
            }
            page.SendCommand(CSupplyVoltagePage::IDC_NEXT);
        }
        EXPECT_FALSE(page.IsRunning());
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check150.png"));
    });
    ASSERT_EQ(expected.size(), 12u);
    for (int cell = 0; cell < 12; ++cell)
        EXPECT_EQ(Cell(20, cell), expected[size_t(cell)]) << cell;
    EXPECT_EQ(m_answerer.Texts(), (std::vector<std::string>{"CCheckSheet", kSupplyPrompts[0], kSupplyPrompts[1],
                                                             kSupplyPrompts[2]}));
}

// The probe on the filter's output: nine points, each within 0.1 dB of the profile's response.
TEST_F(RorPagesOnHost, Check152MeasuresTheFiltersResponse)
{
    RunFaster(5);  // five times as fast as real time, the host too
    StartOn("COM152");
    ASSERT_TRUE(Select("Ф 3,12"));
    const double frequencies[] = {2900, 2940, 2980, 3060, 3120, 3180, 3260, 3300, 3340};
    RunCheck<second_line::CPageProv222>(152, [&](second_line::CPageProv222& page, plat::CPropertySheet& sheet) {
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
        EXPECT_EQ(page.m_graph.GetCountPoints(), 9);
        QApplication::processEvents();  // the graph redraws once per turn of the event loop
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check152.png"));
    });
    for (int i = 0; i < 9; ++i) {
        const double expected = CFilterResponsePage::Attenuation(2.0, LfReading({"Ф 3,12"}, 2.0, frequencies[i]));
        EXPECT_NEAR(std::atof(Cell(22, i).c_str()), expected, 0.1) << frequencies[i] << " Hz: " << Cell(22, i);
    }
    EXPECT_EQ(m_answerer.Texts(), std::vector<std::string>{"CCheckSheet"});
}

// Both pairs of sockets: each negative reading asks for the leads to be swapped, which the user
// does; every cell is the profile's output, its sign as the sockets give it. The page reads the
// point again with a measurement made after the swap, so each swap is asked for once, at the
// point where the output changes its sign, on a faster clock too.
TEST_F(RorPagesOnHost, Check153KeepsTheSignAcrossTheLeadSwaps)
{
    RunFaster(5);  // five times as fast as real time, the host too
    StartOn("COM153");
    ASSERT_TRUE(Select("Гнезда 1-6"));
    const std::string swap = "Выводы НЧ вольтметра наоборот";
    bool swapped = false;
    const second_line::CPageProv232* running = nullptr;
    std::vector<int> swapsAt;  // the point each swap was asked for at
    m_answerer.SetShownObserver([&](const plat::ShownBox& box) {
        if (box.text == "Измените полярность на входе НЧ вольтметра") {
            swapsAt.push_back(running ? running->m_nPoint : 0);
            swapped = !swapped;
            Select(swapped ? swap : "-" + swap);
        } else if (box.text == "Подключитесь к гнездам 1_2 дискриминатора") {
            Select("Гнезда 1-2");
        }
    });
    m_answerer.Answer(plat::IDOK, "Подключитесь к гнездам 1_6 дискриминатора");
    // The sockets 1-6 are read on AC, 1-2 on DC, where a reading of the wrong polarity is none:
    // the leads swapped at 3000 Hz of the second row and back at 3120 Hz, where it turns positive.
    m_answerer.Answer(plat::IDOK, "Подключитесь к гнездам 1_2 дискриминатора");
    m_answerer.Answer(plat::IDOK, "Измените полярность на входе НЧ вольтметра");
    m_answerer.Answer(plat::IDOK, "Измените полярность на входе НЧ вольтметра");
    RunCheck<second_line::CPageProv232>(153, [&](second_line::CPageProv232& page, plat::CPropertySheet& sheet) {
        running = &page;
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_TRUE(RunUntil([&] { return !page.IsRunning(); }, 60000));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_check153.png"));
        running = nullptr;
    });
    EXPECT_EQ(swapsAt, (std::vector<int>{8, 11})) << "3000 Hz and 3120 Hz of the second row";
    const double frequencies[] = {3000, 3030, 3060, 3120, 3180, 3220, 3240};
    for (int i = 0; i < 14; ++i) {
        const double expected = LfReading({i < 7 ? "Гнезда 1-6" : "Гнезда 1-2"}, 1.4, frequencies[i % 7]);
        EXPECT_NEAR(std::atof(Cell(23, i).c_str()), expected, 0.01) << i << ": " << Cell(23, i);
        EXPECT_EQ(Cell(23, i).front() == '-', expected < 0) << i << ": " << Cell(23, i);
    }
}

}  // namespace
