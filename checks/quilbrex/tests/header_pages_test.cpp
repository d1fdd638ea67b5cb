// The protocol header's pages (check 132): the page objects in a sheet that never showed them
// derive "Лист 3" from the band of "Лист 2" and the command pages' rows from "Лист 3"; the
// defaults by counterpart; the band edge stored when its edit is left; and check 132 through
// the dispatcher, its eight pages shown for a person to look at and OK writing the header's
// cells and the command groups' display flags.
#include "QuilbrexTestKit.h"

#include "CheckFrame.h"
#include "CheckSheet.h"
#include "CheckView.h"
#include "CommandDefaults.h"
#include "PageProv21.h"
#include "PageProv22.h"
#include "PageProv23.h"
#include "PageProv24.h"
#include "PageProv25.h"
#include "PageProv26.h"
#include "PageProv27.h"
#include "PageProv28.h"
#include "ProtocolData.h"
#include "TestPicture.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

#include <array>

#include <gtest/gtest.h>

namespace {

using namespace quilbrex;

constexpr int kFirst = CCheckPageIds::SecondLine().nFirstCell;

// The eight pages in their sheet, as the check's sheet holds them; no window is made.
struct Header {
    Header()
    {
        for (plat::CPropertyPage* page : std::initializer_list<plat::CPropertyPage*>{
                 &sheet1, &sheet2, &sheet3, &commands[0], &commands[1], &commands[2], &commands[3], &others})
            sheet.AddPage(page);
    }
    void Band(const char* lower, const char* upper)
    {
        sheet2.m_strCell[3] = lower;
        sheet2.m_strCell[4] = upper;
    }
    void Counterpart(const char* text, const char* index)
    {
        sheet3.m_strCell[CPageProv23::kCounterpart] = text;
        sheet3.m_strCell[CPageProv23::kCounterpartIndex] = index;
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
    struct Commands {
        CPageProv24 p24;
        CPageProv25 p25;
        CPageProv26 p26;
        CPageProv27 p27;
        CCommandPage& operator[](int i) { return *std::array<CCommandPage*, 4>{&p24, &p25, &p26, &p27}[size_t(i)]; }
    } commands;
    CPageProv28 others;
    plat::CPropertySheet sheet{QString("Файл, предприятие, объект, присоединение")};
};

class HeaderPagesTest : public QuilbrexAppTest {};

// The ROR-O pair on the upper edge with the second control offset: the control signal lies
// 3.75 kHz below the carrier.
TEST_F(HeaderPagesTest, TheUpperCarrierPutsTheControlSignalBelowIt)
{
    Header h;
    h.Band("100", "140");
    h.sheet3.m_strCell[CPageProv23::kCarrier] = "140";
    h.sheet3.m_strCell[CPageProv23::kControl] = "3750";
    h.Counterpart("32 - ROR-O ", "0");
    EXPECT_TRUE(h.sheet3.OnSetActive());
    const auto& cells = h.sheet3.m_strCell;
    EXPECT_EQ(Header::Items(*h.sheet3.m_cbCarrier), (std::vector<QString>{"100", "140"}));
    EXPECT_EQ(h.sheet3.m_cbControl->currentIndex(), 1);
    EXPECT_EQ(cells[13], "-");
    EXPECT_EQ(h.sheet3.GetDlgItemText(CPageProv23::IDC_SIGN), "-");
    EXPECT_EQ(cells[11], "136.2500000000");
    EXPECT_EQ(cells[12], "140.0000000000");
    EXPECT_EQ(cells[14], "0");
    EXPECT_EQ(cells[10], "32 - ROR-O ") << "the list's text keeps its trailing blank";
    EXPECT_EQ(cells[9], "есть");
    EXPECT_EQ(cells[2], "32");
    EXPECT_EQ(h.sheet3.GetDlgItemText(kFirst + 11), "136.2500000000");
}

// A band typed anew: the next activation offers the new edges, and the carrier that is no
// longer an edge falls back to the lower one.
TEST_F(HeaderPagesTest, ANewBandRebuildsTheCarrierList)
{
    Header h;
    h.Band("100", "140");
    h.sheet3.m_strCell[CPageProv23::kCarrier] = "140";
    h.Counterpart("32 - ROR-O ", "0");
    h.sheet3.OnSetActive();
    h.Band("200", "240");
    h.sheet3.OnSetActive();
    EXPECT_EQ(Header::Items(*h.sheet3.m_cbCarrier), (std::vector<QString>{"200", "240"}));
    EXPECT_EQ(h.sheet3.m_strCell[0], "200");
    EXPECT_EQ(h.sheet3.m_strCell[13], "+");
    EXPECT_EQ(h.sheet3.m_strCell[11], "203.6500000000");
    EXPECT_EQ(h.sheet3.m_strCell[12], "200.0000000000");
}

// Leaving a band edge stores it at once; leaving a list of "Лист 3" refreshes the channel.
TEST_F(HeaderPagesTest, LeavingTheFieldsStoresThemAndRefreshesTheChannel)
{
    Header h;
    h.sheet2.OnSetActive();
    for (int id : {CPageProv22::IDC_LOWER_EDGE, CPageProv22::IDC_UPPER_EDGE}) {
        h.sheet2.SetDlgItemText(id, id == CPageProv22::IDC_LOWER_EDGE ? "300" : "340");
        h.sheet2.SendCommand(plat::UINT(id), plat::EN_KILLFOCUS);
    }
    EXPECT_EQ(h.sheet2.m_strCell[3], "300");
    EXPECT_EQ(h.sheet2.m_strCell[4], "340");

    h.Counterpart("32 - АКА Ridu", "4");
    h.sheet3.OnSetActive();
    EXPECT_EQ(Header::Items(*h.sheet3.m_cbControl), (std::vector<QString>{"3060", "3180"}));
    h.sheet3.m_cbCarrier->setCurrentIndex(1);
    h.sheet3.m_cbControl->setCurrentIndex(1);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(h.sheet3.m_cbControl, &out);
    EXPECT_EQ(h.sheet3.m_strCell[0], "340");
    EXPECT_EQ(h.sheet3.m_strCell[1], "3180");
    EXPECT_EQ(h.sheet3.m_strCell[11], "336.8200000000");

    auto* number = dynamic_cast<QLineEdit*>(h.sheet2.GetDlgItem(kFirst));
    ASSERT_NE(number, nullptr);
    QString typed = "12a";
    int at = 3;
    EXPECT_EQ(number->validator()->validate(typed, at), QValidator::Invalid) << "digits only";
}

// A single-frequency counterpart of 14 commands: no control offset, no second frequencies,
// and commands 9 to 14 on the second page.
TEST_F(HeaderPagesTest, FourteenSingleFrequencyCommands)
{
    Header h;
    h.Band("100", "140");
    h.sheet3.m_strCell[CPageProv23::kCounterpart] = "14 - DODO-DUVU";
    h.sheet3.OnSetActive();
    EXPECT_EQ(Header::Items(*h.sheet3.m_cbControl), (std::vector<QString>{"0"}));
    EXPECT_EQ(h.sheet3.m_strCell[14], "6");
    EXPECT_EQ(h.sheet3.m_strCell[11], h.sheet3.m_strCell[12]);
    for (int p = 0; p < 4; ++p) {
        CCommandPage& page = h.commands[p];
        for (int i = 0; i < 16; ++i)
            page.m_strCell[size_t(i)] = "1000";
        page.OnSetActive();
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(testing::Message() << "page " << p << " row " << k);
            const bool shown = 8 * p + k < 14;
            EXPECT_EQ(page.GetDlgItem(kFirst + 2 * k)->isEnabled(), shown);
            EXPECT_EQ(page.m_strCell[size_t(2 * k)], shown ? "1000" : " ");
            EXPECT_FALSE(page.GetDlgItem(kFirst + 2 * k + 1)->isEnabled());
            EXPECT_EQ(page.m_strCell[size_t(2 * k + 1)], " ");
            EXPECT_EQ(page.GetDlgItemText(kFirst + 2 * k + 1), " ");
        }
    }
}

// The five commands of a single-frequency counterpart: the defaults fill them, the rest stay
// blank, and the pages beyond have nothing to fill.
TEST_F(HeaderPagesTest, FiveCommandsAndTheirDefaults)
{
    Header h;
    h.Band("100", "140");
    h.sheet3.m_strCell[CPageProv23::kCounterpart] = "5 - ВЧТО-М";
    h.sheet3.OnSetActive();
    CCommandPage& first = h.commands[0];
    first.OnSetActive();
    first.SendCommand(CCommandRowsPage::IDC_DEFAULTS);
    const std::vector<std::string> expected = {"100", " ", "200", " ", "300", " ", "400", " ",
                                               "500", " ", " ",   " ", " ",   " ", " ",   " "};
    EXPECT_EQ(std::vector<std::string>(first.m_strCell.begin(), first.m_strCell.begin() + 16), expected);
    EXPECT_EQ(first.GetDlgItemText(kFirst + 8), "500");
    for (int k = 5; k < 8; ++k)
        EXPECT_FALSE(first.GetDlgItem(kFirst + 2 * k)->isEnabled()) << k;
    EXPECT_TRUE(first.GetDlgItem(CCommandRowsPage::IDC_DEFAULTS)->isEnabled());
    h.commands[1].OnSetActive();
    EXPECT_FALSE(h.commands[1].GetDlgItem(CCommandRowsPage::IDC_DEFAULTS)->isEnabled());

    h.others.OnSetActive();
    h.others.SendCommand(CCommandRowsPage::IDC_DEFAULTS);
    EXPECT_EQ(std::vector<std::string>(h.others.m_strCell.begin(), h.others.m_strCell.begin() + 4),
              (std::vector<std::string>{"850", "1850", "800", "1700"}));
}

// The defaults table by group and counterpart, including an index outside the list.
TEST_F(HeaderPagesTest, TheDefaultsTable)
{
    struct Case {
        int group, counterpart;
        size_t count;
        size_t at;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{0, 0, 8, 4, "550", "1500"}, Case{0, 12, 8, 0, "500", "1450"}, Case{1, 3, 0, 0, "", ""},
                          Case{1, 7, 6, 3, "3700", ""}, Case{2, 4, 8, 7, "2040", ""}, Case{2, 1, 8, 4, "900", "1500"},
                          Case{3, 0, 8, 7, "850", "1800"}, Case{3, 5, 0, 0, "", ""}, Case{0, 8, 5, 4, "500", ""}}) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.counterpart);
        const std::vector<CommandFrequencies> commands = CommandDefaults(c.group, c.counterpart);
        ASSERT_EQ(commands.size(), c.count);
        if (c.count) {
            EXPECT_EQ(commands[c.at].first, c.first);
            EXPECT_EQ(commands[c.at].second, c.second);
        }
    }
}

// A fresh protocol: until "Лист 3" was shown the counterpart is a placeholder and every command
// row is off; its first showing picks the first counterpart.
TEST_F(HeaderPagesTest, AFreshProtocolKeepsTheCommandRowsOffUntilTheThirdPageWasShown)
{
    Header h;
    for (int i = 0; i < 15; ++i)
        h.sheet3.m_strCell[size_t(i)] = "T" + std::to_string(17 + i);
    h.commands[0].OnSetActive();
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(h.commands[0].GetDlgItem(kFirst + i)->isEnabled()) << i;
    EXPECT_EQ(h.commands[0].m_strCell[0], " ");
    h.sheet3.OnSetActive();
    EXPECT_EQ(h.sheet3.m_strCell[10], "32 - ROR-O ");
    h.commands[3].OnSetActive();
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(h.commands[3].GetDlgItem(kFirst + i)->isEnabled()) << i;
}

// A page reaches its siblings only through a sheet that holds them.
TEST_F(HeaderPagesTest, SiblingsOutsideTheSheetAreAnInvalidArgument)
{
    CPageProv24 alone;
    EXPECT_THROW(alone.SiblingCells(CPageProv23::kSheet3), std::invalid_argument);
    second_line::CPageProv21 sheet1;
    plat::CPropertySheet shortSheet{QString("Файл")};
    shortSheet.AddPage(&sheet1);
    shortSheet.AddPage(&alone);
    EXPECT_THROW(alone.SiblingCells(CPageProv23::kSheet3), std::invalid_argument);
}

// Check 132 from the HTML pane: the eight pages shown one after another (and pictured), OK
// storing every header cell and the command groups' flags.
TEST_F(HeaderPagesTest, CheckOneThirtyTwoThroughTheDispatcher)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    frame.resize(900, 600);
    frame.show();
    std::string path = File("шапка.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, 10, "100"));
    ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, 11, "140"));
    ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, 26, "14 - DODO-DUVU"));
    std::vector<std::string> captions;
    Answerer()
        .Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            sheet.resize(640, 480);
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                ASSERT_TRUE(sheet.SetActivePage(i));
                captions.push_back(sheet.GetPage(i)->TabCaption().toStdString());
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_header_" + std::to_string(i + 1) + ".png"));
            }
            auto& first = dynamic_cast<CCheckCells&>(*sheet.GetPage(0));
            for (int i = 0; i < 7; ++i) {
                first.m_strCell[size_t(i)] = "лист 1, " + std::to_string(i);
                sheet.GetPage(0)->SetDlgItemText(kFirst + i, QString::fromStdString(first.m_strCell[size_t(i)]));
            }
            dynamic_cast<CCommandRowsPage&>(*sheet.GetPage(7)).OnDefaults();
        })
        .End(plat::IDOK);
    plat::SendMessage(frame.View()->GetSafeHwnd(), 1267, 132, 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"Лист 1", "Лист 2", "Лист 3", "Команды 1-8", "Команды 9-16",
                                                  "Команды 17-24", "Команды 25-32", "Прочие команды"}));
    auto cell = [&](int type, int index) {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, type, index, text)) << index;
        return text;
    };
    EXPECT_EQ(cell(2, 0), "лист 1, 0");
    EXPECT_EQ(cell(2, 6), "лист 1, 6");
    EXPECT_EQ(cell(2, 10), "100");
    EXPECT_EQ(cell(2, 16), "100");
    EXPECT_EQ(cell(2, 27), "100.0000000000");
    EXPECT_EQ(cell(2, 30), "6");
    EXPECT_EQ(cell(2, 32), " ") << "no second frequency";
    EXPECT_EQ(cell(2, 47 + 12), " ") << "command 15 is beyond the counterpart's 14";
    EXPECT_EQ(cell(2, 95), "850");
    EXPECT_EQ(cell(2, 98), "1700");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(cell(5, 167 + k), k < 2 ? "_inline_" : "none") << k;
}

// What "Лист 3" shows is what OK stores. A fresh protocol's "Лист 3" shown before the band was
// typed offers the band's placeholders; the band typed on "Лист 2" afterwards and OK there: the
// protocol keeps the carrier "Лист 3" shows at its next opening, the band's lower edge, not the
// placeholder. The band typed anew and OK without opening "Лист 3": the same.
TEST_F(HeaderPagesTest, OkStoresTheCarrierTheThirdPageShowsForTheBandAsItStands)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    std::string path = File("шапка.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    auto header = [&](int index) {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, 2, index, text)) << index;
        return text;
    };
    auto typeBand = [](CCheckSheet& sheet, const char* lower, const char* upper) {
        ASSERT_TRUE(sheet.SetActivePage(CPageProv23::kSheet2));
        plat::CPropertyPage& page = *sheet.GetPage(CPageProv23::kSheet2);
        page.SetDlgItemText(CPageProv22::IDC_LOWER_EDGE, lower);
        page.SetDlgItemText(CPageProv22::IDC_UPPER_EDGE, upper);
    };
    const struct {
        const char* lower;
        const char* upper;
        bool bThirdPageFirst;
    } runs[] = {{"100", "104", true}, {"200", "204", false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.lower);
        Answerer()
            .Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                if (run.bThirdPageFirst) {
                    ASSERT_TRUE(sheet.SetActivePage(CPageProv23::kSheet3));
                    EXPECT_EQ(dynamic_cast<CPageProv23&>(*sheet.GetPage(CPageProv23::kSheet3)).m_cbCarrier->currentText(),
                              "T11") << "the placeholder of the band's lower edge";
                }
                typeBand(sheet, run.lower, run.upper);
            })
            .End(plat::IDOK);
        plat::SendMessage(frame.View()->GetSafeHwnd(), 1267, 132, 0);
        EXPECT_EQ(header(10), run.lower);
        EXPECT_EQ(header(16), run.lower);
        EXPECT_EQ(header(28), std::string(run.lower) + ".0000000000");
        EXPECT_EQ(header(29), "+");

        std::string shown;
        Answerer()
            .Dialog("CCheckSheet")
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                ASSERT_TRUE(sheet.SetActivePage(CPageProv23::kSheet3));
                shown = dynamic_cast<CPageProv23&>(*sheet.GetPage(CPageProv23::kSheet3)).m_cbCarrier->currentText().toStdString();
            })
            .End(plat::IDCANCEL);
        plat::SendMessage(frame.View()->GetSafeHwnd(), 1267, 132, 0);
        EXPECT_EQ(shown, header(16));
    }
}

// The counterpart changed on "Лист 3" after "Команды 1-8" got its defaults, and OK there: the
// protocol keeps the rows the command page shows for the new counterpart, five commands of one
// frequency each.
TEST_F(HeaderPagesTest, OkStoresTheCommandRowsTheCounterpartAsItStandsLeaves)
{
    CCheckFrame& frame = App().CreateMainFrameForTest();
    std::string path = File("шапка.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, 10, "100"));
    ASSERT_TRUE(SetProtocolValue(App().m_protocol, 2, 11, "140"));
    constexpr int kCommands1To8 = 3;
    Answerer()
        .Dialog("CCheckSheet")
        .Call([&](plat::CDialog& dialog) {
            auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
            ASSERT_TRUE(sheet.SetActivePage(CPageProv23::kSheet3));
            ASSERT_TRUE(sheet.SetActivePage(kCommands1To8));
            dynamic_cast<CCommandRowsPage&>(*sheet.GetPage(kCommands1To8)).OnDefaults();
            ASSERT_TRUE(sheet.SetActivePage(CPageProv23::kSheet3));
            dynamic_cast<CPageProv23&>(*sheet.GetPage(CPageProv23::kSheet3)).m_cbCounterpart->setCurrentIndex(8);
        })
        .End(plat::IDOK);
    plat::SendMessage(frame.View()->GetSafeHwnd(), 1267, 132, 0);
    auto header = [&](int index) {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, 2, index, text)) << index;
        return text;
    };
    EXPECT_EQ(header(26), "5 - ВЧТО-М");
    EXPECT_EQ(header(30), "8");
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(header(31 + 2 * k), k < 5 ? (k < 4 ? "500" : "550") : " ") << "command " << k + 1;
        EXPECT_EQ(header(32 + 2 * k), " ") << "no second frequency, command " << k + 1;
    }
}

}  // namespace
