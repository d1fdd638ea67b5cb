// What the HF cable and channel pages share (checks 161, 162 and 163): the timer on the
// selective voltmeter's measurement time, the working frequency from the protocol header, the
// start's wait on the meter the page reads, the HF multimeter switched on for the transmitter's
// current and voltage and read for both, the rule for readings without a value (nine ticks are
// skipped, the tenth goes on), the run in stages that pause for the values the user types in,
// and the transmitter's and the load's powers with the attenuation between them. A program of
// either line passes its dialogs' ids and what its page differs in as the rule.
#pragma once

#include "CheckPage.h"
#include "TypedValueStages.h"
#include "platform/dialogtemplate.h"

#include <string>
#include <vector>

struct CChannelPageRule {
    CCheckPageIds ids;          // the dialogs' ids, "Дальше" included
    plat::UINT meter = 0;       // the meter the page reads and switches off
    int nWaitMeter = 2;         // the start waits two of its measurement times
    int nLastStage = 0;         // the page stops itself past it
    int nResetCells = 0;        // Start writes "не изм." into cells 0 .. this - 1
    std::vector<int> typedCells;  // their edits disabled when the page stops
    int nImpedanceCell = -1;    // Zк, 75 Ω while the protocol still holds its initial text
};

class CHfChannelPage : public CCheckPage {
public:
    // The records of `host` (never null).
    CHfChannelPage(plat::UINT templateId, int nCells, CChannelPageRule rule, CHostConnection* host);

    const CTypedValueStages& Stages() const { return m_stages; }

    // "%0.2f", or "не опр." for what could not be worked out.
    static std::string ResultText(double value);
    // The power U² / R; not a number when R is 0.
    static double PowerIn(double volts, double ohms);

protected:
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnFirstActivation() override;
    void ResetResults() override;
    void PrepareRun() override;
    void AfterStartWait() override;
    void OnStopRun() override;
    void SetCurrentPoint(int) override {}
    // Paused ticks do nothing; the others take the readings, run the stage that is due and end.
    void OnTick() override;

    // The page's readings of a tick; false when they ended it (a stop, no value, a range step).
    virtual bool TakeReadings();
    // The stage due (0: none, the reading only settles the meter); false when it ended the tick.
    virtual bool RunStage(int stage) { return true; }

    // The HF multimeter on, its voltage range set, voltmeter and ammeter parts on.
    void SwitchOnHfMultimeter(int voltageRange);
    // The HF multimeter's current (CMD_READ_I) or voltage after two and a half measurement
    // times; false when a stop came meanwhile.
    bool ReadHf(int code, double& value);
    // Whether the tick ends for a reading without a value.
    bool HoldForMissing(bool missing);
    // The prompt with OK; then "Дальше" and the edits of the cells asked for enabled and the
    // ticks paused.
    void Ask(unsigned promptId, std::initializer_list<int> cells);
    void EnableTypedEdits(bool enable);
    void EnableCellEdit(int cell, bool enable) { EnableDlgItem(m_rule.ids.Cell(cell), enable); }
    // The own transmitter's cells from the readings: Iпрд mA, Uпрд, Pвых.прд, the power the
    // typed voltage gives in the typed resistance, and the attenuation, from `first` on.
    void WriteOwnTransmitter(int first, int voltageCell, int resistanceCell);
    double CellValue(int i) const;
    void SetCell(int i, const std::string& text) { m_strCell[size_t(i)] = text; }
    // A row of the page's template: the name, the cell's edit and the unit.
    static void AddCellRow(std::vector<plat::DialogItem>& items, int x, int y, const char* name, int cellId,
                           const char* unit);
    // The channel pages' template: the own end's and the far end's values, the results.
    void BuildChannelTemplate(bool ownTransmitter);
    // The edits that only show values.
    void MakeReadOnly(std::initializer_list<int> cells);

    CChannelPageRule m_channel;
    CTypedValueStages m_stages;
    double m_dCurrent = 0.0;  // A
    double m_dVoltage = 0.0;  // V

private:
    void EndTick();
};
