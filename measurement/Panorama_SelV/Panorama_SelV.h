// Zintobar's main class: the signal panorama, the selective voltmeter tuned through a band of
// frequencies and its level drawn against them. The host builds it on its stack and calls Go
// once; Go runs the wizard (sweep parameters, connection scheme, measurement) on the settings
// record this object keeps between the steps, its frequencies in kHz throughout (the table's
// in Hz).
#pragma once

#include "FreqTableOwner.h"
#include "MeasureSettings.h"

class CPluginHost;

namespace zintobar {

class CPanorama_SelV : public measurement::CMeasureSettings, public measurement::CFreqTableOwner {
public:
    CPanorama_SelV() = default;

    // Runs the wizard to its end from its start values with the host's frame as the
    // measurement dialog's parent; `mode` goes to every dialog. Always 0.
    int Go(const CPluginHost& host, int mode);

    std::vector<double>& FrequencyTable() override { return m_arrFreqTable; }
    // The table step's commands: its list stored (item data in thousandths of a hertz), and
    // the stored frequencies added to it.
    bool OnTableCommand(plat::UINT id, plat::UINT code, measurement::CTableOfFreq& table) override;

    // The settings every Go starts from; level unit dBn when the instrument shows output
    // information.
    static measurement::CMeasureSettings StartValues(bool outInfo);
};

}  // namespace zintobar
