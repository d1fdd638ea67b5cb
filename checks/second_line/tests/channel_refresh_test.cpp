// The channel refresh on a header page laid out as a transmitter program lays out its
// "Лист 3": the sign in cell 2, the control signal's frequency in cell 11, the counterpart's
// index in cell 12, no carrier or command-count cell, six counterparts, and the band on the
// sheet's first page. The sign and the control signal's frequency by the carrier's edge, a
// single-frequency counterpart, a band typed anew, the offsets the stored index chooses at
// activation, and leaving a list.
#include "ChannelRefresh.h"

#include "TeskComboBox.h"
#include "TypedEntryPage.h"
#include "platform/dialogtemplate.h"
#include "platform/propertysheet.h"

#include <QCoreApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace channel_refresh_test {

using plat::DialogControl;

constexpr CCheckPageIds kIds = CCheckPageIds::SecondLine();
enum : int { kCarrier = 0, kOffset = 1, kSign = 2, kTelemech = 9, kCounterpart = 10, kControlKHz = 11, kIndex = 12 };
enum : int { kCells = 13, kLower = 3, kUpper = 4 };

CChannelRule TransmitterChannel()
{
    using Family = CControlFamily;
    return {{kCarrier, kOffset, -1, kTelemech, kCounterpart, kControlKHz, -1, kSign, kIndex, 0, {kLower, kUpper}},
            {"32 - ROR-O ", "16 - ROR-O", "32 - АКА Ridu", "16 - АКА Ridu", "14 - АКПА-В или DODO-DUVU", "5 - ВЧТО-М"},
            {Family::rorO, Family::rorO, Family::ridu, Family::ridu, Family::singleFrequency, Family::singleFrequency,
             Family::singleFrequency},
            {}};
}

QWidget* NewList(QWidget* parent) { return new controls::CTeskComboBox(parent); }

plat::DialogTemplate ChannelDialog()
{
    plat::DialogTemplate dialog{300, 120, {{DialogControl::group, kIds.nFrame, {4, 4, 292, 112}}}};
    auto add = [&](int cell, DialogControl kind, plat::DialogRect at, QWidget* (*make)(QWidget*) = nullptr) {
        dialog.items.push_back({kind, kIds.Cell(cell), at, "", nullptr, 0, make});
    };
    add(kCarrier, DialogControl::custom, {10, 12, 60, 12}, NewList);
    add(kSign, DialogControl::label, {76, 14, 8, 8});
    add(kOffset, DialogControl::custom, {86, 12, 44, 12}, NewList);
    for (int cell = 3; cell < kTelemech; ++cell)
        add(cell, DialogControl::edit, {10 + 40 * (cell - 3), 30, 36, 12});
    add(kTelemech, DialogControl::custom, {10, 48, 40, 12}, NewList);
    add(kCounterpart, DialogControl::custom, {10, 66, 150, 12}, NewList);
    add(kControlKHz, DialogControl::edit, {10, 84, 80, 12});
    add(kIndex, DialogControl::edit, {100, 84, 30, 12});
    return dialog;
}

class ChannelPage : public CTypedEntryPage {
public:
    ChannelPage() : CTypedEntryPage(228, "Лист 3", kCells, {kIds, ChannelDialog(), {}}), m_channel(*this, TransmitterChannel()) {}

    QComboBox& List(int cell) const { return *Item<QComboBox>(kIds.Cell(cell)); }
    std::vector<QString> Items(int cell) const
    {
        std::vector<QString> items;
        for (int i = 0; i < List(cell).count(); ++i)
            items.push_back(List(cell).itemText(i));
        return items;
    }

protected:
    void BuildTemplate() override
    {
        CTypedEntryPage::BuildTemplate();
        m_channel.Bind(m_ids);
    }
    void OnActivate() override { m_channel.Activate(); }

private:
    CChannelRefresh m_channel;
};

// The band page first, the channel's page second, as a sheet holds them; no window is made.
struct Header {
    Header()
    {
        sheet.AddPage(&band);
        sheet.AddPage(&channel);
    }
    void Band(const char* lower, const char* upper)
    {
        band.m_strCell[kLower] = lower;
        band.m_strCell[kUpper] = upper;
    }
    std::vector<std::string>& cells = channel.m_strCell;

    CTypedEntryPage band{227, "Лист 2", 9, {kIds, {100, 40, {}}, {}}};
    ChannelPage channel;
    plat::CPropertySheet sheet{QString("Шапка")};
};

TEST(ChannelRefreshTest, TheCarriersEdgeGivesTheSignAndTheControlSignalsSide)
{
    struct Case {
        const char* carrier;
        const char* sign;
        const char* control;
    };
    for (const Case& c : {Case{"24", "+", "27.6500000000"}, Case{"40", "-", "36.3500000000"}}) {
        SCOPED_TRACE(c.carrier);
        Header h;
        h.Band("24", "40");
        h.cells[kCarrier] = c.carrier;
        h.cells[kCounterpart] = "32 - ROR-O ";
        h.cells[13] = "не из шапки";
        EXPECT_TRUE(h.channel.OnSetActive());
        EXPECT_EQ(h.channel.Items(kCarrier), (std::vector<QString>{"24", "40"}));
        EXPECT_EQ(h.cells[kSign], c.sign);
        EXPECT_EQ(h.channel.GetDlgItemText(kIds.Cell(kSign)).toStdString(), c.sign);
        EXPECT_EQ(h.cells[kControlKHz], c.control);
        EXPECT_EQ(h.channel.GetDlgItemText(kIds.Cell(kControlKHz)).toStdString(), c.control);
        EXPECT_EQ(h.cells[kIndex], "0") << "the index, not the carrier, is in cell 12";
        EXPECT_EQ(h.cells[13], "не из шапки") << "a cell outside the map stays";
    }
}

TEST(ChannelRefreshTest, ASingleFrequencyCounterpartLeavesTheOffsetZero)
{
    Header h;
    h.Band("24", "40");
    h.cells[kCarrier] = "24";
    h.cells[kCounterpart] = "5 - ВЧТО-М";
    h.channel.OnSetActive();
    EXPECT_EQ(h.channel.Items(kOffset), (std::vector<QString>{"0"}));
    EXPECT_EQ(h.cells[kOffset], "0");
    EXPECT_EQ(h.cells[kControlKHz], "24.0000000000");
    EXPECT_EQ(h.cells[kIndex], "5");
}

TEST(ChannelRefreshTest, ANewBandRebuildsTheCarrierListAndFallsBackToTheLowerEdge)
{
    Header h;
    h.Band("24", "40");
    h.cells[kCarrier] = "40";
    h.channel.OnSetActive();
    h.Band("50", "60");
    h.channel.OnSetActive();
    EXPECT_EQ(h.channel.Items(kCarrier), (std::vector<QString>{"50", "60"}));
    EXPECT_EQ(h.cells[kCarrier], "50");
    EXPECT_EQ(h.cells[kSign], "+");
    EXPECT_EQ(h.cells[kControlKHz], "53.6500000000");
}

// The index stored with the protocol, one beyond the list's positions included, chooses the
// offsets the list holds when the page opens, so that the offset chosen earlier stays chosen
// and the list is not filled anew; a fresh protocol's placeholders show the first
// counterpart, telemechanics "есть" and 3650 Hz.
TEST(ChannelRefreshTest, TheStoredIndexKeepsTheOffsetChosenEarlier)
{
    struct Case {
        const char* index;
        const char* counterpart;
        const char* offset;
        std::vector<QString> offsets;
        const char* shownCounterpart;
        const char* shownOffset;
        const char* control;
    };
    for (const Case& c : {Case{"2", "32 - АКА Ridu", "3180", {"3060", "3180"}, "32 - АКА Ridu", "3180", "27.1800000000"},
                          Case{"1", "16 - ROR-O", "3750", {"3650", "3750"}, "16 - ROR-O", "3750", "27.7500000000"},
                          Case{"6", "5 - ВЧТО-М", "3750", {"0"}, "5 - ВЧТО-М", "0", "24.0000000000"},
                          Case{"T29", "T27", "T18", {"3650", "3750"}, "32 - ROR-O ", "3650", "27.6500000000"}}) {
        SCOPED_TRACE(c.index);
        Header h;
        h.Band("24", "40");
        h.cells[kCarrier] = "24";
        h.cells[kTelemech] = "T26";
        h.cells[kIndex] = c.index;
        h.cells[kCounterpart] = c.counterpart;
        h.cells[kOffset] = c.offset;
        h.channel.OnSetActive();
        EXPECT_EQ(h.channel.Items(kOffset), c.offsets);
        EXPECT_EQ(h.cells[kCounterpart], c.shownCounterpart);
        EXPECT_EQ(h.channel.List(kOffset).currentText().toStdString(), c.shownOffset);
        EXPECT_EQ(h.cells[kOffset], c.offset) << "a list kept as it was leaves the cell's text";
        EXPECT_EQ(h.cells[kControlKHz], c.control);
        EXPECT_EQ(h.cells[kTelemech], "есть");
    }
}

// Leaving a list refreshes the channel; opening its own popup does not.
TEST(ChannelRefreshTest, LeavingAListRefreshesTheChannel)
{
    Header h;
    h.Band("24", "40");
    h.channel.OnSetActive();
    h.channel.List(kCarrier).setCurrentIndex(1);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(&h.channel.List(kCarrier), &popup);
    EXPECT_EQ(h.cells[kSign], "+");
    EXPECT_EQ(h.cells[kControlKHz], "27.6500000000");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&h.channel.List(kCarrier), &out);
    EXPECT_EQ(h.cells[kCarrier], "40");
    EXPECT_EQ(h.cells[kSign], "-");
    EXPECT_EQ(h.cells[kControlKHz], "36.3500000000");
}

}  // namespace channel_refresh_test
