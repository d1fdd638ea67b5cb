// The binary inputs and outputs window: the sixteen inputs D1..D16 polled every 100 ms while
// the window is on, and the two contact outputs K1, K2 switched through the frame.
#pragma once

#include "Contact.h"
#include "InstrumentWnd.h"

#include <cstdint>

namespace dolvarest {

class CDigInOut : public instr::CInstrumentWnd {
public:
    static constexpr int kInputs = 16;

    CDigInOut(plat::Window* frame, instr::tagSetup* setup, instr::tagVirtualPribor* pribor,
              instr::tagSELV_W* selv, instr::tagMSEC_W* msec);
    explicit CDigInOut(QWidget* parent);

    int Create() override;
    // Timer killed, both outputs off.
    int OffPribor() override;
    bool IsAnyPartOn() const override;
    void EnablePribors() override { EnableKontakt(); }
    // Each input shows its bit while the window is on, no state otherwise.
    void EnableKontakt();
    // The indicator as a child of the window over the placeholder; 0 when there is none.
    int CreateContact(contact::CContact* pContact, int placeholderId);
    // UM_DIGIO_UPDATE and UM_INSTR_REFRESH; always 0.
    plat::LRESULT OnDigInOut(plat::WPARAM code, plat::LPARAM value);
    plat::LRESULT OnDigInOut_(plat::WPARAM code, plat::LPARAM value) { return OnDigInOut(code, value); }
    // UM_CONTACT_ONOFF from an indicator.
    plat::LRESULT OnOnOffKontakt(plat::WPARAM code, plat::LPARAM number);

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

    uint32_t m_dwInputs = 0;  // D1 in bit 0, written by the owner
    int m_bOn = 0;            // the inputs are scanned and shown
    contact::CContact m_Inputs[kInputs];  // numbers 1..16
    contact::CContact m_Outputs[2];       // K1, K2: numbers 17, 18
    plat::UINT_PTR m_nTimer = 0;
    unsigned m_nCounter = 0;

protected:
    void BuildTemplate() override;
    plat::BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnDestroy() override;
    void OnLButtonDblClk(plat::UINT flags, plat::CPoint point) override;
    void OnTimer(plat::UINT_PTR id) override;
    plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) override { return OnDigInOut(code, value); }
    void AfterCreate() override;

private:
    // lParam is a 16-bit signed value, widened with its sign.
    void OutputsOff();
    plat::CRect ContactRect(const contact::CContact& c) const;
};

}  // namespace dolvarest
