// Check 141's page (dialog 181, step 10): the output filters of the 14 command channels, nine
// points around each channel's carrier from the LF generator to the LF multimeter, one point a
// tick, the user asked to take out each board (two channels' filters) as its first channel comes.
#pragma once

#include "PageProv.h"
#include "ResultPainter.h"
#include "RowBoxes.h"
#include "RowWalk.h"

#include <optional>
#include <string>
#include <vector>

namespace gorlimb {

class CPageProv112 : public CPageProv {
public:
    enum : int {
        IDD = 181,
        IDC_FIRST_CHANNEL = 1254,  // the 14 channels' boxes
        IDC_ALL = 1269,
        IDC_NONE = 1270,
        IDC_LEVEL = 1126,
        IDC_FREQUENCY = 1127,
        IDC_READING = 1128,
        IDC_NEXT = 1176,
        IDC_BACK = 1177,
        IDC_RECORD = 1178,
    };
    static constexpr int kChannels = 14;
    static constexpr int kPoints = 9;
    static constexpr unsigned kChannelCaption = 32796, kBoardPrompt = 1227;

    explicit CPageProv112(CHostConnection* host);

    // The channel's carrier and the point's (0..8) offset from it, Hz; the point's level, V.
    static double Carrier(int channel) { return 1380.0 + 120.0 * channel; }
    static double Offset(int point);
    static double Level(int point);
    // The point's (0..8) norm of an attenuation in dB, bounds included.
    static bool Passes(int point, double attenuation);
    // The attenuation of a reading at the level: half the level over it.
    static double Attenuation(double level, double reading);
    // The prompt's caption and text before the channel, the channel measured before it given.
    static std::string Caption(int channel);
    static std::string BoardText(int channel, int lastChannel);

    // The flag of the channel's point from its norm; a point past 0..8 changes nothing.
    void CheckNorm(int point, int channel, double attenuation);
    const std::vector<int>& Norms() const { return m_bNorm; }

protected:
    void BuildTemplate() override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnStopRun() override;
    void OnTick() override;

private:
    // The current point's frequency and level sent and shown, the board's prompt first.
    void SetUpPoint();
    void StorePoint(const std::string& text, double attenuation, bool judged);
    // Next or Back within the current channel's nine points.
    void MovePoint(int step);
    int CurrentCell() const;
    void Repaint();

    CRowBoxes m_channels;
    std::vector<int> m_bNorm;
    std::vector<int> m_cells;  // the run's cells in their order
    std::optional<CRowWalk> m_walk;  // over the run's cells
    CResultPainter m_painter;
    int m_nLastChannel = -1;
    double m_dLevel = 0.0;
    double m_dFreq = 0.0;
    double m_dReading = 0.0;
};

}  // namespace gorlimb
