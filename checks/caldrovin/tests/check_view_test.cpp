// Caldrovin's HTML pane on its own pages: check 135's page starts the LF multimeter only while
// it is closed and stops it only while open; check 132's page shows the markers' fragments as
// markup and a typed cell as text.
#include "CaldrovinTestKit.h"

#include "platform/testing/HtmlViewClicks.h"

#include <gtest/gtest.h>

namespace check_view_test {

class CaldrovinView : public CaldrovinFrameTest {
protected:
    void Click(const QString& text) { EXPECT_TRUE(plattest::ClickText(View(), text)) << text.toStdString(); }
};

TEST_F(CaldrovinView, SourceVoltagesPageStartsTheLfMultimeterOnlyWhileClosed)
{
    Select(140);
    EXPECT_FALSE(plattest::ClickText(View(), "Включить НЧ мультиметр")) << "check 140's page has no such input";
    Select(135);
    ASSERT_NE(ShownText().find("Напряжения источников"), std::string::npos);
    Click("Включить НЧ мультиметр");
    EXPECT_TRUE(Frame().IsLfMultimeterOpen());
    Click("Включить НЧ мультиметр");
    EXPECT_TRUE(Frame().IsLfMultimeterOpen()) << "a second start leaves it open";
    Click("Выключить НЧ мультиметр");
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
    Click("Выключить НЧ мультиметр");
    EXPECT_FALSE(Frame().IsLfMultimeterOpen());
}

TEST_F(CaldrovinView, HeaderPageShowsFragmentsAsMarkupAndTypedTextAsText)
{
    SetCell(2, 3, "<b>x</b>");
    Select(132);
    const std::string text = ShownText();
    EXPECT_NE(text.find("Заказчик: <b>x</b>"), std::string::npos) << "typed markup shown as text";
    EXPECT_NE(text.find("КП5-3"), std::string::npos);
    EXPECT_EQ(text.find("</u>"), std::string::npos) << "the labels' markup is markup";
}

}  // namespace check_view_test
