// Configuration streams of the analog prefilter.
#include "FPAA1.h"

#include "coefficients/InstrumentData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// LoadTables also demands this value as the first byte of the primary table.
constexpr uint8_t kSync = 0xD5;
constexpr uint8_t kChipId = 0x01;
constexpr uint8_t kReconfigure = 0x04;
constexpr uint8_t kBlockEnd = 0x2A;
// In the order of the values array in RetuneBiquad; the two must be changed together.
constexpr uint8_t kParameterOffset[8] = {0x00, 0x03, 0x14, 0x06, 0x09, 0x17, 0x1B, 0x0E};
constexpr double kBlockClock = 16000000.0 / 4;
// The biquad blocks of the chip: their address and clock.
constexpr FPAA1::Biquad kBiquad[2] = {{0x02, kBlockClock}, {0x04, kBlockClock}};

// Rounds to the nearest whole number within 1 .. 255. The result is never 0, which matters because
// RetuneBiquad divides by several of these values.
double Clamp(double v)
{
    return v < 1 ? 1 : v > 255 ? 255 : std::floor(v + 0.5);
}

void AppendFramed(const std::vector<uint8_t>& data, FPAA1::ByteArray& out)
{
    out.assign(4, 0x00);
    out.insert(out.end(), data.begin(), data.end());
    out.push_back(0x00);
}

}  // namespace

// The first two entries index kBiquad, so they have to stay 0 or 1.
FPAA1::FPAA1() : m_nBlock{0, 1, 2, 2, 4, 5, 6}
{
}

bool FPAA1::LoadTables(const std::string& path)
{
    CInstrumentData data;
    // A file that can't be loaded leaves the tables of an earlier call in use; one with a table of
    // the wrong length clears them below.
    if (!data.Load(path.empty() ? CInstrumentData::DataFolder() + "fpaa1.txt" : path))
        return false;
    const std::vector<double>& primary = data.Values("primary");
    m_A = data.Values("A");
    m_B = data.Values("B");
    m_P = data.Values("P");
    m_R = data.Values("R");
    m_S = data.Values("S");
    const bool whole = primary.size() == kPrimaryLength && primary[0] == kSync && m_A.size() == kSteps &&
                       m_B.size() == kSteps && m_P.size() == kSteps && m_R.size() == kSteps &&
                       m_S.size() == kSteps;
    m_primary.clear();
    if (!whole) {
        // An empty m_A is what BuildReconfig takes as "no tables", so the other four need no
        // clearing.
        m_A.clear();
        return false;
    }
    for (double b : primary)
        m_primary.push_back(uint8_t(b));
    return true;
}

void FPAA1::BuildPrimaryConfig(ByteArray& out) const
{
    out.clear();
    if (!m_primary.empty())
        AppendFramed(m_primary, out);
}

void FPAA1::ResetUpdateBuffer()
{
    m_update = {kSync, kChipId, kReconfigure};
    m_nLastBlock = -1;
}

void FPAA1::AppendBlock(uint8_t offset, uint8_t address, uint8_t value)
{
    // Bit 0x40 marks a block that another one follows: 0x83 becomes 0xC3 once the next is
    // appended, and the last block stays without it.
    if (m_nLastBlock >= 0)
        m_update[m_nLastBlock] |= 0x40;
    m_nLastBlock = int(m_update.size());
    m_update.insert(m_update.end(), {uint8_t(offset | 0x80), address, 1, value, kBlockEnd});
}

void FPAA1::BuildReconfig(double x, ByteArray& out)
{
    out.clear();
    if (m_A.empty())
        return;
    int i = 0;
    // Row i covers 4 kHz around 4 * i + 24. For x = 29 the row is 1 and c = 1; for x = 30 it is
    // row 2 and c = -2. Outside the table the end rows serve, with c growing.
    while (i < kSteps - 1 && 4 * (i + 1) + 22 <= x)
        ++i;
    const double c = x - (4 * i + 24);
    ResetUpdateBuffer();
    RetuneBiquad(kBiquad[m_nBlock[0]], m_A[i] + c, m_P[i], m_R[i], m_S[i]);
    // The second biquad takes m_P and m_R in exchanged places.
    RetuneBiquad(kBiquad[m_nBlock[1]], m_B[i] + c, m_R[i], m_P[i], m_S[i]);
    AppendFramed(m_update.size() > 3 ? m_update : std::vector<uint8_t>(), out);
    ResetUpdateBuffer();
}

void FPAA1::RetuneBiquad(const Biquad& block, double fc, double p1, double p2, double p3)
{
    const double pi = std::numbers::pi;
    const double fclk = block.clock;
    // The sine maps the wanted centre to the sampled circuit's frequency: 400 kHz at the 4 MHz
    // clock gives F0 of about 393.5 kHz.
    const double fw = 2 * fclk * std::sin(pi * fc * 1000 / fclk);
    const double F0 = fw / (2 * pi);
    const double r = fw / fclk;

    double N = 0, T = 0, Q = 0, bestE = 0;
    for (int n = 510; n >= 1; --n) {
        const double a = Clamp(n * r);
        const double q = Clamp(n * p2);
        const double C = a * (fclk / (2 * pi)) / n;
        const double D = q / n;
        // Each ratio plus its inverse is least, 2, at an exact match, so too high and too low by
        // the same factor cost the same.
        const double E = p2 / D + D / p2 + F0 / C + C / F0;
        if (n == 510 || E < bestE) {
            bestE = E;
            N = n, T = a, Q = q;
        }
    }
    double M = 0, G = 0, H = 0, Kk = 0, bestL = 0;
    // The second search keeps N and T from the first and looks for the remaining values; on equal
    // errors the larger m stays.
    for (int m = 255; m >= 1; --m) {
        const double g = Clamp(r * r * N * m / T);
        const double h = Clamp(std::sqrt(m * N * g / T) / p3);
        const double k = Clamp(g * p1);
        const double J = std::sqrt(g * T / m / N) * fclk / (2 * pi);
        const double K = std::sqrt(g * N * m / T) / h;
        const double I = k / g;
        const double L = p1 / I + I / p1 + p3 / K + K / p3 + F0 / J + J / F0;
        if (m == 255 || L < bestL) {
            bestL = L;
            M = m, G = g, H = h, Kk = k;
        }
    }
    const int n = int(N);
    // N reaches 510 and goes out as two bytes: 509 is sent as 254 and 255.
    const double values[8] = {Kk, G, T, H, M, double(n / 2), double(n - n / 2), Q};
    for (int k = 0; k < 8; ++k)
        AppendBlock(kParameterOffset[k], block.address, uint8_t(values[k]));
}
