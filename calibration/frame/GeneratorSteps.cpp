// Templates 1200 and 1201 of the generator level calibrations and the scheme pictures.
#include "GeneratorSteps.h"

#include "ReferenceSchemes.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>

namespace calibframe {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

// Implements two dialog steps and the picture that one of them shows. Each step follows the same
// course: the constructor stores what the caller gave, BuildTemplate creates the controls from a
// constant template, and OnInitDialog fills them once the base class has done its part. The choice
// step also writes its result back into the caller's variable on OK, while the scheme step only
// displays.
enum : int { IDC_CHOICE = 1100, IDC_CHOICE_LABEL = 1099, IDC_SCHEME_BACK = 1101, IDC_SCHEME = 1178 };

const plat::DialogTemplate kChoiceTemplate = {271, 123, {
    {DialogControl::group, IDC_STATIC, {7, 7, 112, 52}, "Выберите"},
    {DialogControl::label, IDC_CHOICE_LABEL, {17, 20, 60, 8}, ""},
    {DialogControl::combo, IDC_CHOICE, {17, 32, 91, 12}, ""},  // closed; its list drops below
    {DialogControl::button, plat::IDCANCEL, {7, 102, 50, 14}, "Отмена"},
    {DialogControl::button, plat::IDOK, {58, 102, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDHELP, {109, 102, 50, 14}, "Помощь"},
}};

const plat::DialogTemplate kSchemeTemplate = {349, 216, {
    {DialogControl::label, IDC_STATIC, {18, 9, 150, 8}, "Схема соединения"},
    {DialogControl::label, IDC_SCHEME, {7, 21, 335, 170}, ""},
    {DialogControl::button, plat::IDCANCEL, {7, 195, 50, 14}, "Отмена"},
    {DialogControl::button, IDC_SCHEME_BACK, {57, 195, 50, 14}, "Назад", nullptr, plat::WS_DISABLED},
    {DialogControl::button, plat::IDOK, {107, 195, 50, 14}, "Дальше", nullptr, plat::BS_DEFPUSHBUTTON},
    {DialogControl::button, plat::IDHELP, {157, 195, 50, 14}, "Помощь"},
}};

}  // namespace

// The label is kept as a bare pointer and the choice as a reference, so both must outlive the
// dialog; the items are moved into the step. The 0 stands where the scheme step passes the id of
// its back button, since this template has none.
CGeneratorChoiceStep::CGeneratorChoiceStep(const char* caption, const char* label, std::vector<std::string> items,
                                           int& choice, QWidget* parent)
    : CCalibrationStep(1200, 0, parent), m_label(label), m_items(std::move(items)), m_nChoice(choice)
{
    setWindowTitle(caption);
}

void CGeneratorChoiceStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kChoiceTemplate);
}

plat::BOOL CGeneratorChoiceStep::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    SetDlgItemText(IDC_CHOICE_LABEL, m_label);
    // The list is emptied before it is filled, so only m_items remain and a position in the list
    // equals an index in m_items. The selection comes last because an index can be selected only
    // once its item exists.
    auto* combo = Item<QComboBox>(IDC_CHOICE);
    combo->clear();
    for (const std::string& item : m_items)
        combo->addItem(QString::fromStdString(item));
    combo->setCurrentIndex(m_nChoice);
    return plat::TRUE;
}

void CGeneratorChoiceStep::OnOK()
{
    // The caller's variable is set before the base class handles OK, so whatever that triggers
    // already sees the new index. Leaving by another way than OnOK keeps the old value.
    m_nChoice = Item<QComboBox>(IDC_CHOICE)->currentIndex();
    CCalibrationStep::OnOK();
}

CGeneratorSchemeStep::CGeneratorSchemeStep(const char* caption, QImage scheme, bool backUsable, QWidget* parent)
    : CCalibrationStep(1201, IDC_SCHEME_BACK, parent), m_scheme(std::move(scheme)), m_bBackUsable(backUsable)
{
    setWindowTitle(caption);
}

void CGeneratorSchemeStep::BuildTemplate()
{
    plat::BuildDialogTemplate(*this, kSchemeTemplate);
}

plat::BOOL CGeneratorSchemeStep::OnInitDialog()
{
    CCalibrationStep::OnInitDialog();
    Item<QLabel>(IDC_SCHEME)->setPixmap(QPixmap::fromImage(m_scheme));
    // The template creates this button disabled, so without this call it would stay unusable even
    // when the caller allows going back.
    EnableDlgItem(IDC_SCHEME_BACK, m_bBackUsable);
    return plat::TRUE;
}

QImage GeneratorSchemePicture(const QString& generator, const QString& model)
{
    // The line break puts the model on a line above the generator's name.
    return OutputToReferenceScheme(model + "\n" + generator, "выход", "Образцовый\nвольтметр\n(класс не хуже 1.0)",
                                   "Выход генератора нагружен только на образцовый вольтметр");
}

}  // namespace calibframe
