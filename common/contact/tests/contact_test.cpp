// The contact indicator: what each state shows for each kind, the clicks it reports to its
// parent with their codes and its number, and a picture of every state.
#include "Contact.h"

#include "ZemilMessages.h"
#include "platform/dialog.h"
#include "TestPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include <cstdlib>
#include <utility>
#include <vector>

namespace contact {
namespace {

// A dialog that keeps what its indicators send it.
class Parent : public plat::CDialog {
public:
    Parent() : plat::CDialog(100) { Window::Create("Parent", "parent"); }
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        if (message == UM_CONTACT_ONOFF)
            m_sent.emplace_back(static_cast<int>(wParam), static_cast<int>(lParam));
        return plat::CDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<int, int>> m_sent;
};

void Click(QWidget* w, QEvent::Type type)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(Contact, StatesOfEachKind)
{
    struct Case {
        int type;
        short state;
        bool closed;
    };
    // A switch the user sets is closed at 0; a watched input is closed at its bit 1.
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 1, true}, {0, 0, false},
                          {0, -1, false}, {1, 2, false}, {0, 3, false}};
    CContact c;
    for (const Case& k : cases) {
        c.SetBoType(k.type);
        c.SetOnOffContact(k.state);
        EXPECT_EQ(c.GetOnOffContact(), k.state);
        EXPECT_EQ(c.IsClosed(), k.closed) << "type " << k.type << " state " << k.state;
    }
}

// A page sets its indicators on every tick of its scan: the same state or kind again paints
// nothing, a new one paints the indicator.
TEST(Contact, PaintsOnlyWhatChanged)
{
    class Counted : public CContact {
    public:
        int m_nPaints = 0;

    protected:
        void paintEvent(QPaintEvent* e) override
        {
            ++m_nPaints;
            CContact::paintEvent(e);
        }
    };
    QWidget page;
    Counted c;
    c.Create(&page, 0);
    c.SetOnOffContact(0);
    page.show();
    QCoreApplication::processEvents();
    const struct {
        int type;
        short state;
        int paints;
    } ticks[] = {{0, 0, 0}, {0, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 1, 1}, {1, 1, 0}, {1, 3, 1}};
    for (const auto& tick : ticks) {
        c.m_nPaints = 0;
        c.SetBoType(tick.type);
        c.SetOnOffContact(tick.state);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.m_nPaints, tick.paints) << "type " << tick.type << " state " << tick.state;
    }
}

TEST(Contact, ClicksReportToTheParent)
{
    Parent parent;
    CContact out;
    CContact in;
    ASSERT_EQ(out.Create(&parent, 0), 1);
    ASSERT_EQ(in.Create(&parent, 0), 1);
    EXPECT_EQ(CContact().Create(nullptr, 0), 0);
    out.SetBoType(1);
    out.SetNumber(17);
    out.SetOnOffContact(1);
    in.SetNumber(5);
    in.SetOnOffContact(0);

    Click(&out, QEvent::MouseButtonPress);  // open -> closed: the output goes on
    EXPECT_EQ(out.GetOnOffContact(), 0);
    Click(&out, QEvent::MouseButtonPress);
    Click(&in, QEvent::MouseButtonPress);  // a watched input is no switch
    Click(&in, QEvent::MouseButtonDblClick);
    EXPECT_EQ(in.GetOnOffContact(), 0);
    out.setEnabled(false);  // a disabled indicator ignores clicks
    Click(&out, QEvent::MouseButtonPress);
    Click(&out, QEvent::MouseButtonDblClick);
    EXPECT_EQ(out.GetOnOffContact(), 1);
    const std::vector<std::pair<int, int>> expected = {
        {CMD_OUTPUT_ON, 17}, {CMD_OUTPUT_OFF, 17}, {CMD_RELAY_NOTIFY, 5}};
    EXPECT_EQ(parent.m_sent, expected);
}

TEST(Contact, Picture)
{
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    std::vector<std::unique_ptr<CContact>> contacts;
    const short states[] = {-1, 0, 1, 2, 3};
    for (int type = 0; type < 2; ++type) {
        for (int i = 0; i < 5; ++i) {
            for (bool enabled : {true, false}) {
                auto c = std::make_unique<CContact>();
                c->Create(&sheet, 0);
                c->SetBoType(type);
                c->SetOnOffContact(states[i]);
                c->setEnabled(enabled);
                c->setFixedSize(44, 28);
                grid->addWidget(c.get(), type * 2 + (enabled ? 0 : 1), i + 1);
                contacts.push_back(std::move(c));
            }
        }
        grid->addWidget(new QLabel(QStringLiteral("вид %1").arg(type), &sheet), type * 2, 0);
    }
    sheet.adjustSize();
    const QImage image = sheet.grab().toImage();
    ASSERT_TRUE(zemiltest::SavePicture(image, "contact_states.png"));
    // Closed (red) and open (green) lamps differ from each other and from no state.
    const auto lamp = [&](int row, int column) {
        const QWidget* c = grid->itemAtPosition(row, column)->widget();
        return image.pixelColor(c->geometry().left() + 4, c->geometry().bottom() - 4);
    };
    EXPECT_NE(lamp(2, 2), lamp(2, 3));
    EXPECT_NE(lamp(2, 1), lamp(2, 2));
    EXPECT_NE(lamp(2, 1), lamp(2, 5));
}

}  // namespace
}  // namespace contact
