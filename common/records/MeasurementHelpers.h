// Measurement helpers used across the system: measurement-time codes of the meters, the
// automatic range step, level conversions between volts and decibels, display rounding and
// prefixes, bit tests on option words (bits counted from 1), small numeric checks and the
// scale arithmetic of graph axes.
#pragma once

#include <cstdint>
#include <string>

namespace halvorsk {

// Measurement time: index (dialogs, profile) <-> sample count (tagSetup.m_nTizm) <-> ms.
long GetkoefMetrLimit(int index);
int GetiT(long count);
double GetTime(long count);
int CheckTimeByFreq(const int& index, double& fMin, double& fMax, int set);

// One automatic range step of a meter (message UM_HFMULT, UM_LFMULT or UM_SELV; code
// CMD_READ_I or CMD_READ_U): 1 when the range moved, 0 when it stays.
int CalcPredelAuto(unsigned message, double value, int& range, unsigned code);

double CheckZero(double x, double floor);
double ConvertVTodB(double U, int kind, double b, double c, double d);
double ReCalcParam_U_In_To(double U, int unit, int onLoad, double R1, double R2);
double ReCalcParam_From_To_U(double x, int unit, int onLoad, double R1, double R2);

// The decimals a number display shows for the value, as text; rounded gets the value rounded
// to them.
std::string& PrepareForIndicator(std::string& out, int digits, double value, double& rounded);
// Scales the value for display and gives its prefix ("мк", "м", " ", "к", "М", "Г").
void ConvertTo(double& value, std::string& prefix);
double CheckMinMax(double& v);
double NormirFaza(double angle);
void SortDoubleMass(double* values, int count);
int CheckFreqParam(double& start, double& stop, double& step);

// Bits numbered from 1 (the lowest) to 32.
int GetBit(const uint32_t& word, int n);
int SetBit(uint32_t& word, int n);

// Graph axes: a scale's minimum, maximum and number of grid intervals.
double CountGrid(const short& n, double& a, double& b);
void NormalizeMin(double& v, const double& step);
void NormalizeMinMax(double& min, double& max, const double& step, const short& n);
double CalculatGraphAxisAndStep(short& n, double& min, double& max, int kind, double U,
                                double unused, double b, double d);

}  // namespace halvorsk
