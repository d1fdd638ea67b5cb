// What the instrument window tests share: a frame that records the messages it receives, the
// four records, event pumping and pictures.
#pragma once

#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"
#include "platform/window.h"
#include "TestPicture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace instrtest {

// Delivers what is queued: posted messages, timer ticks, paints.
inline void Pump(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A left-button mouse event of `type` at the centre of `w`.
inline void MouseAtCentre(QWidget* w, QEvent::Type type)
{
    const QPointF centre = QRectF(w->rect()).center();
    QMouseEvent event(type, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

struct Posted {
    unsigned message;
    long wParam;
    long lParam;
    bool operator==(const Posted&) const = default;
};
inline void PrintTo(const Posted& p, std::ostream* os)
{
    *os << "{" << p.message << ", " << p.wParam << ", " << p.lParam << "}";
}

// The frame an instrument window posts its commands to.
class TestFrame : public plat::Window {
public:
    TestFrame() { Create("TestFrame", "test frame"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message >= plat::WM_USER)
            m_posted.push_back({message, static_cast<long>(wParam), static_cast<long>(lParam)});
        return 0;
    }
    // What arrived since the last call.
    std::vector<Posted> Take()
    {
        Pump();
        std::vector<Posted> posted;
        posted.swap(m_posted);
        return posted;
    }
    std::vector<Posted> m_posted;
};

struct Records {
    halvorsk::tagSetup setup;
    halvorsk::tagVirtualPribor pribor;
    halvorsk::tagSELV_W selv;
    halvorsk::tagMSEC_W msec;
};

// The widget as a person would see it, into the build folder.
inline std::string SaveShot(QWidget& widget, const std::string& name)
{
    widget.adjustSize();
    Pump();
    zemiltest::SavePicture(widget, name + ".png");
    return zemiltest::PicturePath(name + ".png").toStdString();
}

}  // namespace instrtest
