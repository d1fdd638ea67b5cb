// Pages of the shared kinds made from a rule on the dialogs of another family than the one
// they were first written for: the template's controls under the rule's ids, a run on the
// recording frame that reaches them there, and the page's picture.
#include "PointPage.h"

#include "RecordingPageFrame.h"
#include "TestPicture.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/propertysheet.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace page_from_rule_test {

using pagetest::Sent;

// Three points, one cell each, read from the LF multimeter.
class CThreePointPage : public CPointPage {
public:
    CThreePointPage(const CCheckPageIds& ids, CHostConnection* host)
        : CPointPage(400, 3, PointRule(ids, {UM_LFMULT}, ids.nHint), {3, 3, 1}, host)
    {
    }
    void Tick() { OnTimer(m_nTimerId); }
    const CCheckPageIds& Ids() const { return m_rule.ids; }

protected:
    void BuildTemplate() override
    {
        const CCheckPageIds& ids = m_rule.ids;
        plat::DialogTemplate dialog{342, 216, {FrameBox(ids, {4, 4, 334, 208})}};
        static constexpr const char* kLabels[] = {"Точка 1, В", "Точка 2, В", "Точка 3, В"};
        for (int i = 0; i < m_nCells; ++i) {
            dialog.items.push_back({plat::DialogControl::label, plat::IDC_STATIC, {14, 18 + 16 * i, 120, 8}, kLabels[i]});
            dialog.items.push_back(PlainCellItem(ids, i, {140, 16 + 16 * i, 60, 12}));
        }
        dialog.items.push_back(HintBox(ids, {14, 70, 316, 32}));
        dialog.items.push_back({plat::DialogControl::label, plat::IDC_STATIC, {20, 84, 120, 8}, "Измерено НЧ Мультиметром"});
        dialog.items.push_back(MeasuredLabel(ids, {142, 84, 50, 8}, "0"));
        AddRunControls(dialog);
        plat::BuildDialogTemplate(*this, dialog);
        setWindowTitle(QStringLiteral("Точки"));
    }
    void SwitchOnInstruments() override
    {
        m_nPoint = 1;
        SendMessageToFrame(UM_LFMULT, CMD_ON, 2344);
    }
    void OnRead() override { ShowReading(ReadVoltage(UM_LFMULT, 0)); }
};

class PageFromRuleTest : public testing::Test {
protected:
    template <class Page>
    Page& Open(std::unique_ptr<Page> page)
    {
        Page& made = *page;
        m_pPage = std::move(page);
        m_sheet.AddPage(m_pPage.get());
        EXPECT_TRUE(m_sheet.CreateModeless("#32770"));
        m_frame.Take();
        return made;
    }
    std::string Text(int id) const { return m_pPage->GetDlgItemText(id).toStdString(); }
    bool Enabled(int id) const { return m_pPage->GetDlgItem(id)->isEnabled(); }
    void Click(int id) { m_pPage->SendCommand(plat::UINT(id)); }

    pagetest::RecordingPageFrame m_frame;
    plat::CPropertySheet m_sheet{"Проверка", &m_frame};
    std::unique_ptr<plat::CPropertyPage> m_pPage;
};

// The Dastrel program's dialogs: cells from edit 1000, Start 1169, Back 1167, Next 1166,
// Record 1168, the indicator 1170, the reading 1176 and the hint 1190.
TEST_F(PageFromRuleTest, APointPageOnDastrelsIdsReadsShowsAndRecordsInItsOwnControls)
{
    CThreePointPage& page = Open(std::make_unique<CThreePointPage>(CCheckPageIds::Dastrel(), &m_frame.m_host));
    const CCheckPageIds ids = CCheckPageIds::Dastrel();
    for (int id : {1000, 1001, 1002, 1169, 1167, 1166, 1168, 1170, 1176, 1190, 991})
        EXPECT_NE(page.GetDlgItem(id), nullptr) << id;
    for (int id : {998, 1056, 1057, 1058, 1059, 1060, 1112})
        EXPECT_EQ(page.GetDlgItem(id), nullptr) << id;

    Click(ids.nStartStop);
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_ON, 2344}}));
    EXPECT_EQ(Text(ids.nStartStop), "Стоп");
    EXPECT_TRUE(Enabled(ids.nRecord));
    EXPECT_TRUE(Enabled(ids.nNext));
    EXPECT_FALSE(Enabled(ids.nBack));

    m_frame.onMessage = [this](const Sent& s) {
        if (s.message == UM_LFMULT && s.code == CMD_READ_U)
            m_frame.m_pribor.m_LMult.m_dU = 1.25;
    };
    page.Tick();
    EXPECT_EQ(m_frame.Take(), (std::vector<Sent>{{UM_LFMULT, CMD_READ_U, 0}}));
    EXPECT_EQ(Text(ids.nMeasured), "1.250");
    Click(ids.nNext);
    Click(ids.nRecord);
    EXPECT_EQ(std::vector<std::string>(page.m_strCell.begin(), page.m_strCell.begin() + 3),
              (std::vector<std::string>{"", "1.250", ""}));
    EXPECT_EQ(Text(ids.Cell(1)), "1.250");
    EXPECT_EQ(page.GetDlgItem(ids.Cell(1))->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(Enabled(ids.nBack));
    EXPECT_TRUE(zemiltest::SavePicture(m_sheet, "point_page_dastrel_ids.png"));

    Click(ids.nStartStop);
    EXPECT_EQ(m_frame.Take().back(), (Sent{UM_LFMULT, CMD_OFF, CMD_OFF}));
}

}  // namespace page_from_rule_test
