// What every instrument window shares: construction with the frame and the four shared
// records, creation from the plug-in's own resources, the saved position, posting commands to
// the frame, the poll timers with their spinner, the context menu with copy, the font command,
// Enter and Esc, and the update message with UM_INSTR_REFRESH routed to one handler.
#pragma once

#include "DialogM.h"
#include "ScreenUR.h"
#include "ZemilMessages.h"
#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

#include <string>
#include <vector>

namespace instr {

using halvorsk::tagMSEC_W;
using halvorsk::tagSELV_W;
using halvorsk::tagSetup;
using halvorsk::tagVirtualPribor;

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

    void SendMessageToFrame(plat::WPARAM code, plat::LPARAM value);
    plat::BOOL OnInitDialog() override;
    void OnOK() override { NextDlgCtl(); }
    void OnCancel() override { SendMessageToFrame(CMD_OPEN_WINDOW, 0); }
    void OnDestroy() override;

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
