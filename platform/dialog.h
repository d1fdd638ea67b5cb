// Dialogs and controls in the class library's terms on Qt widgets: a dialog keeps its controls
// by the numeric ids the system uses, reports clicks, lost focus, up-down steps, slider moves,
// double clicks and context menus to overridable handlers, and exchanges members with controls
// through a data-exchange object. The dialog is also a plat::Window, so it receives posted
// messages and timer ticks. A double click on a disabled child still reaches the dialog.
#pragma once

#include "platform/gdi.h"
#include "platform/window.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QSlider;

namespace plat {

// Notification codes in the high word of a command's wParam.
enum : UINT { BN_CLICKED = 0, EN_KILLFOCUS = 0x0200 };
// The Help button of dialogs and sheets.
enum : int { IDHELP = 9 };
constexpr WPARAM MAKEWPARAM(UINT low, UINT high) { return (WPARAM(high & 0xFFFF) << 16) | (low & 0xFFFF); }
constexpr UINT LOWORD(WPARAM w) { return UINT(w & 0xFFFF); }
constexpr UINT HIWORD(WPARAM w) { return UINT((w >> 16) & 0xFFFF); }

class CDialog;

// A control's notification to its dialog (WM_NOTIFY): the control's id, the code, the item
// and column it is about, and a label's new text.
enum : int {
    NM_CLICK = -2,
    NM_DBLCLK = -3,
    NM_RETURN = -4,
    NM_RCLICK = -5,
    LVN_ITEMCHANGED = -101,
    LVN_COLUMNCLICK = -108,
    LVN_ENDLABELEDIT = -176,
    TVN_SELCHANGED = -451,
    TVN_ITEMEXPANDED = -455,
    TVN_BEGINRDRAG = -457,
};
struct NMITEM {
    int idFrom = 0;
    int code = 0;
    int iItem = -1;
    int iSubItem = 0;
    QString text;
    void* hItem = nullptr;  // a tree control's item
};
// Hands the notification to the dialog that holds the control (its id filled in); 0 when the
// control is in no dialog.
LRESULT NotifyParent(QWidget* control, NMITEM nm);

// One transfer between members and controls (save: controls to members).
struct CDataExchange {
    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    bool m_bFailed = false;
};

void DDX_Text(CDataExchange* pDX, int id, QString& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// A number: a text that is no number fails the exchange on saving.
void DDX_Text(CDataExchange* pDX, int id, double& value);
// The index of the checked radio in the group whose first radio is `firstId`, -1 for none.
void DDX_Radio(CDataExchange* pDX, int firstId, int& index);
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Slider(CDataExchange* pDX, int id, int& position);

// A popup menu entry: a command id (0 for a separator), its text and its check mark.
struct MenuEntry {
    UINT id = 0;
    QString text;
    bool checked = false;
};
// Shows a popup menu at a screen point; the chosen command id, or 0. A test installs a
// tracker that records the menu and answers instead of showing it.
using MenuTracker = std::function<UINT(const std::vector<MenuEntry>&, QPoint)>;
UINT TrackPopupMenu(const std::vector<MenuEntry>& entries, QPoint screenPoint, QWidget* owner);
void SetMenuTracker(MenuTracker tracker);

// The modeless or modal dialog with controls by id.
class CDialog : public QDialog, public Window {
public:
    explicit CDialog(UINT templateId, QWidget* parent = nullptr);
    ~CDialog() override;

    UINT m_nIDTemplate;
    // The help context of the dialog: its template id unless the dialog sets its own.
    UINT m_nIDHelp;

    // Builds the dialog's controls (its template), runs OnInitDialog and shows it; the
    // dialog gets its window handle under its class name and caption.
    BOOL CreateModeless(const std::string& className);
    // WM_DESTROY (OnDestroy), then the handle goes and the dialog hides.
    virtual BOOL DestroyWindow();
    bool HasWindow() const { return m_hWnd != 0; }

    // Runs the dialog modally: builds it, runs OnInitDialog and waits for EndDialog. Returns
    // the code given to EndDialog (IDOK, IDCANCEL or the dialog's own, such as 1223), or -1
    // when the dialog cannot be built. With the test answerer installed the answerer's
    // script plays the user.
    virtual INT_PTR DoModal();
    // Ends the modal loop with this result; before the loop runs (in OnInitDialog) the
    // dialog is never shown.
    void EndDialog(int result);
    bool IsModal() const { return m_bModal; }
    bool ModalEnded() const { return m_bEnded; }
    // The class name the answerer expects a modal dialog by: the C++ class without namespace.
    std::string DialogClassName() const;
    // The control the answerer's actions reach by id; a sheet looks into its active page.
    virtual QWidget* ScriptControl(int id) const { return GetDlgItem(id); }

    QWidget* GetDlgItem(int id) const;
    template <class T>
    T* Item(int id) const { return dynamic_cast<T*>(GetDlgItem(id)); }
    int GetDlgCtrlID(const QWidget* control) const;
    void SetDlgItemText(int id, const QString& text);
    QString GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    void EnableDlgItem(int id, bool enable);
    // An up-down control's range; its position, 0 at first, moves by the steps within it.
    void SetUpDownRange(int id, int lower, int upper);
    std::pair<int, int> UpDownRange(int id) const;
    int UpDownPosition(int id) const;
    void ShowDlgItem(int id, bool show);
    // The control's rectangle in the dialog's client coordinates.
    CRect GetItemRect(int id) const;
    // Moves the focus to the next control (WM_NEXTDLGCTL).
    void NextDlgCtl();

    // Data exchange: save TRUE moves controls to members.
    virtual BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX) {}

    // The class library's initialisation: members to controls.
    virtual BOOL OnInitDialog();
    // In a modal dialog OK saves the members (a failed exchange keeps the dialog open) and ends
    // with IDOK, Cancel ends with IDCANCEL; in a modeless one both do nothing.
    virtual void OnOK();
    virtual void OnCancel();
    // A control's notification: wParam = MAKEWPARAM(id, code); menu commands come with code 0.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam) { return FALSE; }
    virtual void OnLButtonDblClk(UINT flags, CPoint point) {}
    // The child under the click (or the dialog) and the screen point.
    virtual void OnContextMenu(QWidget* pWnd, CPoint point) {}
    virtual void OnDestroy() {}
    // A list's or tree's notification (WM_NOTIFY).
    virtual LRESULT OnNotify(const NMITEM& nm) { return 0; }
    // An up-down control's step (UDN_DELTAPOS); a slider moved by the user.
    virtual void OnDeltaPos(int id, int delta) {}
    virtual void OnSliderMoved(int id, int position) {}

    // The radio group's side of DDX_Radio.
    void DDXRadio(int firstId, int& index, bool save);

    // Sends the command as the control or menu would; a click that OnCommand leaves goes to
    // OnStandardCommand.
    void SendCommand(UINT id, UINT code = BN_CLICKED, LPARAM lParam = 0);

protected:
    // The template: the derived dialog makes its controls here (BuildDialogTemplate of
    // platform/dialogtemplate.h makes them from a template's data).
    virtual void BuildTemplate() {}
    // Builds the template once; false when the dialog cannot be built.
    virtual bool EnsureBuilt();
    // Registers a control under its id; edits report their lost focus, buttons their clicks.
    template <class T>
    T* AddControl(int id, T* control)
    {
        Register(id, control);
        return control;
    }
    // A radio of the group that starts with the radio `firstId` (its own id when first).
    QAbstractButton* AddRadio(int firstId, int id, const QString& text, QWidget* parent);
    // An up-down control (two arrow buttons) and a slider.
    QWidget* AddUpDown(int id, QWidget* parent);
    QSlider* AddSlider(int id, QWidget* parent);

    // The class library's routing of the standard buttons: IDOK to OnOK, IDCANCEL to OnCancel.
    virtual void OnStandardCommand(int id);
    // The modal loop: the user's, or the test answerer's script.
    void RunModalLoop();
    void done(int result) override;

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class DialogBuilder;  // the template kit registers the controls it makes
    void Register(int id, QWidget* control);

    std::map<int, QWidget*> m_controls;
    std::map<int, QButtonGroup*> m_radioGroups;  // by the group's first id
    bool m_bInExchange = false;
    bool m_bBuilt = false;
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};

}  // namespace plat
