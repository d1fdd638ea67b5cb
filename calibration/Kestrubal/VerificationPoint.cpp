// The verification points' table and their groups.
#include "VerificationPoint.h"

#include "MeasurementHelpers.h"

#include <algorithm>

namespace kestrubal {

namespace {

// Holds the verification points as one table and derives everything else about a point from its
// index. The group comes from the first-index array, the mask bit from the distance to the group's
// start, and the display scale from the row's range. Row order is therefore part of the contract:
// the step dialog, the masks and the protocol's cells all count on it.
constexpr const char* kOneKilohertz = "1 кГц";
constexpr const char* k300Kilohertz = "300 кГц";
constexpr const char* k2500Kilohertz = "2500 кГц";
constexpr const char* k5500Hertz = "5.5 кГц";
constexpr const char* k24Kilohertz = "24 кГц";
constexpr const char* k630Kilohertz = "630 кГц";
constexpr const char* kWide = "3.1 кГц";
constexpr const char* kMiddle = "1.74 кГц";
constexpr const char* kNarrow = "400 Гц";

// Texts and numbers are separate literals, so a changed voltage, frequency, limit or band needs
// both edited. The rows form blocks of 7, 12, 7 and 14; inserting one shifts the group bounds
// below and the cells chosen by CVerificationProtocol::CellOfPoint.
const VerificationPoint kPoints[kVerificationPoints] = {
    {"10 мВ", "1 мВ", 0.001, 1, kOneKilohertz, 1000, kNarrow, 3},
    {"10 мВ", "10 мВ", 0.01, 1, kOneKilohertz, 1000, kNarrow, 3},
    {"100 мВ", "1 мВ", 0.001, 2, kOneKilohertz, 1000, kNarrow, 3},
    {"100 мВ", "100 мВ", 0.1, 2, kOneKilohertz, 1000, kNarrow, 3},
    {"1 В", "0.01 В", 0.01, 3, kOneKilohertz, 1000, kNarrow, 3},
    {"1 В", "1 В", 1, 3, kOneKilohertz, 1000, kNarrow, 3},
    {"10 В", "0.1 В", 0.1, 4, kOneKilohertz, 1000, kNarrow, 3},

    {"10 мВ", "1 мВ", 0.001, 1, k300Kilohertz, 300000, kWide, 1},
    {"10 мВ", "1.5 мВ", 0.0015, 1, k300Kilohertz, 300000, kWide, 1},
    {"10 мВ", "10 мВ", 0.01, 1, k300Kilohertz, 300000, kWide, 1},
    {"100 мВ", "1 мВ", 0.001, 2, k300Kilohertz, 300000, kWide, 1},
    {"100 мВ", "15 мВ", 0.015, 2, k300Kilohertz, 300000, kWide, 1},
    {"100 мВ", "100 мВ", 0.1, 2, k300Kilohertz, 300000, kWide, 1},
    {"1 В", "0.01 В", 0.01, 3, k300Kilohertz, 300000, kWide, 1},
    {"1 В", "0.15 В", 0.15, 3, k300Kilohertz, 300000, kWide, 1},
    {"1 В", "1 В", 1, 3, k300Kilohertz, 300000, kWide, 1},
    {"10 В", "0.1 В", 0.1, 4, k300Kilohertz, 300000, kWide, 1},
    {"10 В", "1.5 В", 1.5, 4, k300Kilohertz, 300000, kWide, 1},
    {"100 В", "1 В", 1, 5, k300Kilohertz, 300000, kWide, 1},

    {"10 мВ", "1 мВ", 0.001, 1, k2500Kilohertz, 2500000, kWide, 1},
    {"10 мВ", "10 мВ", 0.01, 1, k2500Kilohertz, 2500000, kWide, 1},
    {"100 мВ", "1 мВ", 0.001, 2, k2500Kilohertz, 2500000, kWide, 1},
    {"100 мВ", "100 мВ", 0.1, 2, k2500Kilohertz, 2500000, kWide, 1},
    {"1 В", "0.01 В", 0.01, 3, k2500Kilohertz, 2500000, kWide, 1},
    {"1 В", "1 В", 1, 3, k2500Kilohertz, 2500000, kWide, 1},
    {"10 В", "0.1 В", 0.1, 4, k2500Kilohertz, 2500000, kWide, 1},

    {"1 В", "1 В", 1, 3, k5500Hertz, 5500, kWide, 1},
    {"1 В", "1 В", 1, 3, k24Kilohertz, 24000, kWide, 1},
    {"1 В", "1 В", 1, 3, k630Kilohertz, 630000, kWide, 1},
    {"1 В", "1 В", 1, 3, k2500Kilohertz, 2500000, kWide, 1},
    {"1 В", "1 В", 1, 3, kOneKilohertz, 1000, kMiddle, 2},
    {"1 В", "1 В", 1, 3, k5500Hertz, 5500, kMiddle, 2},
    {"1 В", "1 В", 1, 3, k24Kilohertz, 24000, kMiddle, 2},
    {"1 В", "1 В", 1, 3, k630Kilohertz, 630000, kMiddle, 2},
    {"1 В", "1 В", 1, 3, k2500Kilohertz, 2500000, kMiddle, 2},
    {"1 В", "1 В", 1, 3, kOneKilohertz, 1000, kNarrow, 3},
    {"1 В", "1 В", 1, 3, k5500Hertz, 5500, kNarrow, 3},
    {"1 В", "1 В", 1, 3, k24Kilohertz, 24000, kNarrow, 3},
    {"1 В", "1 В", 1, 3, k630Kilohertz, 630000, kNarrow, 3},
    {"1 В", "1 В", 1, 3, k2500Kilohertz, 2500000, kNarrow, 3},
};

// The ranges must join without gaps, each last index being one below the next first, since
// GroupOfPoint looks only at the firsts.
constexpr int kGroupFirst[kVerificationGroups] = {0, 7, 19, 26};
constexpr int kGroupLast[kVerificationGroups] = {6, 18, 25, 39};

}  // namespace

// An index outside the table gives the nearest end row: -1 gives row 0 and 40 gives row 39.
const VerificationPoint& VerificationPointAt(int k) { return kPoints[std::clamp(k, 0, kVerificationPoints - 1)]; }

int GroupOfPoint(int k)
{
    int g = 0;
    // Moves on while k has reached the next group's start. For k = 18 it passes 7 and halts before
    // 19, giving group 1.
    while (g + 1 < kVerificationGroups && k >= kGroupFirst[g + 1])
        ++g;
    return g;
}

// Counts from 1, so point 30 has bit 30 - 26 + 1 = 5. The index is not clamped here.
int BitOfPoint(int k) { return k - kGroupFirst[GroupOfPoint(k)] + 1; }

int FirstPointOfGroup(int g) { return kGroupFirst[std::clamp(g, 0, kVerificationGroups - 1)]; }

int LastPointOfGroup(int g) { return kGroupLast[std::clamp(g, 0, kVerificationGroups - 1)]; }

bool PointChosen(const uint32_t (&masks)[kVerificationGroups], int k)
{
    // Uses the same group and bit pair with which the step dialog's OnOK sets the mask.
    return halvorsk::GetBit(masks[GroupOfPoint(k)], BitOfPoint(k)) != 0;
}

// The limit decides, not the voltage: 0.01 V is shown as 10 мВ on the 10 мВ limit but as 0.01 В on
// the 1 В limit.
double ScaleOfPoint(int k) { return VerificationPointAt(k).range <= 2 ? 1000.0 : 1.0; }

const char* UnitOfPoint(int k) { return ScaleOfPoint(k) == 1000.0 ? "мВ" : "В"; }

}  // namespace kestrubal
