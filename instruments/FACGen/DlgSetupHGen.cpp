// CDlgSetupHGen: its template and the values it exchanges.
#include "DlgSetupHGen.h"

#include "InLanguage.h"
#include "TeskEdit.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace embrathil {

namespace {

// Builds the HF generator's setup dialog from Qt layouts and exchanges its choices with the
// members. Each radio button is added with the first id of its group and its own id;
// DoDataExchange then handles a group through that first id alone, as a zero-based index. Choosing
// 150 Ohm, id 1056 in the group from 1054, thus stores 2 in m_nRIntSel.
enum : int { IDC_RINT = 1054, IDC_RINT_USER = 1057, IDC_UNITS = 1061, IDC_LOAD = 1066, IDC_LOAD_USER = 1069 };

}  // namespace

void CDlgSetupHGen::BuildTemplate()
{
    setWindowTitle(instr::InLanguage("Настройка", "Setup"));
    auto* top = new QVBoxLayout(this);
    auto* mode = new QGroupBox(instr::InLanguage("Параметры режима ВЧ генерации", "HF generation mode"), this);
    auto* columns = new QHBoxLayout(mode);
    auto* rint = new QGroupBox(instr::InLanguage("Внутреннее сопротивление генератора", "Internal resistance of the generator"), mode);
    auto* rintColumn = new QVBoxLayout(rint);
    rintColumn->addWidget(AddRadio(IDC_RINT, 1054, instr::InLanguage("0 Ом", "0 Ohm"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1055, instr::InLanguage("75 Ом", "75 Ohm"), rint));
    rintColumn->addWidget(AddRadio(IDC_RINT, 1056, instr::InLanguage("150 Ом", "150 Ohm"), rint));
    // Hidden but still part of the group, so index 3 keeps a button of its own.
    AddRadio(IDC_RINT, IDC_RINT_USER, instr::InLanguage("Пользователь", "User"), rint)->hide();
    columns->addWidget(rint);
    auto* units = new QGroupBox(instr::InLanguage("Отображение информации", "Display"), mode);
    auto* unitColumn = new QVBoxLayout(units);
    unitColumn->addWidget(AddRadio(IDC_UNITS, 1061, instr::InLanguage("Вольты", "Volts"), units));
    unitColumn->addWidget(AddRadio(IDC_UNITS, 1062, instr::InLanguage("дБн", "dBn"), units));
    unitColumn->addWidget(AddRadio(IDC_UNITS, 1063, instr::InLanguage("дБм", "dBm"), units));
    columns->addWidget(units);
    top->addWidget(mode);

    // The load: in the template, never shown; its value is still checked on OK.
    auto* load = new QGroupBox(instr::InLanguage("Сопротивление нагрузки", "Load resistance"), this);
    AddRadio(IDC_LOAD, 1066, instr::InLanguage("75 Ом", "75 Ohm"), load);
    AddRadio(IDC_LOAD, 1067, instr::InLanguage("150 Ом", "150 Ohm"), load);
    AddRadio(IDC_LOAD, 1068, instr::InLanguage("Пользователь", "User"), load);
    // The edit has to exist even though it is hidden, because DoDataExchange reads and writes it
    // by id.
    AddControl(IDC_LOAD_USER, new controls::CTeskEdit(load));
    load->hide();

    AddOkCancel(top);
}

void CDlgSetupHGen::DoDataExchange(plat::CDataExchange* pDX)
{
    plat::DDX_Radio(pDX, IDC_RINT, m_nRIntSel);
    plat::DDX_Radio(pDX, IDC_UNITS, m_nUnits);
    plat::DDX_Radio(pDX, IDC_LOAD, m_nLoadSel);
    plat::DDX_Text(pDX, IDC_LOAD_USER, m_dLoadUser);
    // The check comes right after the exchange of the same field, so it tests the value just read;
    // 5 and 100000 are themselves allowed.
    DDV_MinMaxDouble(pDX, IDC_LOAD_USER, m_dLoadUser, 5, 100000);
}

}  // namespace embrathil
