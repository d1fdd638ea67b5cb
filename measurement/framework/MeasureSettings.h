// The settings record of a measurement wizard: what the step dialogs copy in and give back,
// kept by the plug-in's main class between the steps. Each plug-in starts it from its own
// start values.
#pragma once

#include <vector>

namespace measurement {

// Procedures of the sweep (MeasureProcedure).
enum MeasureProcedure { procedureAuto = 0, procedureOrdinary = 1, procedureNeighbourhood = 2, procedureTable = 3 };

// Units in which the step dialogs show levels.
enum LevelUnit { unitVolt = 0, unitDBn = 1, unitDBm = 2 };

struct CMeasureSettings {
    int m_nPair = 0;
    std::vector<double> m_arrFreqTable;  // Hz, in list order
    double m_dR2 = 75.0;
    double m_dR1 = 75.0;
    double m_dFreqStart = 24000.0;   // Hz; the centre for the neighbourhood procedure
    double m_dFreqStop = 2500000.0;  // Hz; the width for the neighbourhood procedure
    double m_dFreqStep = 5000.0;     // Hz
    double m_dLevel = 10.0;          // V
    double m_dPause = 0.5;           // s
    double m_dWait = 0.5;            // s
    int m_nCoarseSteps = 20;
    int m_nFilterType = 0;  // 0 band-pass (a maximum is sought), 1 band-stop (a minimum)
    int m_nProcedure = procedureOrdinary;
    int m_nBand = 0;
    int m_nRange = 0;  // 0 is "Авто"
    int m_nUnit = unitVolt;
    int m_nTimeIndex = 0;  // kept across runs: the start values do not reset it
    // The level sweep of the amplitude characteristic at one generator frequency: volts, or dBn
    // when the instrument shows output information.
    double m_dLevelStart = 0.0;
    double m_dLevelStop = 20.0;
    double m_dLevelStep = 0.5;
    double m_dFreq = 24000.0;  // Hz

    // Every member but the measuring-time index takes the start value of `start`, and the
    // frequency table is emptied.
    void SetStartValues(const CMeasureSettings& start);
    // The table procedure with a table runs from the table's first to its last frequency.
    void TakeTableRange();
};

}  // namespace measurement
