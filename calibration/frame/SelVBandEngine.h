// The band part of a selective-voltmeter calibration cell: for every chosen band the
// voltmeter's tuning swept around the cell's frequency, several raw readings at each sweep
// point (each with its deadline), the mean without the extremes, the peak of the sweep stored as
// the cell's calibration point, and at the full-scale level the limit's overload coefficient.
// The calibrations that share it say how a reading past its deadline is renewed, in which modes
// the overload is measured and whether the run is still in progress.
#pragma once

#include "PluginHost.h"
#include "SelVCell.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace calibframe {

class CAttention_Calibration;

class CSelVBandEngine {
public:
    enum class Timeout {
        renewSilently,  // up to 10 renewals while the link is up
        ask,            // "Время ожидания истекло": Retry or Cancel
    };
    struct Options {
        Timeout timeout = Timeout::renewSilently;
        std::function<bool(int mode)> measuresOverload;
        // False once the run was stopped: nothing more is stored.
        std::function<bool()> running;
    };
    enum class Result { measured, cancelled, stopped };

    // owner: the run dialog, parent of the attention dialogs.
    CSelVBandEngine(const CPluginHost& host, QWidget* owner, Options options);

    // Every chosen band of the cell; `band` follows the band in work. cancelled: "Прервать" in
    // an attention dialog, the run ends.
    Result MeasureBands(const SelVCell& cell, int& band);

    // The prefilter by the limit, the band, and 2.5 measurement times for the voltmeter.
    void SelectBand(const SelVCell& cell, int band);

    // The mean of the readings without one largest and one smallest (of three or more); none
    // without readings.
    static std::optional<double> TrimmedMean(std::vector<double> readings);
    // Sweep index k (0..20, 10 the centre) around f with the band's width w.
    static double SweepFrequency(double f, double w, int k) { return f + (k - 10) * w; }
    // "<device>_<limit tag>_<level>_<F>Гц_<W>Гц.txt" without blanks and "эфф±1%".
    static std::string DebugFileName(int device, const SelVCell& cell, double bandwidth);

private:
    struct BandReadings {
        std::vector<std::optional<double>> at[21];  // by sweep index, one per repeat
    };

    Result MeasureBand(const SelVCell& cell, int band);
    Result Sweep(const SelVCell& cell, double bandwidth, BandReadings& readings);
    std::optional<double> TakeReading(int mode, CAttention_Calibration& attention);
    bool Renew(int& renewals) const;
    std::optional<double> Peak(const SelVCell& cell, const BandReadings& readings) const;
    Result MeasureOverload(const SelVCell& cell, double bandwidth, std::string& debug);
    void ScanStep() const;
    double ReadMeter(int code) const;
    void AppendReadings(const SelVCell& cell, double bandwidth, const BandReadings& readings, std::string& debug) const;
    void WriteDebugFile(const SelVCell& cell, double bandwidth, const std::string& debug) const;
    double MeasureTime() const;  // M, ms
    bool LinkOn() const { return m_host.Frame().m_bLinkOn != 0; }

    const CPluginHost& m_host;
    QWidget* m_pOwner;
    Options m_options;
};

}  // namespace calibframe
