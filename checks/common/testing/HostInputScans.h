// The host's scan of the binary inputs as a page over a recording frame sees it: one scan every
// 75 ms of the clock from the first, and a read of the inputs answered with the last scan's, not
// with the inputs of the moment.
#pragma once

#include <cstdint>

class HostInputScans {
public:
    static constexpr int64_t kScanMs = 75;

    explicit HostInputScans(int64_t firstScanMs = 0) : m_nNextScan(firstScanMs) {}
    // Takes the scans due by `nowMs`, each finding the device's state as it is now.
    void CatchUp(int64_t nowMs, bool state)
    {
        for (; m_nNextScan <= nowMs; m_nNextScan += kScanMs)
            m_bScanned = state;
    }
    // What the last scan found.
    bool Scanned() const { return m_bScanned; }

private:
    int64_t m_nNextScan;
    bool m_bScanned = false;
};
