// CDlgSetupLGen: its template and the values it exchanges.
#include "DlgSetupLGen.h"

#include "InLanguage.h"
#include "TeskEdit.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ostravane {

namespace {

// Only the first id of a radio group is named; the other buttons appear as numbers in
// BuildTemplate. The exchanged value is the button's place in its group, so for the internal
// resistance 1052, 1053 and 1054 give 0, 1 and 2, and inserting a button shifts the meaning of the
// values after it.
enum : int {
    IDC_RINT = 1052, IDC_RINT_USER = 1055, IDC_REF_POINT = 1056, IDC_UNITS = 1058, IDC_LOAD = 1061,
    IDC_LOAD_USER = 1065,
};

// A user value: its edit with the "Ом" label.
QHBoxLayout* UserValue(QWidget* edit, QWidget* parent)
{
    // The stretch added last takes the spare width, so the edit and its unit stay together at the
    // left.
    auto* row = new QHBoxLayout;
    edit->setFixedWidth(80);
    row->addWidget(edit);
    row->addWidget(new QLabel(instr::InLanguage("Ом", "Ohm"), parent));
    row->addStretch();
    return row;
}

}  // namespace

void CDlgSetupLGen::BuildTemplate()
{
    setWindowTitle(instr::InLanguage("Настройка", "Setup"));
    auto* top = new QVBoxLayout(this);
    auto* mode = new QGroupBox(instr::InLanguage("Параметры режима НЧ генерации", "LF generation mode"), this);
    auto* grid = new QGridLayout(mode);

    auto* rint = new QGroupBox(instr::InLanguage("Внутреннее сопротивление генератора", "Internal resistance of the generator"), mode);
    auto* rintColumn = new QVBoxLayout(rint);
    rintColumn->addWidget(AddRadio(IDC_RINT, 1052, instr::InLanguage("0 Ом", "0 Ohm"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1053, instr::InLanguage("600 Ом", "600 Ohm"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1054, instr::InLanguage("Пользователь", "User"), rint));
    rintColumn->addLayout(UserValue(AddControl(IDC_RINT_USER, new controls::CTeskEdit(rint)), rint));
    grid->addWidget(rint, 0, 0);

    auto* shown = new QGroupBox(instr::InLanguage("Отображение информации", "Display"), mode);
    // Two separate choices share this box: EMF or load in the left column, the unit in the right.
    // Qt by default makes radio buttons with one parent exclude each other, so the group id given
    // first to AddRadio has to keep the two groups apart.
    auto* shownGrid = new QGridLayout(shown);
    shownGrid->addWidget(AddRadio(IDC_REF_POINT, 1056, instr::InLanguage("ЭДС", "EMF"), shown), 0, 0);
    shownGrid->addWidget(AddRadio(IDC_REF_POINT, 1057, instr::InLanguage("на нагрузке", "on the load"), shown), 1, 0);
    shownGrid->addWidget(AddRadio(IDC_UNITS, 1058, instr::InLanguage("Вольты", "Volts"), shown), 0, 1);
    shownGrid->addWidget(AddRadio(IDC_UNITS, 1059, instr::InLanguage("дБн", "dBn"), shown), 1, 1);
    shownGrid->addWidget(AddRadio(IDC_UNITS, 1060, instr::InLanguage("дБм", "dBm"), shown), 2, 1);
    grid->addWidget(shown, 0, 1);

    auto* load = new QGroupBox(instr::InLanguage("Сопротивление нагрузки", "Load resistance"), mode);
    auto* loadColumn = new QVBoxLayout(load);
    loadColumn->addWidget(AddRadio(IDC_LOAD, 1061, instr::InLanguage("600 Ом", "600 Ohm"), load));
    loadColumn->addWidget(AddRadio(IDC_LOAD, 1062, instr::InLanguage("Пользователь", "User"), load));
    loadColumn->addLayout(UserValue(AddControl(IDC_LOAD_USER, new controls::CTeskEdit(load)), load));
    grid->addWidget(load, 1, 0);
    top->addWidget(mode);

    AddOkCancel(top);
}

void CDlgSetupLGen::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_RINT, m_nRIntSel);
    plat::DDX_Text(pDX, IDC_RINT_USER, m_dRIntUser);
    plat::DDX_Radio(pDX, IDC_REF_POINT, m_nRefPoint);
    plat::DDX_Radio(pDX, IDC_UNITS, m_nUnits);
    plat::DDX_Radio(pDX, IDC_LOAD, m_nLoadSel);
    plat::DDX_Text(pDX, IDC_LOAD_USER, m_dLoadUser);
    // Follows the transfer of the same field, because the check works on the value just read. It
    // is made whichever load button is chosen: with 600 Ω selected, a user load of 3 Ω still falls
    // outside 5 to 100000 Ω, so the stored value has to stay in range.
    DDV_MinMaxDouble(pDX, IDC_LOAD_USER, m_dLoadUser, 5, 100000);
}

}  // namespace ostravane
