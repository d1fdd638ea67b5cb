// The transmitters' command switch-on voltages (check 139, dialog 224): for every ticked command
// the LF generator drives the command input at 50 Hz through the set's step-up, its level rising
// 0.01 V a tick from the start level of the command inputs' supply variant, while the contact
// indicator watches D1 or D2 on the transmitter's contact; the LF multimeter's reading when the
// input first reads 0 is the command's switch-on voltage, judged against the variant's norm. The
// user then switches the transmitter to the next command.
#pragma once

#include "Contact.h"
#include "PageProv.h"

#include <array>

class CCommandList;

namespace aka::tx {

// A supply variant of the command inputs: its radio button's text in cell 32, its norm (V, both
// ends included), the generator's start level (V) and the LF multimeter's range.
struct CSupplyVariant {
    int nSupplyVolts;
    const char* text;
    double dMin, dMax;
    double dStartLevel;
    int nMeterRange;
};

class CPageProv92 : public CPageProv {
public:
    enum : int {
        IDD = 224,
        IDC_READING = 1069,
        IDC_LEVEL = 1070,
        IDC_CONTACT = 1130,
        IDC_NEXT = 1176,
        IDC_INPUT = 1277,
        IDC_UPDOWN = 1292,
        IDC_LIST = 1293,
        IDC_INVERT = 1300,
        IDC_220V = 1400,
        IDC_110V = 1401,
        IDC_24V = 1402,
    };
    static constexpr int kCells = 33;
    static constexpr int kVariantCell = 32;
    static constexpr int kMaxCommands = 32;

    explicit CPageProv92(CHostConnection* host);

    static const std::array<CSupplyVariant, 3>& Variants();
    void SetVariant(int variant);
    // Sets the pass flag of command `command` by the current variant's norm.
    void CheckNorm(int command, double volts);
    CCommandList* List() const { return m_pList; }

    int m_nCommands = kMaxCommands;
    std::array<int, kMaxCommands> m_bPass{};
    int m_nVariant = 0;
    double m_dLevel = 0.0;    // V, the generator's
    double m_dReading = 0.0;  // V, the LF multimeter's
    int m_nInput = 0;         // 0 D1, 1 D2
    int m_nCommand = 0;
    contact::CContact m_contact;

protected:
    void BuildTemplate() override;
    void DoDataExchange(plat::CDataExchange* pDX) override;
    plat::BOOL OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam) override;
    void OnDeltaPos(int id, int delta) override;
    void OnDestroy() override;
    void OnFirstActivation() override;
    bool ValidateStart() override;
    void SwitchOnInstruments() override;
    void OnTick() override;
    void OnStopRun() override;

private:
    void PlaceContact();
    void TakeVariantOfCell();
    // The chosen input read into the indicator; false when the run was stopped meanwhile.
    bool ReadContact(int& bit);
    void SetLevel(double volts);
    void RaiseLevel();
    void WatchContact();
    void TakeCommand();
    void EnableRunControls(bool running);

    CCommandList* m_pList = nullptr;
};

}  // namespace aka::tx
