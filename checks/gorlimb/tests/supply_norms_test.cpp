// The norms of checks 141, 150 and 151 as the sheet opens on stored values: each bound is within
// its norm and a hundredth past it is not; a value out of its norm is painted white on red at
// once, a cell never measured counts as within.
#include "ANKAApp.h"
#include "CheckSheet.h"
#include "CheckViewTestKit.h"
#include "PageProv.h"
#include "PageProv112.h"
#include "PageProv202.h"
#include "PageProv212.h"

#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace supply_norms_test {

class GorlimbSupplyNorms : public CheckViewFixture<gorlimb::CANKAApp> {
protected:
    void SetUp() override
    {
        CheckViewFixture::SetUp();
        ShowMainFrame();
    }
    // The sheet of the check opened on its page; `look` sees the page.
    template <class Page>
    void OnPage(unsigned checkId, const std::function<void(Page&)>& look)
    {
        Sheet()
            .Call([&](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                Page* page = nullptr;
                for (auto& made : sheet.Pages())
                    page = page ? page : dynamic_cast<Page*>(made.get());
                ASSERT_NE(page, nullptr);
                ASSERT_TRUE(sheet.SetActivePage(page));
                look(*page);
            })
            .End(plat::IDCANCEL);
        Open(checkId);
    }
    static bool Red(CCheckPage& page, int cell)
    {
        return page.GetDlgItem(CPageProv::IDC_FIRST_CELL + cell)->palette().color(QPalette::Base) == QColor(255, 0, 0);
    }
};

TEST_F(GorlimbSupplyNorms, StoredValuesAreJudgedByTheirRowsAtOnce)
{
    // Row by row of the 220 V column, then a value each of the 176 V column's rows 2 and 3.
    const struct {
        int cell;
        const char* value;
        bool within;
    } cases[] = {{0, "6.50", true}, {1, "6.51", false}, {2, "4.50", true}, {3, "25.01", false},
                 {6, "4.49", false}, {7, "23.00", true}, {8, "T9", true}};
    for (const auto& c : cases)
        SetCell(18, c.cell, c.value);
    OnPage<gorlimb::CPageProv202>(150, [&](gorlimb::CPageProv202& page) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value);
            EXPECT_EQ(page.Norms()[size_t(c.cell)], c.within ? 1 : 0);
            EXPECT_EQ(Red(page, c.cell), !c.within);
        }
    });
}

TEST_F(GorlimbSupplyNorms, TheSingleStabilisersNormIsFiveVoltsWithinFiveHundredths)
{
    SetCell(19, 0, "4.95");
    SetCell(19, 1, "5.06");
    SetCell(19, 2, "5.05");
    OnPage<gorlimb::CPageProv212>(151, [&](gorlimb::CPageProv212& page) {
        EXPECT_EQ(page.Norms(), (std::vector<int>{1, 0, 1}));
        EXPECT_TRUE(Red(page, 1));
    });
}

// The output filters' norms, bounds included: 9.0 dB passes point 1, 12.0 point 6 and 17.0
// point 4, where 16.99 is red; a "T" cell is neither judged nor coloured.
TEST_F(GorlimbSupplyNorms, OutputFiltersAreJudgedByTheirPoints)
{
    const struct {
        int cell;
        const char* value;
        bool within;
    } cases[] = {{0, "9.0", true}, {9, "9.01", false}, {18, "7.0", true}, {27, "6.99", false}, {5, "12.0", true},
                 {3, "17.0", true}, {12, "16.99", false}, {13, "19.0", true}, {22, "18.99", false},
                 {125, "T126", true}};
    for (const auto& c : cases)
        SetCell(10, c.cell, c.value);
    OnPage<gorlimb::CPageProv112>(141, [&](gorlimb::CPageProv112& page) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value);
            EXPECT_EQ(page.Norms()[size_t(c.cell)], c.within ? 1 : 0);
            EXPECT_EQ(Red(page, c.cell), !c.within);
        }
    });
}

}  // namespace supply_norms_test
