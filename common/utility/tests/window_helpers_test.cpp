// Points and sizes between windows and drawing contexts.
#include "WindowHelpers.h"

#include "platform/mainwnd.h"
#include "platform/object.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace tessaprim {
namespace {

// A main window that answers one message with the address of its object.
class ObjectOwner : public plat::Window {
public:
    // The tests use the neighbouring number, WM_USER + 8, as the message this window does not
    // answer, so the two must stay apart.
    static constexpr plat::UINT query = plat::WM_USER + 7;
    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override
    {
        // The address travels as the message's result and is no copy, so it holds only while the
        // owner lives.
        if (message == query)
            return reinterpret_cast<plat::LRESULT>(&object);
        return DefWindowProc(message, wParam, lParam);
    }
    plat::CObject object;
};

TEST(WindowHelpers, ObjectOfTheMainWindow)
{
    // Asked before a main window is set, so there is nobody to answer and the result is null.
    EXPECT_EQ(GetPointerOnTheObject(ObjectOwner::query), nullptr);
    ObjectOwner owner;
    ASSERT_TRUE(owner.Create("TessaprimTestMain", "main"));
    plat::AfxSetMainWnd(owner.m_hWnd);
    EXPECT_EQ(GetPointerOnTheObject(ObjectOwner::query), &owner.object);
    // This message falls through to DefWindowProc, and its answer must read as null.
    EXPECT_EQ(GetPointerOnTheObject(plat::WM_USER + 8), nullptr);
    // The main window is shared by the whole process, so it is unset before the owner goes out of
    // scope.
    plat::AfxSetMainWnd(0);
}

TEST(WindowHelpers, PointBetweenWindows)
{
    QWidget parent;
    parent.move(300, 200);
    QWidget a(&parent), b(&parent);
    a.move(10, 20);
    b.move(100, 50);
    plat::CPoint p(5, 5);
    // The helpers change p in place, so each line starts from the result before. Here (5, 5) in a
    // is (15, 25) in the parent, and less b's corner (100, 50) that is (-85, -25). The next line
    // takes this back through b to (15, 25), which the last three must leave alone.
    EXPECT_EQ(ConvertPointWnd1ToWnd2(p, &a, &b), plat::CPoint(-85, -25));
    EXPECT_EQ(ConvertPointWnd1ToWnd2(p, &b, &parent), plat::CPoint(15, 25));
    EXPECT_EQ(ConvertPointWnd1ToWnd2(p, &a, &a), plat::CPoint(15, 25));
    EXPECT_EQ(ConvertPointWnd1ToWnd2(p, nullptr, &a), plat::CPoint(15, 25));
    EXPECT_EQ(ConvertPointWnd1ToWnd2(p, &a, nullptr), plat::CPoint(15, 25));
}

TEST(WindowHelpers, PointsAndExtentsBetweenContexts)
{
    QImage first(100, 100, QImage::Format_RGB32), second(100, 100, QImage::Format_RGB32);
    plat::CDC from(&first), to(&second);
    from.Painter()->translate(10, 0);
    from.Painter()->scale(2, 2);  // logical (x, y) is device (10 + 2x, 2y)
    to.Painter()->translate(0, 4);  // device (x, y) is logical (x, y - 4)
    plat::CPoint p(3, 5);
    // Logical (3, 5) is device (16, 10), which is (16, 6) in the second context. p keeps that
    // value, so the same context twice or a null one must leave it as it is.
    EXPECT_EQ(LPtoLP(p, &from, &to), plat::CPoint(16, 6));
    EXPECT_EQ(LPtoLP(p, &from, &from), plat::CPoint(16, 6));
    EXPECT_EQ(LPtoLP(p, nullptr, &to), plat::CPoint(16, 6));
    plat::CSize s(3, 5);
    EXPECT_EQ(LPtoLP(s, &from, &to), plat::CSize(6, 10));  // no offsets for an extent
    EXPECT_EQ(LPtoLP(s, &to, nullptr), plat::CSize(6, 10));

    // The corners are taken in the order given and not sorted, so left may exceed right.
    plat::CRect r = PackPointsToRect(plat::CPoint(8, 9), plat::CPoint(2, 3));
    EXPECT_EQ(r.left, 8);
    EXPECT_EQ(r.top, 9);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.bottom, 3);
}

}  // namespace
}  // namespace tessaprim
