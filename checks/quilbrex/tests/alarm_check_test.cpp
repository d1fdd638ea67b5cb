// Check 145 opened as the tree opens it: its sheet holds the alarm page alone, without a scheme
// page, and OK stores the two edits' texts as they were typed, whatever they hold.
#include "QuilbrexTestKit.h"

#include "CheckSheet.h"
#include "PageProv152.h"
#include "ProtocolData.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

namespace {

class AlarmCheckTest : public QuilbrexFrameTest {
protected:
    std::string Cell(int index)
    {
        std::string text;
        EXPECT_TRUE(GetProtocolValue(App().m_protocol, 15, index, text)) << index;
        return text;
    }
};

TEST_F(AlarmCheckTest, OkKeepsBothTextsAsTyped)
{
    std::string path = File("сигнализация.Quilbrex");
    ASSERT_TRUE(App().SaveProtocolFile(path, plat::FALSE, 0));
    const std::pair<const char*, const char*> kTyped[] = {{"2,7", "1.35 В"}, {"", "нет"}};
    for (const auto& [command, control] : kTyped) {
        size_t pages = 0;
        Answerer()
            .Dialog("CCheckSheet")
            .Call([&, command = command, control = control](plat::CDialog& dialog) {
                auto& sheet = dynamic_cast<CCheckSheet&>(dialog);
                pages = sheet.Pages().size();
                EXPECT_EQ(sheet.SchemePage(), nullptr);
                auto* page = dynamic_cast<second_line::CPageProv152*>(sheet.Pages().at(0).get());
                ASSERT_TRUE(page);
                page->SetDlgItemText(CPageProv::IDC_FIRST_CELL, QString::fromUtf8(command));
                page->SetDlgItemText(CPageProv::IDC_FIRST_CELL + 1, QString::fromUtf8(control));
                EXPECT_TRUE(zemiltest::SavePicture(sheet, "quilbrex_alarm_check.png"));
            })
            .End(plat::IDOK);
        Open(145);
        EXPECT_EQ(pages, 1u);
        EXPECT_EQ(Cell(0), command);
        EXPECT_EQ(Cell(1), control);
    }
}

}  // namespace
