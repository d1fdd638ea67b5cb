// A discriminator's characteristic: the LF generator feeds it at a fixed level at each
// frequency in turn, the LF multimeter reads its direct output on two pairs of sockets, one row
// of cells each (measured when its box is ticked). A negative reading is not stored: the user is
// asked to swap the meter's leads and the point is read again, and from then on the readings
// are stored with a minus sign until the next negative reading turns it back. A page passes its
// level, frequencies and prompts.
#pragma once

#include "LfGeneratorPage.h"

#include <vector>

struct CDiscriminatorRule {
    double dLevel = 1.4;  // V
    std::vector<double> frequencies;  // Hz, the same for both rows
    unsigned nFirstSocketsPrompt = 0;  // "Подключитесь к гнездам ...", one per row
    unsigned nPolarityPrompt = 0;  // "Измените полярность ..."
};

class CDiscriminatorPage : public CLfGeneratorPage {
public:
    enum : int { IDC_FIRST_ROW = 1254 };

    CDiscriminatorPage(plat::UINT templateId, CDiscriminatorRule rule, CHostConnection* host);

    // False while the meter's leads are taken as swapped.
    bool Positive() const { return m_bPositive; }

protected:
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void ResetResults() override;
    void SwitchOnInstruments() override;
    void OnTick() override;

private:
    bool RowTicked(int row) const { return IsDlgButtonChecked(IDC_FIRST_ROW + row) != 0; }
    int RowLength() const { return m_nCells / 2; }
    void RestartAfterRewiring();
    void StoreReading();

    CDiscriminatorRule m_discriminator;
    bool m_bPositive = true;
};
