// The timed message box on the screen (no answerer): its text counts the seconds down, the
// time-out presses the given button, and a button pressed before that wins, as other programs
// see and press it through the box's window.
#include "HostAppFixture.h"

#include "TimedMessageBox.h"
#include "platform/ipc.h"
#include "platform/ui.h"

#include <QTimer>

#include <regex>

namespace {

class TimedBox : public HostApp {
protected:
    // The box's static text, read as another program would; empty while no box is shown.
    static std::string ShownText()
    {
        plat::HWND box = plat::FindWindow("#32770", "Внимание !!!");
        plat::HWND text = box ? plat::FindWindowEx(box, 0, "STATIC", nullptr) : 0;
        return text ? plat::GetWindowText(text) : std::string();
    }
    // Shows the box, noting each new text, and presses `press` once a text was seen (0: never).
    unsigned Show(unsigned press, int* answered)
    {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            std::string text = ShownText();
            if (!text.empty() && (m_texts.empty() || m_texts.back() != text))
                m_texts.push_back(text);
            if (press && !m_texts.empty())
                plat::PostMessage(plat::FindWindow("#32770", "Внимание !!!"), plat::WM_COMMAND, press, 0);
        });
        poll.start(20);
        return halvorsk::TimedMessageBox(plat::MB_YESNO, "Текст", "Внимание !!!", 2200, plat::IDYES,
                                         "\nчерез %lu сек !", nullptr, answered);
    }
    std::vector<std::string> m_texts;
};

TEST_F(TimedBox, CountsDownAndPressesItsButtonAtTheTimeOut)
{
    int answered = -1;
    EXPECT_EQ(Show(0, &answered), unsigned(plat::IDYES));
    EXPECT_EQ(answered, 0);
    ASSERT_FALSE(m_texts.empty());
    // The window list keeps a title on one line.
    EXPECT_EQ(m_texts.front(), "Текст через 2 сек !");
    int last = 3;
    for (const std::string& text : m_texts) {
        std::smatch seconds;
        ASSERT_TRUE(std::regex_match(text, seconds, std::regex("Текст через ([0-9]) сек !"))) << text;
        EXPECT_LT(std::stoi(seconds[1]), last) << "the count goes down";
        last = std::stoi(seconds[1]);
    }
    EXPECT_EQ(ShownText(), "") << "the box's windows went with it";
}

TEST_F(TimedBox, ButtonPressedBeforeTheTimeOutIsTheAnswer)
{
    int answered = -1;
    EXPECT_EQ(Show(plat::IDNO, &answered), unsigned(plat::IDNO));
    EXPECT_EQ(answered, 1);
}

}  // namespace
