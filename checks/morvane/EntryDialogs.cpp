// The dialogs of Morvane's entry pages: the protocol header's three sheets, the inspection's two
// pages and the insulation page, each control where the resource script puts it.
#include "EntryDialogs.h"

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::SS_CENTER;
using plat::WS_HIDDEN;

constexpr CCheckPageIds kIds = CCheckPageIds::FirstLine();
constexpr int IDC_FRAME = kIds.nFrame;

}  // namespace

const plat::DialogTemplate& EntryDialog21()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 90, 8}, "Предприятие"},
        {DialogControl::edit, kIds.Cell(0), {108, 18, 222, 12}},
        {DialogControl::label, IDC_STATIC, {14, 38, 90, 8}, "Объект"},
        {DialogControl::edit, kIds.Cell(1), {108, 36, 222, 12}},
        {DialogControl::label, IDC_STATIC, {14, 56, 90, 8}, "Присоединение"},
        {DialogControl::edit, kIds.Cell(2), {108, 54, 222, 12}},
        // The protocol's file lies hidden under the date.
        {DialogControl::label, IDC_STATIC, {14, 74, 90, 8}, "Файл", nullptr, WS_HIDDEN},
        {DialogControl::edit, kIds.Cell(3), {108, 72, 222, 12}, "", nullptr, WS_HIDDEN},
        {DialogControl::label, IDC_STATIC, {14, 74, 90, 8}, "Дата"},
        {DialogControl::edit, kIds.Cell(4), {108, 72, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 92, 90, 8}, "Протокол N"},
        {DialogControl::edit, kIds.Cell(5), {108, 90, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 114, 316, 8}, "Наладки ВЧ приемопередатчика ПВЗ-90(м) при работе с защитой типа"},
        {DialogControl::edit, kIds.Cell(6), {14, 126, 316, 12}},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog22()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 140, 8}, "Используется для работы с защитой"},
        {DialogControl::edit, kIds.Cell(0), {156, 18, 174, 12}},
        {DialogControl::group, IDC_STATIC, {14, 38, 316, 34}, "Рабочая частота, кГц"},
        {DialogControl::label, IDC_STATIC, {22, 54, 40, 8}, "передачи"},
        {DialogControl::edit, kIds.Cell(1), {64, 52, 70, 12}},
        {DialogControl::label, IDC_STATIC, {160, 54, 34, 8}, "приема"},
        {DialogControl::edit, kIds.Cell(2), {196, 52, 70, 12}},
        {DialogControl::group, IDC_STATIC, {14, 78, 316, 70}, "ВЧ тракт"},
        {DialogControl::label, IDC_STATIC, {22, 94, 100, 8}, "длина линии, км"},
        {DialogControl::edit, kIds.Cell(3), {124, 92, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 112, 100, 8}, "наличие ответвлений"},
        {DialogControl::edit, kIds.Cell(4), {124, 110, 198, 12}},
        {DialogControl::label, IDC_STATIC, {22, 130, 100, 8}, "фаза"},
        {DialogControl::edit, kIds.Cell(5), {124, 128, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 160, 100, 8}, "Отбор напряжения"},
        {DialogControl::edit, kIds.Cell(6), {124, 158, 206, 12}},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog23()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 120, 8}, "U ном. пост. тока, В"},
        {DialogControl::edit, kIds.Cell(0), {136, 18, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 38, 120, 8}, "Установлен на панели"},
        {DialogControl::edit, kIds.Cell(1), {136, 36, 194, 12}},
        {DialogControl::group, IDC_STATIC, {14, 56, 316, 70}, "Совместное использование тракта"},
        {DialogControl::label, IDC_STATIC, {22, 72, 100, 8}, "назначение"},
        {DialogControl::edit, kIds.Cell(2), {136, 70, 186, 12}},
        {DialogControl::label, IDC_STATIC, {22, 90, 100, 8}, "частота"},
        {DialogControl::edit, kIds.Cell(3), {136, 88, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 108, 100, 8}, "разд. фильтр"},
        {DialogControl::edit, kIds.Cell(4), {136, 106, 186, 12}},
        {DialogControl::label, IDC_STATIC, {14, 138, 120, 8}, "Заводской номер / год выпуска"},
        {DialogControl::edit, kIds.Cell(5), {136, 136, 194, 12}},
        {DialogControl::label, IDC_STATIC, {14, 156, 120, 8}, "Номер при АК"},
        {DialogControl::edit, kIds.Cell(6), {136, 154, 100, 12}},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog31()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 18, 60, 8}, "Блок"},
        {DialogControl::label, IDC_STATIC, {80, 18, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 34, 60, 8}, "УПР"},
        {DialogControl::edit, kIds.Cell(0), {80, 32, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 52, 60, 8}, "ПРМ-2"},
        {DialogControl::edit, kIds.Cell(1), {80, 50, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 70, 60, 8}, "БП"},
        {DialogControl::edit, kIds.Cell(2), {80, 68, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 88, 60, 8}, "МУС"},
        {DialogControl::edit, kIds.Cell(3), {80, 86, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 106, 60, 8}, "ГСЧ"},
        {DialogControl::edit, kIds.Cell(4), {80, 104, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 124, 60, 8}, "ПРМ-1"},
        {DialogControl::edit, kIds.Cell(5), {80, 122, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 142, 60, 8}, "ЛФ"},
        {DialogControl::edit, kIds.Cell(6), {80, 140, 250, 12}},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog32()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 100, 8}, "Число концов линии"},
        {DialogControl::edit, kIds.Cell(0), {116, 18, 60, 12}},
        {DialogControl::label, IDC_STATIC, {14, 40, 40, 8}, "№ прмпрд"},
        {DialogControl::label, IDC_STATIC, {60, 40, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 56, 40, 8}, "1", nullptr, SS_CENTER},
        {DialogControl::edit, kIds.Cell(1), {60, 54, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 74, 40, 8}, "2", nullptr, SS_CENTER},
        {DialogControl::edit, kIds.Cell(2), {60, 72, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 92, 40, 8}, "3", nullptr, SS_CENTER},
        {DialogControl::edit, kIds.Cell(3), {60, 90, 270, 12}},
        {DialogControl::label, IDC_STATIC, {14, 116, 316, 8}, "2.2. Состояние механической части приемопередатчика"},
        {DialogControl::edit, kIds.Cell(4), {14, 128, 316, 12}},
        {DialogControl::label, IDC_STATIC, {14, 150, 60, 8}, "в норме", nullptr, WS_HIDDEN},
        {DialogControl::edit, kIds.Cell(5), {80, 148, 100, 12}, "", nullptr, WS_HIDDEN},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog41()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 16, 316, 8}, "Включить переключатель БАТ. Измерение проводить 500В мегаомметром между"},
        {DialogControl::label, IDC_STATIC, {14, 26, 316, 8}, "указанными временно объединенными клеммами и клеммой ХТ1:4 (КОРПУС)"},
        {DialogControl::label, IDC_STATIC, {14, 46, 316, 16}, "Изоляция цепей питания, сигнализации неисправности и предупредительной сигнализации"},
        {DialogControl::label, IDC_STATIC, {14, 64, 316, 8}, "(XT1:7, XT1:9, XT2:3-6, XT2:8-11 )"},
        {DialogControl::edit, kIds.Cell(0), {14, 76, 70, 12}},
        {DialogControl::label, IDC_STATIC, {90, 78, 240, 8}, "МОм, (норма не менее 20 МОм)"},
        {DialogControl::label, IDC_STATIC, {14, 100, 316, 16}, "Изоляция цепей, питающихся от релейной части защиты, а также цепей вывода защиты"},
        {DialogControl::label, IDC_STATIC, {14, 118, 316, 8}, "(XT3:1-7, XT3:9-12, XT4:1,2,4-7, XT4:9,10)"},
        {DialogControl::edit, kIds.Cell(1), {14, 130, 70, 12}},
        {DialogControl::label, IDC_STATIC, {90, 132, 240, 8}, "МОм, (норма не менее 20 МОм)"},
    }};
    return dialog;
}

}  // namespace morvane
