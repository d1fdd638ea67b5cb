// What every instrument window shares: construction with the frame and the four shared
// records, creation from the plug-in's own resources, the saved position, posting commands to
// the frame, the poll timers with their spinner, the context menu with copy, the font command,
// Enter and Esc, and the update message with UM_INSTR_REFRESH routed to one handler.
#pragma once

#include "DialogM.h"
#include "ScreenUR.h"
#include "InLanguage.h"
#include "ZemilMessages.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <QString>

#include <string>
#include <vector>

namespace instr {

using halvorsk::tagMSEC_W;
using halvorsk::tagSELV_W;
using halvorsk::tagSetup;
using halvorsk::tagVirtualPribor;

// The host's own values a window takes when it opens, besides the shared records: the levels
// and frequencies the host keeps for its sources and the caption of the 15 V DC source.
struct HostHandOver {
    double dcLevel = 0;   // V
    double hfLevel = 0;   // V
    double hfFreq = 0;    // Hz
    double hfFreq2 = 0;   // Hz
    double lfLevel = 0;   // V
    double lfFreq = 0;    // Hz
    QString dcTitle;      // the caption the DC source takes when the record asks for its own
};

// The fixed facts of one window class.
struct InstrumentClass {
    plat::UINT dialogId;
    const char* moduleFile;  // "Glassvorn.dll": the plug-in's resource module
    const char* className;   // run-time class name, also the position subkey
    plat::UINT commandMessage;
    plat::UINT updateMessage;
};

// The key under which every window keeps its position.
inline constexpr char kDialogWindowKey[] = "software\\Talvirex\\Zemil KLD\\dialog window\\";

class CInstrumentWnd : public halvorsk::CDialogM {
public:
    CInstrumentWnd(const InstrumentClass& cls, plat::Window* frame, tagSetup* setup,
                   tagVirtualPribor* pribor, tagSELV_W* selv, tagMSEC_W* msec);
    ~CInstrumentWnd() override = default;

    virtual int Create();
    virtual int OffPribor() = 0;
    virtual void EnablePribors() = 0;

    // The owner's hand-over: the window's settings from the shared records (and the host's
    // values) before it opens, and back into the records once it has closed.
    virtual void CopyIn(const HostHandOver& host) {}
    virtual void CopyBack() {}
    // Whether any part of the instrument is on (the owner's close rule asks).
    virtual bool IsAnyPartOn() const = 0;
    // A reading for the window, in volts, amperes or hertz under its update code: stored and
    // shown as the update message would show it.
    virtual void ShowReading(plat::WPARAM code, double value) {}

    const InstrumentClass& Class() const { return m_class; }
    plat::Window* m_pFrame;
    tagSetup* m_pSetup;
    tagVirtualPribor* m_pVirtualPribor;
    tagSELV_W* m_pSELV_W;
    tagMSEC_W* m_pMSEC_W;

    plat::LRESULT WindowProc(plat::UINT message, plat::WPARAM wParam, plat::LPARAM lParam) override;

protected:
    // The window's own update handling (both messages); returns 0.
    virtual plat::LRESULT OnUpdate(plat::WPARAM code, plat::LPARAM value) = 0;
    // The captions that depend on the unit, and what the window does once it exists.
    virtual void SetWindowText_() {}
    virtual void AfterCreate() {}
    // Where commands go: the frame's window; 0 posts nothing.
    virtual plat::HWND CommandTarget() const;

    // Posts the window's command message (code, value) to its frame; the one way a window
    // sends, so every caller sends exactly what it passes.
    void SendMessageToFrame(plat::WPARAM code, plat::LPARAM value);
    // Posts another of the frame's messages (the stop-watch drives the relays).
    void PostToFrame(plat::UINT message, plat::WPARAM code, plat::LPARAM value);
    plat::BOOL OnInitDialog() override;
    void OnOK() override { NextDlgCtl(); }
    void OnCancel() override { SendMessageToFrame(CMD_OPEN_WINDOW, 0); }
    void OnDestroy() override;

    // The display mode a meter opens in, by the record's output-information option.
    int OpeningDisplayMode() const { return m_pVirtualPribor->m_nOutInfo ? 2 : 0; }
    // An indicator as every meter window sets it up.
    void SetupIndicator(CScreenUR& indicator, double overloadFactor, double range, double scale);
    // The part's poll timer with the period of the m_nTizm entry; 0 when it did not start.
    plat::UINT_PTR StartPartTimer(plat::UINT_PTR id, int tizmEntry);
    // Stops every part timer that runs and clears its identifier.
    template <size_t N>
    void KillPartTimers(plat::UINT_PTR (&timers)[N])
    {
        for (plat::UINT_PTR& timer : timers) {
            if (timer)
                KillTimer(timer);
            timer = 0;
        }
    }
    // The spinner frame into its static; the counter counts on.
    void ShowSpinner(int staticId, unsigned& counter);
    // A double click at the centre of a control, as the context menu's on/off items make.
    void SimulateDblClk(int controlId);
    // Lays the widget over the placeholder control where the window shows it, above it; false
    // when the window has no such control.
    bool PlaceOver(QWidget* widget, int placeholderId);

    // The context menu: over an indicator its copy item, elsewhere the on/off menu.
    struct IndicatorCopy {
        int indicatorId;
        plat::UINT copyCommand;
    };
    void ShowContextMenu(QWidget* pWnd, plat::CPoint point, const std::vector<IndicatorCopy>& copies,
                         plat::UINT menuId);
    virtual bool IsMenuItemChecked(plat::UINT command) const { return false; }
    // Copy commands: the indicator's text on the clipboard.
    bool CopyIndicatorText(int indicatorId);
    // The font command: the face chosen for the main indicator goes to all of them.
    void OnChangeFont(const std::vector<CScreenUR*>& indicators);
    // A string of the plug-in's own table.
    QString LS(unsigned id) const;

    bool IsFocusIn(std::initializer_list<int> ids) const;

private:
    const InstrumentClass& m_class;
};

}  // namespace instr

// The five C entry points of a plug-in, for loaders that bind by name.
#define ZEMIL_INSTRUMENT_EXPORTS(Class)                                                          \
    extern "C" __attribute__((visibility("default"))) instr::CInstrumentWnd* CONSTRUCTORWND(   \
        plat::Window* frame, halvorsk::tagSetup* setup, halvorsk::tagVirtualPribor* pribor,     \
        halvorsk::tagSELV_W* selv, halvorsk::tagMSEC_W* msec)                                   \
    {                                                                                          \
        return new Class(frame, setup, pribor, selv, msec);                                    \
    }                                                                                          \
    extern "C" __attribute__((visibility("default"))) instr::CInstrumentWnd* CONSTRUCTOR()      \
    {                                                                                          \
        return new Class(static_cast<QWidget*>(nullptr));                                      \
    }                                                                                          \
    extern "C" __attribute__((visibility("default"))) int CREATE(instr::CInstrumentWnd* wnd)    \
    {                                                                                          \
        return wnd->Create();                                                                  \
    }                                                                                          \
    extern "C" __attribute__((visibility("default"))) void DESTROYWINDOW(                      \
        instr::CInstrumentWnd* wnd)                                                            \
    {                                                                                          \
        wnd->plat::CDialog::DestroyWindow();                                                   \
    }                                                                                          \
    extern "C" __attribute__((visibility("default"))) void DESTRUCTOR(instr::CInstrumentWnd* wnd) \
    {                                                                                          \
        delete wnd;                                                                            \
    }
