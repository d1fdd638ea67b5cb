// The АКА checks no tree item offers, as the check tables make them, in a sheet over a recording
// frame on the manual clock: which receiver has them, the receive path's level on each family's
// up-down, its regulation held at the generator's bound, what its stop and its closing switch
// off; the supply voltages' "Дальше" before a reading; the Ф 3,12 response reopened after a run
// stopped at its first point.
#include "AkaOffTreeChecks.h"
#include "AkaReceiverChecks.h"
#include "AkaTransmitterChecks.h"
#include "AkaTransmitterProfile.h"
#include "CommandValue.h"
#include "FilterResponsePage.h"
#include "PageProtocolView.h"
#include "ProtocolData.h"
#include "ReceivePathPage.h"
#include "RecordingPageFrame.h"
#include "SupplyVoltagePage.h"
#include "ZemilMessages.h"
#include "platform/propertysheet.h"
#include "platform/text.h"
#include "platform/ui.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace off_tree_pages_test {

using pagetest::Sent;

class OffTreePagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame.m_setup.m_nTizm[1] = 2344;  // 100 ms
        m_frame.m_setup.m_nTizm[2] = 2344;
        m_frame.onMessage = [this](const Sent& sent) { Answer(sent); };
    }
    void TearDown() override { Close(); }
    void Close()
    {
        if (m_pSheet && m_pSheet->GetSafeHwnd())
            m_pSheet->DestroyWindow();
        m_pPage.reset();
        m_pSheet.reset();
    }
    // The host: the HF multimeter reads the generator's level through the device's gain, the LF
    // multimeter what the test holds it on.
    void Answer(const Sent& sent)
    {
        if (sent.message == UM_HFGEN && sent.code == CMD_SET_LEVEL_HF)
            m_dLevel = LevelOfParam(sent.value);
        if (sent.message == UM_HFMULT && sent.code == CMD_READ_U)
            m_frame.m_pribor.m_HMult.m_dU.Set(m_dLevel * m_dHfGain);
        if (sent.message == UM_LFMULT && sent.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU.Set(m_dLfReading);
    }
    // The check's page as the table (the transmitters' unless given) makes it, with the cells
    // given, in the sheet.
    template <class Page>
    Page& Open(unsigned checkId, const std::vector<std::string>& cells = {},
               const CCheckTable& table = aka::AkaTransmitterCheckTable())
    {
        Close();
        m_pSheet = std::make_unique<plat::CPropertySheet>(QStringLiteral("Проверка"), &m_frame);
        const CSheetRow* sheet = table.FindSheet(checkId);
        EXPECT_NE(sheet, nullptr);
        m_pPage = sheet->pages.back().make({m_frame.m_host, m_view});
        auto* page = dynamic_cast<Page*>(m_pPage.get());
        EXPECT_NE(page, nullptr);
        for (size_t i = 0; i < cells.size(); ++i)
            page->m_strCell[i] = cells[i];
        m_pSheet->AddPage(page);
        EXPECT_TRUE(m_pSheet->CreateModeless("#32770"));
        page->m_pFrame = &m_frame;
        m_frame.Take();
        return *page;
    }
    static void Tick(CCheckPage& page) { page.SendMessage(plat::WM_TIMER, page.m_nTimerId, 0); }
    // The user clicks an arrow of the up-down `id`.
    static void ClickSpin(CPageProv& page, int id, bool up)
    {
        QWidget* upDown = page.GetDlgItem(id);
        ASSERT_NE(upDown, nullptr) << id;
        const auto arrows = upDown->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        arrows[up ? 0 : 1]->click();
    }
    static size_t Count(const std::vector<Sent>& sent, plat::UINT message, plat::WPARAM code)
    {
        return size_t(std::count_if(sent.begin(), sent.end(),
                                    [&](const Sent& s) { return s.message == message && s.code == code; }));
    }

    const CCheckProfile m_profile = aka::AkaTransmitterProfile("16");
    ProtocolData m_table{m_profile};
    const CPageProtocolView m_view{m_table, {}};
    pagetest::RecordingPageFrame m_frame;
    plat::TestAnswerer m_answerer;
    std::unique_ptr<plat::CPropertySheet> m_pSheet;
    std::unique_ptr<plat::CPropertyPage> m_pPage;
    double m_dLevel = 0.0, m_dHfGain = 1.0, m_dLfReading = 0.0;
};

// Each family's level up-down, the transmitters' 1292 and the receivers' 1390 (the other's is
// none of theirs): each click moves the level by 0.01 V and sends it, never below 0 V.
TEST_F(OffTreePagesTest, EachFamilysUpDownMovesTheLevelByTenMillivolts)
{
    const CCheckTable receivers = aka::AkaReceiverCheckTable({.bOffTreeChecks = true});
    const struct {
        const CCheckTable* table;
        int upDown, other;
    } families[] = {{&aka::AkaTransmitterCheckTable(), aka::kTransmitterLevelUpDown, aka::kReceiverLevelUpDown},
                    {&receivers, aka::kReceiverLevelUpDown, aka::kTransmitterLevelUpDown}};
    for (const auto& family : families) {
        SCOPED_TRACE(family.upDown);
        auto& page = Open<CReceivePathPage>(
            149, {"T1", "0", "", "", "", "", "", "", "", "", "", "", "", "", "", "100", "104"}, *family.table);
        EXPECT_EQ(page.GetDlgItem(family.other), nullptr);
        m_answerer.Answer(plat::IDOK);
        page.SendCommand(CPageProv::IDC_START_STOP);
        ASSERT_EQ(page.StateNow(), CReceivePathPage::manual);
        EXPECT_EQ(page.PointFrequencies().front(), 104000.0 - 3120.0);
        m_frame.Take();
        const struct {
            bool up;
            int clicks;
            double level;
        } steps[] = {{true, 1, 0.01}, {true, 29, 0.30}, {false, 5, 0.25}, {false, 40, 0.0}};
        for (const auto& step : steps) {
            for (int i = 0; i < step.clicks; ++i)
                ClickSpin(page, family.upDown, step.up);
            EXPECT_DOUBLE_EQ(page.m_dLevel, step.level);
            EXPECT_EQ(page.GetDlgItemText(1017).toStdString(), plat::Format("%0.3f", step.level));
        }
        // A level summed from 0.01 V steps travels as whole millivolts: 30 clicks are 300 mV.
        std::vector<double> sent;
        for (const Sent& s : m_frame.Take())
            if (s.message == UM_HFGEN && s.code == CMD_SET_LEVEL_HF)
                sent.push_back(double(s.value));
        ASSERT_EQ(sent.size(), 60u) << "none below 0 V";
        EXPECT_EQ(sent[29], 300.0);
        EXPECT_EQ(sent.back(), 0.0);
    }
}

// The receivers' table offers them and the alarm form only to a receiver whose rule says so.
TEST_F(OffTreePagesTest, OnlyAReceiverWithThemHasTheChecksOffTheTree)
{
    const CCheckTable with = aka::AkaReceiverCheckTable({.bOffTreeChecks = true});
    for (unsigned checkId : {145u, 149u, 150u, 151u, 152u, 153u}) {
        SCOPED_TRACE(checkId);
        EXPECT_EQ(aka::AkaReceiverCheckTable().FindSheet(checkId), nullptr);
        EXPECT_EQ(aka::AkaReceiverCheckTable().FindDispatch(checkId), nullptr);
        ASSERT_NE(with.FindDispatch(checkId), nullptr);
        EXPECT_EQ(with.FindDispatch(checkId)->types, std::vector<int>{int(checkId) - 130});
        EXPECT_TRUE(with.FindDispatch(checkId)->bSave);
    }
    EXPECT_EQ(with.FindSheet(145)->nPicture[0], 0u) << "the alarm form has no scheme";
}

// A device that reads a tenth of the level asks for more than the generator gives: the level
// climbs by 0.05 V a tick to the generator's 1 V and stays there, nothing recorded.
TEST_F(OffTreePagesTest, AnUnreachableTargetHoldsTheLevelAtTheGeneratorsBound)
{
    m_frame.m_setup.m_dHGenUMax = 1.0;
    auto& page = Open<CReceivePathPage>(149, {"T1", "0", "", "", "", "", "", "", "", "", "", "", "", "", "", "100", ""});
    m_answerer.Answer(plat::IDOK);
    page.SendCommand(CPageProv::IDC_START_STOP);
    for (int i = 0; i < 80; ++i)
        ClickSpin(page, aka::kTransmitterLevelUpDown, true);
    Tick(page);
    Tick(page);
    EXPECT_EQ(page.m_strCell[0], "0.800");
    m_dHfGain = 0.1;
    page.SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_EQ(page.StateNow(), CReceivePathPage::automatic);
    EXPECT_DOUBLE_EQ(page.Target(), 0.4);
    EXPECT_DOUBLE_EQ(page.m_dLevel, 0.4);
    m_frame.Take();
    for (int i = 0; i < 30; ++i)
        Tick(page);
    EXPECT_DOUBLE_EQ(page.m_dLevel, 1.0);
    EXPECT_EQ(m_dLevel, 1.0);
    EXPECT_EQ(Count(m_frame.Take(), UM_HFGEN, CMD_SET_LEVEL_HF), 12u) << "0.45 ... 1.0 V, then no more";
    EXPECT_EQ(page.m_strCell[2], "");
    EXPECT_TRUE(page.IsRunning());
}

// The stop switches the HF multimeter and generator off and the relays as a precaution; the LF
// multimeter stays on until the sheet closes.
TEST_F(OffTreePagesTest, TheReceivePathsStopLeavesTheLfMultimeterOnUntilTheSheetCloses)
{
    auto& page = Open<CReceivePathPage>(149, {"T1", "0", "", "", "", "", "", "", "", "", "", "", "", "", "", "100", ""});
    m_answerer.Answer(plat::IDOK);
    page.SendCommand(CPageProv::IDC_START_STOP);
    page.SendCommand(CPageProv::IDC_START_STOP);
    m_frame.Take();
    page.SendCommand(CPageProv::IDC_START_STOP);
    EXPECT_EQ(page.StateNow(), CReceivePathPage::idle);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_HFMULT, CMD_OFF, CMD_OFF}, {UM_HFGEN, CMD_OFF, CMD_OFF},
                                                 {UM_RELAYS, CMD_OFF, 0}}));
    std::vector<plat::UINT> instruments = page.Instruments();
    std::sort(instruments.begin(), instruments.end());
    EXPECT_EQ(instruments, (std::vector<plat::UINT>{UM_HFGEN, UM_HFMULT, UM_LFMULT})) << "the relays only switched off";
    m_pSheet->DestroyWindow();
    const std::vector<Sent> closing = m_frame.Take();
    EXPECT_EQ(Count(closing, UM_LFMULT, CMD_OFF), 1u);
}

// "Дальше" before the meter has given a value keeps the cell's text and moves on; a reading
// without a value does the same; a reading is stored.
TEST_F(OffTreePagesTest, SupplyNextBeforeAReadingKeepsTheCell)
{
    auto& page = Open<CSupplyVoltagePage>(150, std::vector<std::string>{"T1", "T2", "T3", "T4"});
    m_answerer.Answer(plat::IDOK);
    page.SendCommand(CPageProv::IDC_START_STOP);
    ASSERT_TRUE(page.IsRunning());
    const struct {
        bool tick;
        double reading;
        const char* stored;
    } points[] = {{false, 0.0, "T1"}, {true, -9999.0, "T2"}, {true, 5.02, "5.02"}};
    for (size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(page.m_nPoint, int(i) + 1);
        m_dLfReading = points[i].reading;
        if (points[i].tick)
            Tick(page);
        page.SendCommand(CSupplyVoltagePage::IDC_NEXT);
        EXPECT_EQ(page.m_strCell[i], points[i].stored);
        EXPECT_EQ(page.Norms()[i], 1);
    }
    EXPECT_EQ(page.m_nPoint, 4);
    EXPECT_EQ(m_answerer.Shown().size(), 1u) << "the supply asked for once";
}

// Reopened after a run stopped at its first point: that point alone is drawn and judged (24 dB
// fails "> 25" at 2900 Hz); the placeholders are neither drawn nor failed.
TEST_F(OffTreePagesTest, Filter312ReopenedDrawsAndJudgesOnlyMeasuredPoints)
{
    auto& page = Open<CFilterResponsePage>(152, {"24.0", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"});
    QApplication::processEvents();
    EXPECT_EQ(page.m_graph.GetCountPoints(), 1);
    EXPECT_EQ(page.Norms(), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(page.GetDlgItem(CPageProv::IDC_FIRST_CELL)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_NE(page.GetDlgItem(CPageProv::IDC_FIRST_CELL + 1)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_TRUE(m_frame.Take().empty());
}

}  // namespace off_tree_pages_test
