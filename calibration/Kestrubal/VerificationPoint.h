// The forty points of the automatic verification in four groups (1 kHz; 300 kHz; 2500 kHz; the
// frequency response at 1 V): what the calibrator puts out, the range and band the voltmeter
// measures it on, the texts shown and logged, the group and bit of the point in the masks of
// the verification step, and the scale of its protocol value.
#pragma once

#include <cstdint>

namespace kestrubal {

struct VerificationPoint {
    const char* limitText;
    const char* voltageText;
    double nominal;  // V
    int range;       // 1 "10 мВ" .. 5 "100 В"
    const char* frequencyText;
    double frequency;  // Hz
    const char* bandText;
    int band;  // 1 "3.1 кГц", 2 "1.74 кГц", 3 "400 Гц"
};

constexpr int kVerificationPoints = 40;
constexpr int kVerificationGroups = 4;

// Point k = 0..39.
const VerificationPoint& VerificationPointAt(int k);
// The group 0..3 of point k and its bit (from 1) in the group's mask.
int GroupOfPoint(int k);
int BitOfPoint(int k);
// The first and the last point of group g.
int FirstPointOfGroup(int g);
int LastPointOfGroup(int g);
// Point k is set in the masks.
bool PointChosen(const uint32_t (&masks)[kVerificationGroups], int k);
// The factor and the unit of point k's values in the log and the protocol: 1000 "мВ" for the
// points of the 10 мВ and 100 мВ limits, else 1 "В".
double ScaleOfPoint(int k);
const char* UnitOfPoint(int k);

}  // namespace kestrubal
