// The protocol header's pages (check 132) in a sheet that never showed them: "Лист 2" gives its
// placeholders their usual values, "Лист 3" derives the carrier, the offset's sign and the
// control signal's frequency from the band of "Лист 2" and the equipment.
#include "YarvendelTestKit.h"

#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"

#include <gtest/gtest.h>

namespace header_pages_test {

using yarvendel::CPageProv22;
using yarvendel::CPageProv23;

struct Header {
    Header()
    {
        for (plat::CPropertyPage* page : std::initializer_list<plat::CPropertyPage*>{&sheet1, &sheet2, &sheet3})
            sheet.AddPage(page);
    }
    void Band(const char* lower, const char* upper)
    {
        sheet2.m_strCell[3] = lower;
        sheet2.m_strCell[4] = upper;
    }
    static std::vector<QString> Items(const QComboBox& combo)
    {
        std::vector<QString> items;
        for (int i = 0; i < combo.count(); ++i)
            items.push_back(combo.itemText(i));
        return items;
    }

    second_line::CPageProv21 sheet1;
    CPageProv22 sheet2;
    CPageProv23 sheet3;
    plat::CPropertySheet sheet{QString("Файл, предприятие, объект, присоединение")};
};

class YarvendelHeaderPages : public YarvendelAppTest {};

// The control signal lies inside the band: above a carrier at the lower edge, below one at the
// upper edge.
TEST_F(YarvendelHeaderPages, TheCarriersEdgeGivesTheSignAndTheControlSignalsFrequency)
{
    const struct {
        const char* carrier;
        const char* sign;
        const char* control;
    } cases[] = {{"24", "+", "27.6500000000"}, {"40", "-", "36.3500000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carrier);
        Header h;
        h.Band("24", "40");
        h.sheet3.m_strCell[CPageProv23::kCarrier] = c.carrier;
        h.sheet3.m_strCell[CPageProv23::kEquipment] = "32 - ROR-O ";
        h.sheet3.m_strCell[CPageProv23::kEquipmentIndex] = "0";
        ASSERT_TRUE(h.sheet3.OnSetActive());
        EXPECT_EQ(Header::Items(*h.sheet3.m_cbCarrier), (std::vector<QString>{"24", "40"}));
        EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kSign], c.sign);
        EXPECT_EQ(h.sheet3.GetDlgItemText(CPageProv23::IDC_SIGN), c.sign);
        EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kControlKhz], c.control);
        EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kEquipmentIndex], "0");
    }
}

TEST_F(YarvendelHeaderPages, ASingleFrequencyEquipmentLeavesTheOffsetZero)
{
    Header h;
    h.Band("24", "40");
    h.sheet3.m_strCell[CPageProv23::kCarrier] = "24";
    h.sheet3.m_strCell[CPageProv23::kEquipment] = "5 - ВЧТО-М";
    h.sheet3.m_strCell[CPageProv23::kEquipmentIndex] = "5";
    ASSERT_TRUE(h.sheet3.OnSetActive());
    EXPECT_EQ(Header::Items(*h.sheet3.m_cbControl), (std::vector<QString>{"0"}));
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kControlKhz], "24.0000000000");
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kEquipmentIndex], "5");
}

TEST_F(YarvendelHeaderPages, ANewBandRebuildsTheCarrierListAndFallsBackToTheLowerEdge)
{
    Header h;
    h.Band("24", "40");
    h.sheet3.m_strCell[CPageProv23::kCarrier] = "40";
    h.sheet3.OnSetActive();
    h.Band("100", "140");
    h.sheet3.OnSetActive();
    EXPECT_EQ(Header::Items(*h.sheet3.m_cbCarrier), (std::vector<QString>{"100", "140"}));
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kCarrier], "100");
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kSign], "+");
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kControlKhz], "103.6500000000");
}

// A fresh protocol's placeholders: the usual phase and voltages on "Лист 2", telemechanics
// "есть", the first equipment and the offset 3650 on "Лист 3".
TEST_F(YarvendelHeaderPages, AFreshProtocolShowsTheUsualValues)
{
    Header h;
    for (int i = 0; i < 9; ++i)
        h.sheet2.m_strCell[size_t(i)] = "T" + std::to_string(8 + i);
    for (int i = 0; i < 13; ++i)
        h.sheet3.m_strCell[size_t(i)] = "T" + std::to_string(17 + i);
    h.sheet2.OnSetActive();
    EXPECT_EQ(h.sheet2.m_strCell[5], "A");
    EXPECT_EQ(h.sheet2.m_strCell[6], "220");
    EXPECT_EQ(h.sheet2.m_strCell[7], "220");
    EXPECT_EQ(h.sheet2.GetDlgItemText(1005), "A");
    EXPECT_EQ(h.sheet2.m_strCell[8], "T16") << "the automation voltage has no usual value";
    h.sheet3.OnSetActive();
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kTelemech], "есть");
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kEquipment], "32 - ROR-O ");
    EXPECT_EQ(h.sheet3.m_cbControl->currentText(), "3650");
    EXPECT_EQ(h.sheet3.m_strCell[CPageProv23::kControlKhz], "3.6500000000") << "a placeholder carrier counts as 0";
}

// OK takes back what "Лист 3" shows for the band as it stands: a band typed anew after the page
// was shown, or in a later sheet that never shows it, moves the carrier to the new lower edge; a
// page that never derived its channel keeps the protocol's placeholders.
TEST_F(YarvendelHeaderPages, OkTakesBackTheChannelOfTheBandAsItStands)
{
    Header never;
    for (int i = 0; i < 13; ++i)
        never.sheet3.m_strCell[size_t(i)] = "T" + std::to_string(17 + i);
    never.Band("100", "140");
    never.sheet3.CellsTakenBack();
    EXPECT_EQ(never.sheet3.m_strCell[CPageProv23::kCarrier], "T17");
    EXPECT_EQ(never.sheet3.m_strCell[CPageProv23::kEquipment], "T27");

    Header shown;
    shown.Band("24", "40");
    shown.sheet3.m_strCell[CPageProv23::kCarrier] = "40";
    shown.sheet3.OnSetActive();
    ASSERT_EQ(shown.sheet3.m_strCell[CPageProv23::kSign], "-");
    shown.Band("100", "140");
    shown.sheet3.CellsTakenBack();
    EXPECT_EQ(shown.sheet3.m_strCell[CPageProv23::kCarrier], "100");
    EXPECT_EQ(shown.sheet3.m_strCell[CPageProv23::kSign], "+");
    EXPECT_EQ(shown.sheet3.m_strCell[CPageProv23::kControlKhz], "103.6500000000");

    Header later;
    later.sheet3.m_strCell = shown.sheet3.m_strCell;
    later.Band("200", "240");
    later.sheet3.CellsTakenBack();
    EXPECT_EQ(later.sheet3.m_strCell[CPageProv23::kCarrier], "200");
    EXPECT_EQ(later.sheet3.m_strCell[CPageProv23::kControlKhz], "203.6500000000");
}

}  // namespace header_pages_test
