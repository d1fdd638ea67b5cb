// CDlgSetupHGen: its template and the values it exchanges.
#include "DlgSetupHGen.h"

#include "TeskEdit.h"
#include "platform/ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace embrathil {

namespace {

enum : int { IDC_RINT = 1054, IDC_RINT_USER = 1057, IDC_UNITS = 1061, IDC_LOAD = 1066, IDC_LOAD_USER = 1069 };

}  // namespace

void CDlgSetupHGen::BuildTemplate()
{
    setWindowTitle(QStringLiteral("Настройка"));
    auto* top = new QVBoxLayout(this);
    auto* mode = new QGroupBox(QStringLiteral("Параметры режима ВЧ генерации"), this);
    auto* columns = new QHBoxLayout(mode);
    auto* rint = new QGroupBox(QStringLiteral("Внутреннее сопротивление генератора"), mode);
    auto* rintColumn = new QVBoxLayout(rint);
    rintColumn->addWidget(AddRadio(IDC_RINT, 1054, QStringLiteral("0 Ом"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1055, QStringLiteral("75 Ом"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1056, QStringLiteral("150 Ом"), rint));
    AddRadio(IDC_RINT, IDC_RINT_USER, QStringLiteral("Пользователь"), rint)->hide();
    columns->addWidget(rint);
    auto* units = new QGroupBox(QStringLiteral("Отображение информации"), mode);
    auto* unitColumn = new QVBoxLayout(units);
    unitColumn->addWidget(AddRadio(IDC_UNITS, 1061, QStringLiteral("Вольты"), units));
    unitColumn->addWidget(AddRadio(IDC_UNITS, 1062, QStringLiteral("дБн"), units));
    unitColumn->addWidget(AddRadio(IDC_UNITS, 1063, QStringLiteral("дБм"), units));
    columns->addWidget(units);
    top->addWidget(mode);

    // The load: in the template, never shown; its value is still checked on OK.
    auto* load = new QGroupBox(QStringLiteral("Сопротивление нагрузки"), this);
    AddRadio(IDC_LOAD, 1066, QStringLiteral("75 Ом"), load);
    AddRadio(IDC_LOAD, 1067, QStringLiteral("150 Ом"), load);
    AddRadio(IDC_LOAD, 1068, QStringLiteral("Пользователь"), load);
    AddControl(IDC_LOAD_USER, new controls::CTeskEdit(load));
    load->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(AddControl(plat::IDOK, new QPushButton(QStringLiteral("OK"), this)));
    buttons->addWidget(AddControl(plat::IDCANCEL, new QPushButton(QStringLiteral("Cancel"), this)));
    top->addLayout(buttons);
}

void CDlgSetupHGen::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_RINT, m_nRIntSel);
    plat::DDX_Radio(pDX, IDC_UNITS, m_nUnits);
    plat::DDX_Radio(pDX, IDC_LOAD, m_nLoadSel);
    plat::DDX_Text(pDX, IDC_LOAD_USER, m_dLoadUser);
    DDV_MinMaxDouble(pDX, IDC_LOAD_USER, m_dLoadUser, 5, 100000);
}

}  // namespace embrathil
