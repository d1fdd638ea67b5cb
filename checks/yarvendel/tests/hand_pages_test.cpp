// Yarvendel's pages typed by hand, each in its check's sheet as the tree opens it: the
// inspection's four fields under the check's title, and the insulation of four groups of
// circuits, a value below 10 MΩ in red.
#include "YarvendelTestKit.h"

#include "CheckSheet.h"
#include "PageProv31.h"
#include "PageProv41.h"
#include "ProtocolData.h"
#include "TestPicture.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace hand_pages_test {

using yarvendel::CPageProv41;

// Opens a check's sheet through the tree while a scripted answer waits for it, runs the test's
// step on the active page, and ends the sheet with Cancel. The steps compare titles, help numbers,
// field texts and colours with what the protocol holds. Since a step runs inside the dialog's
// callback, each test keeps a flag that proves it ran at all.
class YarvendelHandPages : public YarvendelFrameTest {
protected:
    // Page has to be named by the caller, as it cannot be deduced from a lambda passed for a
    // std::function.
    template <class Page>
    void WithPage(unsigned checkId, std::function<void(Page&, CCheckSheet&)> step)
    {
        // The answer is queued before Open, which brings up the sheet it is meant for.
        Answerer()
            .Dialog("CCheckSheet")
            .Call([step](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                sheet.resize(640, 480);
                auto* page = dynamic_cast<Page*>(sheet.GetActivePage());
                // A page of another type stops the callback here, so the step is skipped and the
                // caller's flag stays false.
                ASSERT_NE(page, nullptr);
                step(*page, sheet);
            })
            .End(plat::IDCANCEL);
        Open(checkId);
    }
    static bool HasText(QWidget& page, const QString& text)
    {
        // Labels at any depth count, but the whole text must match, not a part of it.
        for (const QLabel* label : page.findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        return false;
    }
};

TEST_F(YarvendelHandPages, AFreshInspectionShowsItsPlaceholdersUnderTheChecksTitle)
{
    bool ran = false;
    WithPage<second_line::CPageProv31>(133, [&](second_line::CPageProv31& page, CCheckSheet& sheet) {
        ran = true;
        EXPECT_EQ(page.windowTitle(), "Осмотр и проверка механической части");
        EXPECT_EQ(sheet.HelpContext(), 0x20000u + 168u);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page.GetDlgItemText(1000 + i), "T" + QString::number(i + 1)) << i;
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_page_31.png"));
    });
    EXPECT_TRUE(ran);
}

TEST_F(YarvendelHandPages, InsulationBelowTenMegohmsShowsRed)
{
    // One value for each case: just under the limit, exactly on it, an untouched placeholder, and
    // an empty field. The limit itself passes, so 10 is not red; the placeholder is not red
    // either, but the empty field is.
    const char* typed[] = {"9.99", "10", "T3", ""};
    for (int i = 0; i < 4; ++i)
        SetProtocolValue(App().m_protocol, 4, i, typed[i]);
    bool ran = false;
    WithPage<CPageProv41>(134, [&](CPageProv41& page, CCheckSheet& sheet) {
        ran = true;
        EXPECT_EQ(page.windowTitle(), "Проверка изоляции");
        EXPECT_EQ(sheet.HelpContext(), 0x20000u + 169u);
        EXPECT_EQ(page.m_nCells, 4);
        const bool red[] = {true, false, false, true};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Red(page.GetDlgItem(1000 + i)), red[i]) << typed[i];
        EXPECT_TRUE(HasText(page, "Контактные выходы команд (ПРД)"));
        EXPECT_TRUE(HasText(page, "XT4/7-XT4/8"));
        EXPECT_TRUE(zemiltest::SavePicture(sheet, "yarvendel_page_41.png"));
    });
    EXPECT_TRUE(ran);
}

}  // namespace hand_pages_test
