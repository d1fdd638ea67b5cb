// The receiver's monitoring thread, running as long as its dialog is open (the host in remote
// mode that long): it keeps the selective voltmeter on the start frequency and reports the
// attenuation there, ranging the full scale when it is automatic; on Start it runs one
// receiving sweep in the 5 s rhythm: the first reading 2 s after Start, then one every 5 s,
// the voltmeter retuned right after each reading. Its findings go to the dialog as point
// records. A host answer of -1 ends the ranging, the watch or the sweep.
#pragma once

#include "SweepWorker.h"
#include "WorkerPacer.h"

#include <atomic>
#include <mutex>

namespace halvorsk {
struct tagSELV_W;
}

namespace ferrostek {

// The records the monitor posts beyond the framework's two (Freq, Index and Count of the point;
// Value1 the attenuation, dB): the attenuation at the start frequency (Value1), and the end of
// a sweep that ran to its end or to a failed read (Index: the sweep's number).
inline constexpr plat::WPARAM kPointWatch = 2;
inline constexpr plat::WPARAM kPointSweepEnded = 3;

struct ReceiverParameters {
    double start = 0.0, stop = 0.0, step = 0.0;  // Hz
    int band = 0;
    int range = 0;  // 0 automatic, 1..5 the full scales 10 mV .. 100 V
    int sampleCount = 0;  // tagSetup.m_nTizm[3]
    bool pollReading = false;  // tagSetup.m_bNewHF25: ranging reads the poll's level
};

class CReceiverMonitor {
public:
    // `request`: the host's selective-voltmeter request record (none without a host).
    CReceiverMonitor(measurement::CSweepWorker& worker, const ReceiverParameters& parameters,
                     halvorsk::tagSELV_W* request);

    // The thread's body, until the worker is asked to stop.
    void Run();

    // The dialog's side. A sweep of these parameters begins, numbered `sweep`.
    void Start(const ReceiverParameters& parameters, int sweep);
    // The sweep is asked to end; true when one is under way, whose end PassDone() then signals.
    bool Stop();
    plat::Event& PassDone() { return m_passDone; }
    // Ends the wait in progress (the dialog's end).
    void Wake() { m_pacer.Wake(); }
    bool Running() const { return m_bRunning; }

    // The distant generator's level, dBn; the user may change it while the monitor reads it.
    std::atomic<double> m_dLevel{0.0};
    // The full scale now, 1..5.
    std::atomic<int> m_nFullScale{4};

    // The attenuation of a reading of v volts at the level, dB; no reading below 1 µV.
    static double Attenuation(double level, double v);
    // Moments of a sweep's readings after its start, ms.
    static constexpr int kFirstReadingMs = 2000;
    static constexpr int kPeriodMs = 5000;
    static constexpr int kAfterRetuneMs = 3500;

private:
    bool Exit() const { return m_worker.StopRequested(); }
    // The level watch at the start frequency, until a sweep starts or the monitor ends; false
    // when the host refused a read.
    bool SelectVUrov();
    // One ranging pass: up or down as the level asks, one direction only.
    void RangeFullScale();
    void OnProcess();
    // Whether the host refused the command.
    bool Refused(plat::UINT code, plat::LPARAM lParam = 0) const;

    measurement::CSweepWorker& m_worker;
    CWorkerPacer m_pacer;
    halvorsk::tagSELV_W* m_request;
    const ReceiverParameters m_p;  // the watch's
    std::mutex m_mutex;  // the sweep's start and stop
    ReceiverParameters m_sweepParameters;
    std::atomic<bool> m_bRunning{false};
    bool m_bInPass = false;
    int m_nSweep = 0;
    plat::Event m_passDone{false, false};
};

}  // namespace ferrostek
