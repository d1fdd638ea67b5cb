// Dialog templates: the controls of a template made at their places in a dialog.
#include "platform/dialogtemplate.h"

#include "platform/dialog.h"
#include "platform/resources.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVariant>

#include <stdexcept>

namespace plat {

namespace {

// The properties that keep a built dialog's language and each control's two texts.
const char kLanguageProperty[] = "zemilTemplateLanguage";
// KeepTexts writes these two and ApplyTemplateLanguage reads them; a control without them keeps
// its text when the language changes.
const char kRussianProperty[] = "zemilTemplateRussian";
const char kEnglishProperty[] = "zemilTemplateEnglish";

QString TextFor(const DialogItem& item)
{
    // An item without an English copy shows its main text in either language.
    const bool english = ResourceLanguage() == Language::english && item.english;
    return QString::fromUtf8(english ? item.english : item.text);
}

Qt::Alignment HorizontalAlignment(UINT style)
{
    // Right wins if both bits are set, and neither means left. Edits pass through here as well, so
    // their alignment bits are read with the same masks as those of labels.
    if (style & SS_RIGHT)
        return Qt::AlignRight;
    if (style & SS_CENTER)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

QWidget* NewLabel(const DialogItem& item, QWidget* parent)
{
    auto* label = new QLabel(TextFor(item), parent);
    label->setAlignment(HorizontalAlignment(item.style)
                        | ((item.style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(true);
    if (item.style & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QWidget* NewEdit(const DialogItem& item, QWidget* parent)
{
    auto* edit = new QLineEdit(TextFor(item), parent);
    edit->setAlignment(HorizontalAlignment(item.style) | Qt::AlignVCenter);
    edit->setReadOnly((item.style & ES_READONLY) != 0);
    return edit;
}

QWidget* NewCombo(const DialogItem& item, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable((item.style & CBS_DROPDOWN) != 0);
    const QString text = TextFor(item);
    // Splitting an empty string gives one empty entry, so without this check a combo with no text
    // would start with a blank item. The text "A\nB" gives the two items A and B.
    if (!text.isEmpty())
        combo->addItems(text.split(QLatin1Char('\n')));
    return combo;
}

QWidget* NewButton(const DialogItem& item, QWidget* parent)
{
    auto* button = new QPushButton(TextFor(item), parent);
    button->setDefault((item.style & BS_DEFPUSHBUTTON) != 0);
    button->setAutoDefault(false);  // Enter goes to the dialog's OnOK, as in a dialog box
    return button;
}

QWidget* NewFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, as a dialog draws it
    return frame;
}

}  // namespace

// Reaches the dialog's registration of controls, which the template fills.
class DialogBuilder {
public:
    // The units are measured once from the font the dialog has now, so a font set later does not
    // rescale the controls.
    DialogBuilder(CDialog& dialog) : m_dialog(dialog), m_units(dialog) {}

    void Build(const DialogTemplate& tmpl)
    {
        // The order of the items matters: a radio joins the group opened by an earlier one, and
        // Qt's default tab order follows the order of creation.
        for (const DialogItem& item : tmpl.items) {
            QWidget* control = Make(item);
            Place(item, control);
            KeepTexts(item, control);
        }
        m_dialog.setFixedSize(m_units.X(tmpl.cx), m_units.Y(tmpl.cy));
        // ApplyTemplateLanguage compares against this mark and skips a dialog that does not carry
        // it.
        m_dialog.setProperty(kLanguageProperty, static_cast<int>(ResourceLanguage()));
    }

private:
    // Each control is made with the dialog as its parent, including those drawn inside a group
    // box, so template coordinates always count from the dialog's corner.
    QWidget* Make(const DialogItem& item)
    {
        QWidget* parent = &m_dialog;
        switch (item.kind) {
        case DialogControl::group: {
            auto* group = new QGroupBox(TextFor(item), parent);
            return Registered(item, group);
        }
        case DialogControl::label:
            return Registered(item, NewLabel(item, parent));
        case DialogControl::frame:
            return Registered(item, NewFrame(parent));
        case DialogControl::edit:
            return Registered(item, NewEdit(item, parent));
        case DialogControl::button:
            return Registered(item, NewButton(item, parent));
        case DialogControl::check:
            return Registered(item, new QCheckBox(TextFor(item), parent));
        case DialogControl::radio:
            // A radio with WS_GROUP opens a group under its own id, and so does the first radio of
            // the template without it. Radios 10 (WS_GROUP), 11, 12 (WS_GROUP) and 13 give the
            // groups 10, 10, 12 and 12. WS_GROUP on other kinds of control is not looked at here.
            if ((item.style & WS_GROUP) || m_radioGroup == 0)
                m_radioGroup = item.id;
            return m_dialog.AddRadio(m_radioGroup, item.id, TextFor(item), parent);
        case DialogControl::upDown:
            return m_dialog.AddUpDown(item.id, parent);
        case DialogControl::slider:
            return m_dialog.AddSlider(item.id, parent);
        case DialogControl::combo:
            return Registered(item, NewCombo(item, parent));
        case DialogControl::custom:
            if (!item.make)
                throw std::logic_error("a custom control of a dialog template has no factory");
            // Registration has to come first, because WithText reaches the control through its id.
            return WithText(item, Registered(item, item.make(parent)));
        }
        return nullptr;
    }

    // A named custom control shows the template's text as the control it stands for would.
    QWidget* WithText(const DialogItem& item, QWidget* control)
    {
        // The text may be empty but not null, since its first character is read. A control with
        // IDC_STATIC was never registered, so it cannot be addressed by id.
        if (*item.text && item.id != IDC_STATIC)
            m_dialog.SetDlgItemText(item.id, TextFor(item));
        return control;
    }

    QWidget* Registered(const DialogItem& item, QWidget* control)
    {
        // Several items may share IDC_STATIC while the dialog keeps one control per id, so these
        // stay unregistered and are only placed.
        if (item.id != IDC_STATIC)
            m_dialog.Register(item.id, control);
        return control;
    }

    // The two texts of a control whose English copy differs, for a later change of language.
    static void KeepTexts(const DialogItem& item, QWidget* control)
    {
        // Edits and combos are left out, so a change of language does not overwrite what they
        // hold. A custom control counts only under the condition on which WithText gave it a text.
        const bool titled = item.kind == DialogControl::group || item.kind == DialogControl::label
                            || item.kind == DialogControl::button || item.kind == DialogControl::check
                            || item.kind == DialogControl::radio
                            || (item.kind == DialogControl::custom && *item.text && item.id != IDC_STATIC);
        if (!titled || !item.english)
            return;
        // Both texts are kept whichever one is showing, so the language can be switched back and
        // forth.
        control->setProperty(kRussianProperty, QString::fromUtf8(item.text));
        control->setProperty(kEnglishProperty, QString::fromUtf8(item.english));
    }

    void Place(const DialogItem& item, QWidget* control)
    {
        const DialogRect& r = item.rect;
        control->setGeometry(m_units.X(r.x), m_units.Y(r.y), m_units.X(r.cx), m_units.Y(r.cy));
        if (item.kind == DialogControl::group)
            control->lower();  // the controls it surrounds stay clickable
        if (item.style & WS_DISABLED)
            control->setEnabled(false);
        // An explicitly hidden child stays hidden when the dialog is shown; otherwise it would
        // appear along with its parent.
        if (item.style & WS_HIDDEN)
            control->hide();
    }

    CDialog& m_dialog;
    DialogUnits m_units;
    int m_radioGroup = 0;
};

void BuildDialogTemplate(CDialog& dialog, const DialogTemplate& tmpl)
{
    // The builder lives for this one call, so radio grouping starts afresh with each template.
    DialogBuilder(dialog).Build(tmpl);
}

void ApplyTemplateLanguage(CDialog& dialog)
{
    const QVariant built = dialog.property(kLanguageProperty);
    const Language language = ResourceLanguage();
    // The mark is missing on a dialog that was not built from a template, and an equal mark means
    // the texts are already in this language.
    if (!built.isValid() || built.toInt() == static_cast<int>(language))
        return;
    dialog.setProperty(kLanguageProperty, static_cast<int>(language));
    const char* wanted = language == Language::english ? kEnglishProperty : kRussianProperty;
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // An unset property reads as an invalid QVariant, which passes over controls without a
        // second text and the inner widgets that findChildren also returns.
        const QVariant text = control->property(wanted);
        if (!text.isValid())
            continue;
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text.toString());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text.toString());
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(text.toString());
        else
            dialog.SetDlgItemText(dialog.GetDlgCtrlID(control), text.toString());  // a custom control
    }
}

DialogUnits::DialogUnits(const QWidget& dialog)
{
    // The average width of the letters, rounded as dialog boxes round it.
    const QFontMetrics metrics(dialog.font());
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
    // rounds it to the nearest pixel. A total of 390 gives 15, then 16 / 2 = 8 for an average of
    // 7.5; a total of 364 gives 14, then 15 / 2 = 7.
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = metrics.height();
}

}  // namespace plat
