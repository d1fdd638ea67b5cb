// Integer screen geometry: rotating points and sizes, angles and lengths of lines, segment
// spans, crossing points and feet of perpendiculars, points in circles, rectangles in
// rectangles, system regions against rectangles and window client areas.
#pragma once

#include "platform/gdi.h"

class QWidget;

namespace tessaprim {

using plat::CBrush;
using plat::CDC;
using plat::CPen;
using plat::CPoint;
using plat::CRect;
using plat::CRgn;
using plat::CSize;
using plat::POINT;
using plat::RECT;

// Rotation about the origin (or about c) by a radians, and halving.
void RotatePoint(CPoint& p, double a);
void RotatePoint(CPoint c, CPoint& p, double a);
void RotateSize(CSize& s, double a);
CPoint PointDiv2(CPoint a, CPoint b);
CSize SizeDivSubLine(CPoint a, CPoint b);

double AngleLine(CPoint p1, CPoint p2);
double AngleLine(CPoint p);
double LengthLine(CPoint p1, CPoint p2);
double LengthLine(double x1, double y1, double x2, double y2);
double LengthLine(double a, double b);
double LengthLine(CSize s);
double LengthLine(CPoint p);
// Closer to vertical than to horizontal.
int IsOrtoX(double a);
// Within a degree of a multiple of 90 degrees.
int IsOrto(double a);
// Equal to the whole degree, in whole turns.
int IsEqualAngles(double a, double b);

// c between a and b, ends included.
int PointInLine(int a, int b, int c);
// p in the span of the segment p1p2 (the rectangle of its ends); the line itself is not tested.
int PointInLine(CPoint p1, CPoint p2, CPoint p);
// r := the crossing of the lines a1a2 and b1b2; 1 when r lies in both spans.
int PointIntersectTwoLine(CPoint& r, CPoint a1, CPoint a2, CPoint b1, CPoint b2);
// p := the foot of the perpendicular from p on the line ab; 1 when it lies in ab's span.
int PointIntersectNormalTriangle(CPoint& p, CPoint a, CPoint b);

int PtInCircle(int x, int y, int cx, int cy, int r);
int PtInCircle(CPoint p, CPoint c, int r);
int PtInCircle(double x, double y, double cx, double cy, double r);
// In the circle inscribed in rc.
int PtInCircle(CPoint p, CRect rc);
int RectInRect(CRect a, CRect b);
// Normalises rc and widens a zero width by n on each side; a zero height ends upside down.
void PressureRect(CRect& rc, int n);

// System regions.
int RgnInRect(CRgn* rgn, CRect rc);
int RgnIntersectRgn(CRgn* a, CRgn* b, CRgn& result);
// How many of rc's one-unit border strips the region touches (0-4).
int IntersectRgnAndRect(CRgn* rgn, CRect rc);

// Windows.
CRect CalculateClientRect(QWidget* w);
CPoint TestClientWndPoint(QWidget* w, CDC* dc, CPoint p);
int TestClientWndRect(QWidget* view, CDC* dc, CRgn* rgn, QWidget* w, CDC* unused);
void MapDialogRectToView(RECT* r);

}  // namespace tessaprim
