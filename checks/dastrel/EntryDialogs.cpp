// The dialogs of Dastrel's entry pages: the protocol header's three sheets, the inspection page
// and the insulation page, cell i in edit 1000 + i.
#include "EntryDialogs.h"

namespace dastrel {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;
using plat::WS_GROUP;
using plat::WS_HIDDEN;

constexpr CCheckPageIds kIds = CCheckPageIds::Dastrel();
constexpr int IDC_FRAME = kIds.nFrame;
// The pair "есть" / "отсутствуют" of the output КОМП, hidden with its group.
constexpr int IDC_KOMP_PRESENT = 123;
constexpr int IDC_KOMP_ABSENT = 124;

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
        {DialogControl::label, IDC_STATIC, {14, 74, 90, 8}, "Файл"},
        {DialogControl::edit, kIds.Cell(3), {108, 72, 222, 12}},
        {DialogControl::label, IDC_STATIC, {14, 92, 90, 8}, "Дата"},
        {DialogControl::edit, kIds.Cell(4), {108, 90, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 110, 90, 8}, "Протокол N"},
        {DialogControl::edit, kIds.Cell(5), {108, 108, 100, 12}},
        {DialogControl::label, IDC_STATIC, {14, 132, 316, 8}, "Наладки ВЧ поста ПВЗУ при работе с защитой типа"},
        {DialogControl::edit, kIds.Cell(6), {14, 144, 316, 12}},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog22()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 20, 140, 8}, "Используется для работы с защитой"},
        {DialogControl::edit, kIds.Cell(0), {156, 18, 174, 12}},
        {DialogControl::group, IDC_STATIC, {14, 38, 316, 34}, "Рабочая частота, Гц"},
        {DialogControl::label, IDC_STATIC, {22, 54, 40, 8}, "передачи"},
        {DialogControl::edit, kIds.Cell(1), {64, 52, 70, 12}},
        {DialogControl::label, IDC_STATIC, {160, 54, 34, 8}, "приема"},
        {DialogControl::edit, kIds.Cell(2), {196, 52, 70, 12}},
        {DialogControl::group, IDC_STATIC, {14, 78, 316, 70}, "ВЧ канал"},
        {DialogControl::label, IDC_STATIC, {22, 94, 100, 8}, "длина линии, км"},
        {DialogControl::edit, kIds.Cell(3), {124, 92, 100, 12}},
        {DialogControl::label, IDC_STATIC, {22, 112, 100, 8}, "наличие отпаек"},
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
        {DialogControl::group, IDC_STATIC, {14, 56, 316, 70}, "Совместное использование канала"},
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
        {DialogControl::group, IDC_STATIC, {14, 174, 316, 28}, "Выход КОМП", nullptr, WS_HIDDEN},
        {DialogControl::radio, IDC_KOMP_PRESENT, {22, 186, 80, 10}, "есть", nullptr, WS_HIDDEN | WS_GROUP},
        {DialogControl::radio, IDC_KOMP_ABSENT, {110, 186, 80, 10}, "отсутствуют", nullptr, WS_HIDDEN},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog31()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 60, 8}, "Блок"},
        {DialogControl::label, IDC_STATIC, {80, 14, 120, 8}, "Перемычки"},
        {DialogControl::label, IDC_STATIC, {14, 28, 60, 8}, "ПРЦ"},
        {DialogControl::edit, kIds.Cell(0), {80, 26, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 43, 60, 8}, "ГЕН 1"},
        {DialogControl::edit, kIds.Cell(1), {80, 41, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 58, 60, 8}, "ГЕН 2"},
        {DialogControl::edit, kIds.Cell(2), {80, 56, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 73, 60, 8}, "ПРМ"},
        {DialogControl::edit, kIds.Cell(3), {80, 71, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 88, 60, 8}, "ВЫХ"},
        {DialogControl::edit, kIds.Cell(4), {80, 86, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 103, 60, 8}, "УМ"},
        {DialogControl::edit, kIds.Cell(5), {80, 101, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 118, 60, 8}, "ЛФ"},
        {DialogControl::edit, kIds.Cell(6), {80, 116, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 133, 60, 8}, "БП"},
        {DialogControl::edit, kIds.Cell(7), {80, 131, 250, 12}},
        // "БС" is the last block row, though its cell follows the mechanical state's.
        {DialogControl::label, IDC_STATIC, {14, 148, 60, 8}, "БС"},
        {DialogControl::edit, kIds.Cell(10), {80, 146, 250, 12}},
        {DialogControl::label, IDC_STATIC, {14, 166, 180, 8}, "2.2. Состояние механической части"},
        {DialogControl::label, IDC_STATIC, {14, 182, 30, 8}, "поста"},
        {DialogControl::edit, kIds.Cell(8), {46, 180, 150, 12}},
        {DialogControl::label, IDC_STATIC, {204, 182, 34, 8}, "в норме"},
        {DialogControl::edit, kIds.Cell(9), {240, 180, 90, 12}},
    }};
    return dialog;
}

const plat::DialogTemplate& EntryDialog41()
{
    static const plat::DialogTemplate dialog{342, 216, {
        {DialogControl::group, IDC_FRAME, {4, 4, 334, 208}},
        {DialogControl::label, IDC_STATIC, {14, 14, 316, 18}, "Измерить сопротивление изоляции мегаомметром на напряжение 1000 В для Сх.1, Сх.2 и Сх.3, где"},
        {DialogControl::label, IDC_STATIC, {14, 38, 316, 8}, "Сх.1 - между цепями  питания (объединить перемычкой Х2.1...Х2.4) и корпусом."},
        {DialogControl::label, IDC_STATIC, {14, 50, 316, 8}, "Сх.2 - между цепями сигнализации Х10.1...Х10.6 и корпусом."},
        {DialogControl::label, IDC_STATIC, {14, 62, 316, 8}, "Сх.3 - между цепями питания ( Х2.1...Х2.4) и сигнализации (Х10.1...Х10.6)."},
        {DialogControl::label, IDC_STATIC, {14, 82, 60, 8}, "Цепь"},
        {DialogControl::label, IDC_STATIC, {80, 82, 90, 8}, "Сопротивление"},
        {DialogControl::label, IDC_STATIC, {200, 82, 120, 8}, "Норма"},
        {DialogControl::label, IDC_STATIC, {14, 98, 60, 8}, "Сх.1"},
        {DialogControl::edit, kIds.Cell(0), {80, 96, 70, 12}},
        {DialogControl::label, IDC_STATIC, {154, 98, 40, 8}, "МОм"},
        {DialogControl::label, IDC_STATIC, {200, 98, 120, 8}, "не менее 20 МОм"},
        {DialogControl::label, IDC_STATIC, {14, 116, 60, 8}, "Сх.2"},
        {DialogControl::edit, kIds.Cell(1), {80, 114, 70, 12}},
        {DialogControl::label, IDC_STATIC, {154, 116, 40, 8}, "МОм"},
        {DialogControl::label, IDC_STATIC, {200, 116, 120, 8}, "не менее 20 МОм"},
        {DialogControl::label, IDC_STATIC, {14, 134, 60, 8}, "Сх.3"},
        {DialogControl::edit, kIds.Cell(2), {80, 132, 70, 12}},
        {DialogControl::label, IDC_STATIC, {154, 134, 40, 8}, "МОм"},
        {DialogControl::label, IDC_STATIC, {200, 134, 120, 8}, "не менее 20 МОм"},
    }};
    return dialog;
}

}  // namespace dastrel
