// Configuration streams of the programmable analog prefilter in front of the selective
// voltmeter: the primary configuration, and the partial reconfiguration that moves the centre
// of its two biquad blocks to a tuning frequency. The chip's configuration and tuning tables
// come from the instrument data file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FPAA1 {
public:
    using ByteArray = std::vector<uint8_t>;

    FPAA1();
    virtual ~FPAA1() = default;

    // Reads the chip tables from the file (by default "fpaa1.txt" of the data folder); false
    // when it can't be read or lacks a table (no stream is built then).
    bool LoadTables(const std::string& path = std::string());

    // Four 0x00, the primary configuration, one 0x00.
    void BuildPrimaryConfig(ByteArray& out) const;
    // Four 0x00, the reconfiguration for x kHz, one 0x00.
    void BuildReconfig(double x, ByteArray& out);

    static constexpr int kSteps = 153;
    static constexpr size_t kPrimaryLength = 207;

private:
public:
    struct Biquad {
        uint8_t address;
        double clock;
    };

private:
    void ResetUpdateBuffer();
    void RetuneBiquad(const Biquad& block, double fc, double p1, double p2, double p3);
    void AppendBlock(uint8_t offset, uint8_t address, uint8_t value);

    // Block instances: the first two name the biquads that are retuned.
    uint8_t m_nBlock[7];
    std::vector<uint8_t> m_primary;
    std::vector<double> m_A, m_B, m_P, m_R, m_S;
    // The update buffer: its bytes and the position of its last data block (-1 none).
    std::vector<uint8_t> m_update;
    int m_nLastBlock = -1;
};
