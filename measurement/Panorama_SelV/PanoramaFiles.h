// The panorama's files: the settings block of its .spk form (version 51, no 3 dB byte, one
// graph whose points hold volts), bound to the measurement dialog's members, and its text
// form (the key line, the twelve key lines of the graph's limits, colours, scales and ranges,
// then the points).
#pragma once

#include "CharacteristicFile.h"
#include "MeasureSettings.h"
#include "SettingsBlock.h"

#include <string>

namespace zintobar {

inline constexpr measurement::CharacteristicFormat kPanoramaFormat{51, 51, 1, false};

// What the measurement dialog keeps of a run only to carry it in the file.
struct PanoramaSweepState {
    int back = 0;  // the back flag: 0 in a saved file
    double udFreqMax = 0.0, udFreqMin = 0.0;  // kHz
    int pointCounter = 0;
    double currentFreq = 0.0;  // kHz
    double reserved[3] = {};
    int autoPhase = 1;
    int autoStop = 0;
    double copyStart = 0.0, copyStop = 0.0, copyStep = 0.0;  // kHz
    double extremumFreq = -1.0;
    int busy = 0;
    double extremumThreshold = 0.0;
};

// The block in file order; the refinement flag is the members' m_bRefineKept.
measurement::SettingSlots PanoramaSlots(measurement::CMeasureSettings& settings,
                                        measurement::CSettingsBlockMembers& members, PanoramaSweepState& state);

// The text form's bytes (CP1251, CR LF) of the graph's block; its points in volts.
std::string FormatPanoramaText(const std::string& key, const measurement::GraphBlock& graph);

}  // namespace zintobar
