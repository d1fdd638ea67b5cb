// The demo's watch for a check's sheet among the published windows: a dialog with a dialog
// inside it (a property sheet with its pages) is one, a dialog or a box alone is none, and each
// change is told once.
#include "emulator/SheetWatch.h"

#include "TestWorld.h"
#include "platform/window.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetWatch, ADialogWithPagesIsASheetAndEachChangeIsToldOnce)
{
    TestWorld world;
    CSheetWatch watch;
    EXPECT_EQ(watch.Changed(), std::optional<bool>(false));
    plat::Window sheet, box, text;
    ASSERT_TRUE(sheet.Create("#32770", "ПВЗ-90: проверка"));
    ASSERT_TRUE(box.Create("#32770", "Гормедин"));
    ASSERT_TRUE(text.Create("STATIC", "Записать?", box.GetSafeHwnd()));
    EXPECT_EQ(watch.Changed(), std::nullopt) << "dialogs without pages";
    EXPECT_FALSE(CSheetWatch::IsSheetOpen());

    plat::Window page;
    ASSERT_TRUE(page.Create("#32770", "Схема", sheet.GetSafeHwnd()));
    EXPECT_EQ(watch.Changed(), std::optional<bool>(true));
    EXPECT_EQ(watch.Changed(), std::nullopt);
    page.DestroyWindow();
    sheet.DestroyWindow();
    EXPECT_EQ(watch.Changed(), std::optional<bool>(false));
    text.DestroyWindow();
    box.DestroyWindow();
}

}  // namespace
