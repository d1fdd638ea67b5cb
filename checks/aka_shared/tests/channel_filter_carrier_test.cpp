// The channel filter's page of the АКА programs (check 146) as a fresh protocol opens it: no
// carrier is shown until one is chosen, so the list's first carrier, once chosen, gives the six
// points about it.
#include "PageOnSheetTest.h"
#include "PageProv162.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace channel_filter_carrier_test {

using ChannelFilterCarrier = PageOnSheetTest;

TEST_F(ChannelFilterCarrier, AFreshPageShowsNoCarrierUntilOneIsChosen)
{
    auto made = std::make_unique<second_line::CPageProv162>(&m_frame.m_host);
    for (int cell = 0; cell < 12; ++cell)
        made->m_strCell[size_t(cell)] = "T" + std::to_string(cell + 1);
    second_line::CPageProv162& page = Open(std::move(made));
    auto* combo = dynamic_cast<QComboBox*>(page.GetDlgItem(second_line::CPageProv162::IDC_CARRIER));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "");
    EXPECT_EQ(page.m_strCell[0], "T1");
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->currentText(), "88");
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 6),
              (std::vector<std::string>{"83.7", "84.0", "84.7", "87.7", "88.0", "88.9"}));
}

}  // namespace channel_filter_carrier_test
