// What the generator and source window tests share on top of the instrument test kit: a user's
// double click, key press and typing, the posts of one command message, and answering the
// set-up dialog that a window runs modally.
#pragma once

#include "InstrumentTestKit.h"
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <chrono>
#include <memory>
#include <thread>

namespace instrtest {

// A left double click in the middle of the widget, delivered as the windowing system does:
// a disabled widget passes it on to its parents.
inline void DoubleClick(QWidget* w)
{
    MouseAtCentre(w, QEvent::MouseButtonDblClick);
    Pump();
}

// The focus on `w`, in the active window.
inline void Focus(QWidget* w)
{
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    Pump(1);
}

// A key pressed while `w` has the focus.
inline void Key(QWidget* w, int key)
{
    Focus(w);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    Pump();
}

// Text typed into an edit, which then loses the focus to `next`.
inline void Type(QWidget* edit, const QString& text, QWidget* next)
{
    Focus(edit);
    static_cast<QLineEdit*>(edit)->setText(text);
    Focus(next);
    Pump();
}

// The (wParam, lParam) pairs of the posts of one message.
inline std::vector<std::pair<long, long>> Codes(const std::vector<Posted>& posted, unsigned message)
{
    std::vector<std::pair<long, long>> codes;
    for (const Posted& p : posted) {
        if (p.message == message)
            codes.emplace_back(p.wParam, p.lParam);
    }
    return codes;
}

// Waits, pumping, until the frame has received `count` posts or a generous time has passed.
inline std::vector<Posted> TakeAtLeast(TestFrame& frame, size_t count)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frame.m_posted.size() < count && std::chrono::steady_clock::now() < deadline) {
        Pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return frame.Take();
}

// Delivers what arrives during `ms` milliseconds.
inline void PumpFor(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        Pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The fixture of a window class: its records and frame, the window object, its controls.
template <class Wnd>
class GeneratorTest : public ::testing::Test {
protected:
    using Codes = std::vector<std::pair<long, long>>;

    void TearDown() override
    {
        if (m_wnd && m_wnd->HasWindow())
            m_wnd->plat::CDialog::DestroyWindow();
    }
    // A new window object on the records, not yet open.
    void Construct() { m_wnd = std::make_unique<Wnd>(&m_frame, &m_rec.setup, &m_rec.pribor, &m_rec.selv, &m_rec.msec); }
    void Create()
    {
        ASSERT_EQ(m_wnd->Create(), 1);
        m_frame.Take();
    }
    QWidget* Item(int id) { return m_wnd->GetDlgItem(id); }
    void Click(int id)
    {
        m_wnd->template Item<QAbstractButton>(id)->click();
        Pump();
    }
    // One step of an up-down control.
    void Arrow(int upDown, int delta) { Item(upDown)->template findChildren<QAbstractButton*>()[delta > 0 ? 0 : 1]->click(); }
    // Switched on by a double click on the level, its posts dropped.
    void SwitchOn()
    {
        DoubleClick(Item(1017));
        m_frame.Take();
    }

    Records m_rec;
    TestFrame m_frame;
    std::unique_ptr<Wnd> m_wnd;
};

}  // namespace instrtest
