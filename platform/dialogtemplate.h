// Dialog templates as data, as a resource script gives them: each control is a kind, an id, a
// rectangle in dialog units, a text (Russian, with its English copy) and a style. Building a
// template makes the controls of a CDialog at their places, registered under their ids, with
// the texts of the resource language in force. The ids are named once, in a header of the
// deliverable, and used by name in the template and in the dialog's code.
#pragma once

#include "platform/wintypes.h"

#include <initializer_list>
#include <vector>

class QWidget;

namespace plat {

class CDialog;

// Control ids without a meaning to the code (labels and frames).
inline constexpr int IDC_STATIC = -1;

enum class DialogControl {
    group,   // group box: a frame with a title, drawn beneath the controls it surrounds
    label,   // static text
    frame,   // static frame without text (also a placeholder another widget is laid over)
    edit,
    button,
    check,
    radio,   // joins the radio group started by the last radio with WS_GROUP
    upDown,  // two arrow buttons reporting OnDeltaPos
    slider,  // horizontal; reports only the user's moves
    combo,   // a drop-down list of the text's lines; CBS_DROPDOWN makes its text editable
    custom,  // made by the item's factory
};

// Styles, as the resource script writes them; a control is visible and enabled unless its
// style says otherwise.
inline constexpr UINT WS_GROUP = 0x00020000;
inline constexpr UINT WS_DISABLED = 0x08000000;
inline constexpr UINT WS_HIDDEN = 0x40000000;  // "NOT WS_VISIBLE"
inline constexpr UINT SS_CENTER = 0x0001;
inline constexpr UINT SS_RIGHT = 0x0002;
inline constexpr UINT SS_CENTERIMAGE = 0x0200;  // centred top to bottom
inline constexpr UINT SS_SUNKEN = 0x1000;
inline constexpr UINT ES_CENTER = 0x0001;
inline constexpr UINT ES_RIGHT = 0x0002;
inline constexpr UINT ES_READONLY = 0x0800;
inline constexpr UINT BS_DEFPUSHBUTTON = 0x0001;
inline constexpr UINT CBS_DROPDOWN = 0x0002;

// A rectangle in dialog units: left, top, width, height.
struct DialogRect {
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogItem {
    DialogControl kind;
    int id;
    DialogRect rect;
    const char* text = "";       // UTF-8, the Russian template's text
    const char* english = nullptr;  // the English copy's text; null: the same
    UINT style = 0;
    QWidget* (*make)(QWidget* parent) = nullptr;  // a custom control's factory
};

struct DialogTemplate {
    int cx, cy;  // the client area in dialog units
    std::vector<DialogItem> items;
};

// Makes the template's controls in the dialog and gives the dialog the template's size.
void BuildDialogTemplate(CDialog& dialog, const DialogTemplate& tmpl);
// A dialog built in another resource language than the one in force takes the texts of the
// template's copy in force, as a dialog made anew from its resource would: labels, buttons and
// group titles; what the dialog's code wrote into them is its own to write again.
void ApplyTemplateLanguage(CDialog& dialog);

// Dialog units to pixels for the dialog's font: a quarter of the average character width
// across, an eighth of the character height down.
class DialogUnits {
public:
    explicit DialogUnits(const QWidget& dialog);
    int X(int du) const { return du * m_baseX / 4; }
    int Y(int du) const { return du * m_baseY / 8; }

private:
    int m_baseX;
    int m_baseY;
};

}  // namespace plat
