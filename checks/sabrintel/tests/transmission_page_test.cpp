// Sabrintel's command transmission check on a recording frame and the manual clock: its timer at
// a tenth of the HF multimeter's measuring time, 34 rows with the service command ПА31, four
// columns 100 wide; Start resets the page's 102 cells and "Дальше" on ПА32 writes its last three.
#include "AkaTxPageProv102.h"
#include "CommandList.h"
#include "ListTexts.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "RecordingPageFrame.h"
#include "SabrintelProfile.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"

#include <gtest/gtest.h>

namespace transmission_page_test {

using aka::tx::CSignalRunPage;
using pagetest::Sent;

class Transmission : public aka::tx::CPageProv102 {
public:
    explicit Transmission(CHostConnection* host) : CPageProv102(sabrintel::CommandTransmissionRule(), host) {}
    void Tick() { OnTimer(m_nTimerId); }
    unsigned TimerMs() { return m_rule.timer.Period(Records()); }
};

class SabrintelTransmission : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[2] = 4688;  // 200 ms
        ASSERT_TRUE(SetProtocolValue(m_table, CPageProtocolView::kHeaderType, 1, "100"));
        m_frame.onMessage = [this](const Sent& sent) {
            if (sent.message == UM_HFMULT && sent.code == CMD_READ_F_U)
                m_frame.m_pribor.m_HMult.m_dFreqU.Set(103900.0);
            if (sent.message == UM_SELV && sent.code == CMD_READ_U)
                m_frame.m_pribor.m_SelV.m_dU.Set(1.55);
        };
        m_page.Attach({m_frame.m_host, m_view});
        m_sheet.AddPage(&m_page);
        ASSERT_TRUE(m_sheet.CreateModeless("#32770"));
        m_page.m_pFrame = &m_frame;
    }
    void TearDown() override { m_sheet.DestroyWindow(); }

    ProtocolData m_table{sabrintel::SabrintelProfile()};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{QStringLiteral("Проверка"), &m_frame};
    Transmission m_page{&m_frame.m_host};
};

TEST_F(SabrintelTransmission, ThirtyFourRowsTheServiceCommandAndATenthOfTheMeasuringTime)
{
    EXPECT_EQ(m_page.TimerMs(), 20u);
    ASSERT_EQ(m_page.m_nRows, 34) << "\"32\": 32 commands and two control frequencies";
    const std::pair<int, const char*> labels[] = {{0, "КЧ1"}, {2, "ПА1"}, {31, "ПА30"}, {32, "ПА31 служебная"}, {33, "ПА32"}};
    for (const auto& [row, label] : labels)
        EXPECT_EQ(m_page.List()->GetItemText(row, 0).toStdString(), label) << row;
    // Each column 100 pixels or as wide as its widest text ("ПА31 служебная" beside its box).
    for (int column = 0; column < 4; ++column)
        EXPECT_GE(m_page.List()->GetColumnWidth(column), 100) << column;
    EXPECT_EQ(ClippedListTexts(*m_page.List()), std::vector<std::string>{});

    for (int row = 0; row < m_page.m_nRows; ++row)
        m_page.List()->SetCheck(row, row == 33);
    m_page.SendCommand(CSignalRunPage::IDC_START_STOP);
    ASSERT_TRUE(m_page.IsRunning());
    for (int cell = 0; cell < 102; ++cell)
        EXPECT_EQ(m_page.m_strCell[size_t(cell)], "не изм.") << cell;
    m_frame.m_pribor.m_SelV.m_nRange.Set(4);  // the range that holds 1.55 V
    m_page.Tick();
    m_page.SendCommand(CSignalRunPage::IDC_NEXT);
    EXPECT_FALSE(m_page.IsRunning());
    EXPECT_EQ(m_page.m_strCell[99], "3900.0");
    EXPECT_EQ(m_page.m_strCell[100], "1.550");
    EXPECT_EQ(m_page.m_strCell[101], "6.021");
    EXPECT_EQ(m_page.m_strCell[96], "не изм.");
}

}  // namespace transmission_page_test
