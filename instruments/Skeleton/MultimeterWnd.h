// What the HF and the LF multimeter windows share: three parts (voltmeter, ammeter and
// frequency meter), each with its indicator, on flag and poll timer, switched by a double click
// on its indicator or by its menu command; the frequency meter measures the voltage or the
// current channel; the commands of the part menu, the font and the copies; and the update codes
// that switch the parts and bring the readings.
#pragma once

#include "InstrumentWnd.h"
#include "SharedField.h"
#include "platform/resources.h"
#include "platform/dialogtemplate.h"

namespace instr {

class CMultimeterWnd : public CInstrumentWnd {
public:
    enum Part { voltmeter, ammeter, freqMeter, partCount };

    // Where a window keeps its parts: its own members, under the names it gives them.
    struct Parts {
        int* on[4];  // voltmeter, ammeter, frequency meter, second frequency
        CScreenUR** screen[partCount];
        int screenId[partCount];
        plat::UINT copyCommand[partCount];
        plat::UINT menuId;       // the part menu the context menu shows
        plat::UINT_PTR* timers;  // four: one per part, and a spare
        unsigned* spinner;
        int* freqChannel;        // 0 the voltage channel, 1 the current channel
        int* restarting;         // a part is being switched off and on again
        double* reading[4];      // U (V), I (A), F(U) and F(I) (Hz)
        int tizmEntry;           // the m_nTizm entry of the poll period
    };

    using CInstrumentWnd::CInstrumentWnd;

    // The strings of the part commands and the part menu `menuId`, Russian and English, into
    // the plug-in's resources.
    static void AddPartResources(plat::ResourceModule& resources, unsigned menuId);

    int OffPribor() override;
    void EnablePribors() override;
    bool IsAnyPartOn() const override;
    // CMD_NEW_U, CMD_NEW_I, CMD_NEW_F_U or CMD_NEW_F_I with the reading.
    void ShowReading(plat::WPARAM code, double value) override;

    // Show the stored reading.
    virtual void SetNewU() = 0;
    virtual void SetNewI() = 0;
    virtual void SetNewF_U() = 0;
    virtual void SetNewF_I() = 0;

protected:
    // Names the window's members; its constructor calls this once.
    void BindParts(const Parts& parts) { m_parts = parts; }
    // The window's controls made from its template, and its indicators found among them.
    void BuildParts(const plat::DialogTemplate& tmpl);
    // The parts' on flags from the scan channels of the window's live record.
    void CopyScanFlags(const halvorsk::SharedInt (&scan)[4]);
    // The parts' switches, as a double click on their indicators makes them.
    virtual void ToggleVoltmeter() = 0;
    virtual void ToggleAmmeter() = 0;
    virtual void ToggleFreqMeter() = 0;
    void OnLButtonDblClk(plat::UINT flags, plat::CPoint point) override;
    // Over an indicator its copy item, elsewhere the part menu with the parts that are on checked.
    void OnContextMenu(QWidget* pWnd, plat::CPoint point) override;
    bool IsMenuItemChecked(plat::UINT command) const override;
    // The part's menu command: lParam 1 switches it off and on again.
    void SwitchPart(plat::UINT command, plat::LPARAM lParam);
    // Every part that is on switched off and on again, in part order; the frequency meter when
    // either of its flags is set.
    void SwitchPartsAgain();
    void SwitchFreqMeterAgain();
    // The same while the window restarts its parts: no part switches another with it.
    void RestartParts();
    // Auto-ranging: the range a voltage reading asks for is taken at its eleventh request in a
    // row; true when `workRange` moved to it. `requests` counts the requests.
    bool FollowAutoRange(double u, int& workRange, int& requests);
    // The ammeter's scale for current range 1 (100 mA) or 2 (1 A); any other is the automatic
    // one.
    void ShowCurrentRange(int range);
    // The commands both windows give the same meaning; false for any other.
    bool OnMeterCommand(int id, plat::LPARAM lParam);
    // The update codes both windows share; false for any other code.
    bool OnMeterUpdate(plat::WPARAM code, plat::LPARAM value);

    // A part switched on: its poll timer started (the spinner from its first frame) and its
    // flag set; false when the timer did not start or the window has no frame.
    bool StartPart(Part part);
    // The poll period of the window's m_nTizm entry, to the frame.
    void SendPollPeriod();
    // A part switched off: its timer and flag.
    void PartOff(Part part);
    // A channel part switched off: the frequency meter on that channel goes off with it unless
    // the part is being restarted.
    void ChannelOff(Part part);
    // The frequency meter switched on: the channel it measures comes on with it unless the
    // part is being restarted.
    void SwitchOnMeasuredChannel();
    // The frequency meter's part code for the channel it measures.
    int FreqPart() const;
    // The posts that end every switch, and the indicator's new state.
    void EndSwitch(Part part, bool wasOn, int partCode);
    bool IsShown(Part part) const { return Screen(part)->isEnabled(); }
    CScreenUR* Screen(Part part) const { return *m_parts.screen[part]; }
    void OnTimerOfParts(plat::UINT_PTR id, int spinnerId, plat::LPARAM samples);

private:
    Parts m_parts{};
};

}  // namespace instr
