// Message boxes: the test answerer's script and record, and real boxes shown on the GUI
// thread for an asker on another thread.
#include "platform/ui.h"

#include "platform/resources.h"
#include "platform/window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace ui_test {

// The message box on screen, if any.
QMessageBox* OpenBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    return nullptr;
}

// Runs the GUI thread's loop until done() or a few seconds passed.
template <typename Done>
void PumpUntil(Done done)
{
    for (int i = 0; i < 500 && !done(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(MessageBox, ButtonsAndDefaults)
{
    struct Case { unsigned type; std::vector<int> buttons; int def; };
    const Case cases[] = {
        {plat::MB_OK, {plat::IDOK}, plat::IDOK},
        {plat::MB_OKCANCEL | plat::MB_ICONEXCLAMATION, {plat::IDOK, plat::IDCANCEL}, plat::IDOK},
        {plat::MB_YESNO | plat::MB_DEFBUTTON2, {plat::IDYES, plat::IDNO}, plat::IDNO},
        {plat::MB_YESNOCANCEL | plat::MB_DEFBUTTON3, {plat::IDYES, plat::IDNO, plat::IDCANCEL},
         plat::IDCANCEL},
        {plat::MB_OK | plat::MB_DEFBUTTON3, {plat::IDOK}, plat::IDOK},  // out of range: the first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::BoxButtons(c.type), c.buttons) << c.type;
        EXPECT_EQ(plat::DefaultButton(c.type), c.def) << c.type;
    }
}

// Qt's own buttons speak the resources' language: Russian from Qt's translation by default,
// English once the English resources are chosen.
TEST(MessageBox, QtOwnTextsFollowTheResourceLanguage)
{
    auto cancelText = [] {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text().toStdString();
    };
    plat::SetResourceLanguage(plat::Language::russian);
    EXPECT_EQ(cancelText(), "Отмена");
    plat::SetResourceLanguage(plat::Language::english);
    EXPECT_EQ(cancelText(), "Cancel");
    plat::SetResourceLanguage(plat::Language::russian);
}

TEST(MessageBox, AnswererRecordsAndAnswersFromScript)
{
    plat::TestAnswerer outer({plat::IDOK});
    {
        plat::TestAnswerer answerer({plat::IDNO, plat::IDYES});
        EXPECT_EQ(plat::AfxMessageBox("Записать?", plat::MB_YESNO | plat::MB_ICONQUESTION), plat::IDNO);
        EXPECT_EQ(plat::MessageBox(nullptr, std::string("Сохранить?"), std::string("ЗЕМИЛ-ВЧ"),
                                   plat::MB_YESNO | plat::MB_DEFBUTTON2),
                  plat::IDYES);
        bool timedOut = false;
        answerer.Answer(plat::TestAnswerer::timeOut);
        EXPECT_EQ(plat::MessageBoxTimeout(nullptr, "Ждите", "", plat::MB_OKCANCEL, 5000, plat::IDOK,
                                          [](uint32_t s) { return "Ждите " + std::to_string(s) + " с"; },
                                          &timedOut),
                  plat::IDOK);
        EXPECT_TRUE(timedOut);
        answerer.AnswerFile("/tmp/a.cfg");
        answerer.AnswerFile("");
        plat::FileDialogRequest request;
        request.fileName = "*.cfg";
        request.filter = "Файлы коэффициентов(*.cfg)|*.cfg|Все файлы (*.*)|*.*||";
        EXPECT_EQ(plat::FileDialog(request), std::optional<std::string>("/tmp/a.cfg"));
        EXPECT_EQ(plat::FileDialog(request), std::nullopt);  // an empty answer: Cancel
        answerer.AnswerFont("Courier");
        EXPECT_EQ(plat::FontDialog(nullptr, QFont("Arial"))->family(), "Courier");

        auto shown = answerer.Shown();
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_EQ(shown[0].text, "Записать?");
        EXPECT_EQ(shown[0].type, plat::MB_YESNO | plat::MB_ICONQUESTION);
        EXPECT_EQ(shown[1].caption, "ЗЕМИЛ-ВЧ");
        EXPECT_EQ(shown[2].kind, plat::ShownBox::timedBox);
        EXPECT_EQ(shown[2].text, "Ждите 5 с");
        EXPECT_EQ(shown[2].timeoutMs, 5000u);
        EXPECT_EQ(shown[3].file.filter, request.filter);
        EXPECT_EQ(shown[5].text, "Arial");
    }
    // A box by string id shows the string of the resource modules.
    plat::ResourceRegistration strings("ui_test", plat::ModuleKind::library, [](plat::ResourceModule& r) {
        r.Strings(plat::Language::russian, {{23260, "Ошибка связи или Земил ВЧ не подключен !"}});
    });
    EXPECT_EQ(plat::AfxMessageBox(23260, plat::MB_TOPMOST | plat::MB_SETFOREGROUND | plat::MB_SYSTEMMODAL),
              plat::IDOK);
    // The inner answerer is gone; the outer one answers from its own script.
    EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"Ошибка связи или Земил ВЧ не подключен !"}));
}

// Nothing is answered by default: whatever the script does not expect, or meets once its
// answers of that kind are used up, fails the test naming what was shown, and is answered
// as Esc would (the default button where there is no Esc, a timed box runs out).
TEST(MessageBox, AnswererFailsOnWhatItsScriptDoesNotExpect)
{
    std::vector<std::string> reports;
    plat::AnswerFailureHandler previous =
        plat::SetAnswerFailureHandler([&](const std::string& report) { reports.push_back(report); });
    plat::TestAnswerer answerer({plat::IDYES});
    EXPECT_EQ(plat::AfxMessageBox("Записать?", plat::MB_YESNO), plat::IDYES);
    struct Case {
        std::function<int()> show;
        int answer;
        const char* report;
    };
    const Case cases[] = {
        {[] { return plat::AfxMessageBox("Сохранить?", plat::MB_YESNO | plat::MB_DEFBUTTON2); }, plat::IDNO,
         "does not expect message box \"Сохранить?\""},
        {[] { return plat::AfxMessageBox("Повторить?", plat::MB_OKCANCEL); }, plat::IDCANCEL,
         "does not expect message box \"Повторить?\""},
        {[] { return plat::MessageBoxTimeout(nullptr, "Ждите", "Пауза", plat::MB_OK, 1000, 77); }, 77,
         "does not expect timed box \"Ждите\" (caption \"Пауза\")"},
        {[] {
             plat::FileDialogRequest request;
             request.fileName = "*.cfg";
             return plat::FileDialog(request) ? 1 : 0;
         },
         0, "does not expect file dialog for \"*.cfg\""},
        {[] { return plat::FontDialog(nullptr, QFont("Arial")) ? 1 : 0; }, 0, "does not expect font dialog on \"Arial\""},
    };
    for (const Case& c : cases) {
        reports.clear();
        EXPECT_EQ(c.show(), c.answer) << c.report;
        ASSERT_EQ(reports.size(), 1u) << c.report;
        EXPECT_NE(reports[0].find(c.report), std::string::npos) << reports[0];
        // The report lists what was shown before, for the reader to see where the run went.
        EXPECT_NE(reports[0].find("shown so far:\n  message box \"Записать?\""), std::string::npos) << reports[0];
    }
    plat::SetAnswerFailureHandler(previous);
}

TEST(MessageBox, BoxAskedFromAnotherThreadIsShownOnTheGuiThread)
{
    std::atomic<int> result{0};
    std::atomic<bool> finished{false};
    std::thread asker([&] {
        result = plat::MessageBox(nullptr, "Продолжить?", "ЗЕМИЛ-ВЧ",
                                  plat::MB_YESNO | plat::MB_ICONQUESTION | plat::MB_DEFBUTTON2);
        finished = true;
    });
    QThread* boxThread = nullptr;
    QString text, defaultText;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (QMessageBox* box = OpenBox()) {
            boxThread = box->thread();
            text = box->text();
            defaultText = box->defaultButton()->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Да")
                    button->click();
        }
    });
    press.start(20);
    PumpUntil([&] { return finished.load(); });
    if (!finished)
        if (QMessageBox* box = OpenBox())
            box->reject();  // never leave the asker hanging
    asker.join();
    EXPECT_EQ(boxThread, qApp->thread());
    EXPECT_EQ(text, "Продолжить?");
    EXPECT_EQ(defaultText, "Нет");
    EXPECT_EQ(result, plat::IDYES);
}

// A short text under a long program name: the box is as wide as the name and a title bar's
// icon and buttons, so that the title is never cut in the middle.
TEST(MessageBox, ABoxIsAsWideAsItsTitle)
{
    for (const char* title : {"АКА-32 \"Ridu\" - приемник", "ПРД АКА-16 \"Ridu\" - передатчик, демо режим"}) {
        SCOPED_TRACE(title);
        int width = 0, titleWidth = 0;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (QMessageBox* box = OpenBox()) {
                width = box->width();
                titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
                box->accept();
            }
        });
        look.start(20);
        plat::MessageBox(nullptr, "Да?", title, plat::MB_OK);
        EXPECT_GE(width, titleWidth + 140);
        EXPECT_GT(titleWidth, 0);
    }
}

// A window of another thread whose handler asks for a box.
class CAsker : public plat::Window {
public:
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == plat::WM_USER)
            return plat::MessageBox(nullptr, "Связь потеряна", "", plat::MB_OKCANCEL);
        return plat::Window::WindowProc(message, wParam, lParam);
    }
};

TEST(MessageBox, BoxAskedWhileTheGuiThreadWaitsInASendToTheAsker)
{
    std::atomic<plat::HWND> hwnd{0};
    std::thread owner([&] {
        CAsker window;
        window.Create("CAsker", "asker");
        hwnd = window.GetSafeHwnd();
        plat::RunMessageLoop();
    });
    PumpUntil([&] { return hwnd.load() != 0; });
    QTimer press;  // fires inside the box's own loop, which runs within the send's wait
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (QMessageBox* box = OpenBox())
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Отмена")
                    button->click();
    });
    press.start(20);
    plat::LRESULT result = 0;
    EXPECT_EQ(plat::SendMessageTimeout(hwnd, plat::WM_USER, 0, 0, plat::SMTO_NORMAL, 5000, &result),
              plat::SendResult::ok);
    EXPECT_EQ(result, plat::IDCANCEL);
    plat::PostMessage(hwnd, plat::WM_QUIT);
    if (QMessageBox* box = OpenBox())
        box->reject();
    owner.join();
}

TEST(MessageBox, TimedBoxClosesItselfWithItsId)
{
    std::vector<uint32_t> counts;
    bool timedOut = false;
    QTimer guard;  // a box that never closes itself must not hang the run
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QMessageBox* box = OpenBox())
            box->reject();
    });
    guard.start(5000);
    int result = plat::MessageBoxTimeout(
        nullptr, "", "", plat::MB_YESNO, 1500, plat::IDNO,
        [&](uint32_t left) { counts.push_back(left); return "Осталось " + std::to_string(left); },
        &timedOut);
    EXPECT_EQ(result, plat::IDNO);
    EXPECT_TRUE(timedOut);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.front(), 1u);
    EXPECT_EQ(counts.back(), 0u);
}

}  // namespace ui_test
