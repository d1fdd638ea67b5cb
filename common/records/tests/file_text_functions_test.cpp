// The file-error message, the text functions, the timed box and the level table.
#include "CalcArrayLGen.h"
#include "FileErrors.h"
#include "TextFunctions.h"
#include "TimedMessageBox.h"

#include "platform/resources.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace halvorsk {
namespace {

// The second argument picks the list of reasons and the first the entry in it. Cause 3 is a path
// that was not found when the flag is 0, but a damaged file when it is 1.
TEST(WorkWithFileError, ReasonFollowsTheCauseAndTheKindOfException)
{
    struct Case {
        int cause, archive;
        const char* reason;
    } cases[] = {
        {2, 0, "Файл не найден"},
        {3, 0, "Путь не найден"},
        {4, 0, "Слишком много открытых файлов"},
        {5, 0, "Доступ запрещен. Проверьте атрибуты файла."},
        {1, 0, "Неизвестная ошибка"},
        {9, 0, "Неизвестная ошибка"},
        {3, 1, "Файл поврежден"},
        {7, 1, "Файл поврежден"},
        {0, 1, "Неизвестная ошибка"},
        {8, 1, "Неизвестная ошибка"},
    };
    for (const Case& c : cases) {
        // A new answerer for each case keeps only that case's box, so the count of one holds and
        // Shown()[0] is the right message.
        plat::TestAnswerer answerer({plat::IDOK});
        WorkWithFileError(c.cause, c.archive);
        ASSERT_EQ(answerer.Shown().size(), 1u);
        EXPECT_EQ(answerer.Shown()[0].text,
                  std::string("При работе с файлом произошла следующая ошибка - ") + c.reason)
            << c.cause << ", " << c.archive;
        EXPECT_EQ(answerer.Shown()[0].type, plat::MB_OK);
    }
}

// A program's own string 2 must not replace the library's reason.
ZEMIL_RESOURCES(file_error_test_program, plat::ModuleKind::program)
{
    // Both ids are chosen to clash with the library's strings, for as long as this test program
    // runs.
    resources.Strings(plat::Language::russian, {{2, "чужой текст"}, {6, "чужой %s"}});
}

TEST(WorkWithFileError, TextsComeFromTheLibrarysOwnTable)
{
    plat::TestAnswerer answerer({plat::IDOK});
    WorkWithFileError(2, 0);
    EXPECT_EQ(answerer.Texts().at(0), "При работе с файлом произошла следующая ошибка - Файл не найден");
}

TEST(TextFunctions, LeaveOnlyNumeralsTakesTheFirstRun)
{
    // Spaces are dropped without ending the run, while the dot and the minus count as part of a
    // number. "Земил_ 1 24.cfg" thus gives "124.", ended by the c, and "Z 12_3" stops at the
    // underscore.
    EXPECT_EQ(LeaveOnlyNumerals("Z 12_3"), "12");
    EXPECT_EQ(LeaveOnlyNumerals("Земил_ 1 24.cfg"), "124.");
    EXPECT_EQ(LeaveOnlyNumerals("Z-5"), "-5");
    EXPECT_EQ(LeaveOnlyNumerals("Земил_new"), "");
    EXPECT_EQ(LeaveOnlyNumerals(""), "");
}

TEST(TextFunctions, ReplaceStrEndsWhenTheReplacementHoldsTheSearchedText)
{
    // The string is changed in place and also returned. The search goes on behind the inserted
    // text, so each original match is replaced once: "aaa" becomes six letters and the loop ends.
    std::string s = "a%20b%20";
    EXPECT_EQ(ReplaceStr(s, "%20", "_%20_"), "a_%20_b_%20_");
    EXPECT_EQ(s, "a_%20_b_%20_");
    std::string t = "aaa";
    EXPECT_EQ(ReplaceStr(t, "a", "aa"), "aaaaaa");
    // An empty search text leaves the string as it is.
    EXPECT_EQ(ReplaceStr(t, "", "x"), "aaaaaa");
    std::string u = "Земил%20ВЧ";
    EXPECT_EQ(ReplaceStr(u, "%20", " "), "Земил ВЧ");
}

TEST(TextFunctions, SpacesAreRemovedEverywhere)
{
    // All three remove inner spaces too, whatever their names suggest.
    for (auto del : {DelSpace, DelBegSpace, DelSpaceEnd})
        EXPECT_EQ(del("  a b  c "), "abc");
}

TEST(TimedMessageBox, CountdownShowsTheWholeSecondsAndTellsWhoAnswered)
{
    // The first box gets no answer and runs out; the second is answered with No.
    plat::TestAnswerer answerer({plat::TestAnswerer::timeOut, plat::IDNO});
    int answered = -1;
    // On a timeout the given default button is returned, and answered tells this apart from a user
    // who pressed the same button.
    EXPECT_EQ(TimedMessageBox(plat::MB_YESNO | plat::MB_ICONERROR, "Текст", "Внимание !!!", 15000,
                              plat::IDYES, "\nчерез %lu сек !", nullptr, &answered),
              unsigned(plat::IDYES));
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(TimedMessageBox(plat::MB_YESNO, "Текст", "", 15000, plat::IDYES, "", nullptr, &answered),
              unsigned(plat::IDNO));
    EXPECT_EQ(answered, 1);
    auto shown = answerer.Shown();
    ASSERT_EQ(shown.size(), 2u);
    // 15000 ms are shown as 15 through the %lu of the countdown text. The second box passes an
    // empty one and shows its message alone.
    EXPECT_EQ(shown[0].text, "Текст\nчерез 15 сек !");
    EXPECT_EQ(shown[0].caption, "Внимание !!!");
    EXPECT_EQ(shown[0].timeoutMs, 15000u);
    EXPECT_EQ(shown[1].text, "Текст");
}

TEST(CalcArrayLGen, AppendsEveryPairWithK1Outermost)
{
    // An entry already in the table shows that the new ones are appended and nothing is cleared.
    std::vector<CCALIBR_K1_K2_Uout> table{CCALIBR_K1_K2_Uout(7.0, 9, 9)};
    EXPECT_EQ(CalcArrayLGen(2.0, table), 1);
    ASSERT_EQ(table.size(), 1u + 255 * 255);
    EXPECT_EQ(table[0].m_dUout, 7.0);
    EXPECT_EQ(table[1].m_nK1, 1);
    EXPECT_EQ(table[1].m_nK2, 1);
    EXPECT_EQ(table[2].m_nK1, 1);
    EXPECT_EQ(table[2].m_nK2, 2);
    EXPECT_EQ(table[256].m_nK1, 2);
    EXPECT_EQ(table[256].m_nK2, 1);
    EXPECT_EQ(table.back().m_nK1, 255);
    EXPECT_EQ(table.back().m_nK2, 255);
    // K1 = 128, K2 = 64 worked by hand: a = 0.5, d = 0.25, c = 0.5 + 1/3, b = 0.5 / 1.25.
    const CCALIBR_K1_K2_Uout& e = table[1 + 127 * 255 + 63];
    ASSERT_EQ(e.m_nK1, 128);
    ASSERT_EQ(e.m_nK2, 64);
    double c = 0.5 + 1.0 / 3.0;
    // Comes to about 0.2162. The comparison allows a few units in the last place, so the order of
    // the operations may differ.
    EXPECT_DOUBLE_EQ(e.m_dUout, 2.0 * 0.25 * c / (c - 0.0625) * 0.4);
}

}  // namespace
}  // namespace halvorsk
