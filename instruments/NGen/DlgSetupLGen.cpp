// CDlgSetupLGen: its template and the values it exchanges.
#include "DlgSetupLGen.h"

#include "TeskEdit.h"
#include "platform/ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostravane {

namespace {

enum : int {
    IDC_RINT = 1052, IDC_RINT_USER = 1055, IDC_REF_POINT = 1056, IDC_UNITS = 1058, IDC_LOAD = 1061,
    IDC_LOAD_USER = 1065,
};

// A user value: its edit with the "Ом" label.
QHBoxLayout* UserValue(QWidget* edit, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    edit->setFixedWidth(80);
    row->addWidget(edit);
    row->addWidget(new QLabel(QStringLiteral("Ом"), parent));
    row->addStretch();
    return row;
}

}  // namespace

void CDlgSetupLGen::BuildTemplate()
{
    setWindowTitle(QStringLiteral("Настройка"));
    auto* top = new QVBoxLayout(this);
    auto* mode = new QGroupBox(QStringLiteral("Параметры режима НЧ генерации"), this);
    auto* grid = new QGridLayout(mode);

    auto* rint = new QGroupBox(QStringLiteral("Внутреннее сопротивление генератора"), mode);
    auto* rintColumn = new QVBoxLayout(rint);
    rintColumn->addWidget(AddRadio(IDC_RINT, 1052, QStringLiteral("0 Ом"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1053, QStringLiteral("600 Ом"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1054, QStringLiteral("Пользователь"), rint));
    rintColumn->addLayout(UserValue(AddControl(IDC_RINT_USER, new controls::CTeskEdit(rint)), rint));
    grid->addWidget(rint, 0, 0);

    auto* shown = new QGroupBox(QStringLiteral("Отображение информации"), mode);
    auto* shownGrid = new QGridLayout(shown);
    shownGrid->addWidget(AddRadio(IDC_REF_POINT, 1056, QStringLiteral("ЭДС"), shown), 0, 0);
    shownGrid->addWidget(AddRadio(IDC_REF_POINT, 1057, QStringLiteral("на нагрузке"), shown), 1, 0);
    shownGrid->addWidget(AddRadio(IDC_UNITS, 1058, QStringLiteral("Вольты"), shown), 0, 1);
    shownGrid->addWidget(AddRadio(IDC_UNITS, 1059, QStringLiteral("дБн"), shown), 1, 1);
    shownGrid->addWidget(AddRadio(IDC_UNITS, 1060, QStringLiteral("дБм"), shown), 2, 1);
    grid->addWidget(shown, 0, 1);

    auto* load = new QGroupBox(QStringLiteral("Сопротивление нагрузки"), mode);
    auto* loadColumn = new QVBoxLayout(load);
    loadColumn->addWidget(AddRadio(IDC_LOAD, 1061, QStringLiteral("600 Ом"), load));
    loadColumn->addWidget(AddRadio(IDC_LOAD, 1062, QStringLiteral("Пользователь"), load));
    loadColumn->addLayout(UserValue(AddControl(IDC_LOAD_USER, new controls::CTeskEdit(load)), load));
    grid->addWidget(load, 1, 0);
    top->addWidget(mode);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AddControl(plat::IDOK, new QPushButton(QStringLiteral("OK"), this)));
    buttons->addWidget(AddControl(plat::IDCANCEL, new QPushButton(QStringLiteral("Cancel"), this)));
    top->addLayout(buttons);
}

void CDlgSetupLGen::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_RINT, m_nRIntSel);
    plat::DDX_Text(pDX, IDC_RINT_USER, m_dRIntUser);
    plat::DDX_Radio(pDX, IDC_REF_POINT, m_nRefPoint);
    plat::DDX_Radio(pDX, IDC_UNITS, m_nUnits);
    plat::DDX_Radio(pDX, IDC_LOAD, m_nLoadSel);
    plat::DDX_Text(pDX, IDC_LOAD_USER, m_dLoadUser);
    DDV_MinMaxDouble(pDX, IDC_LOAD_USER, m_dLoadUser, 5, 100000);
}

}  // namespace ostravane
