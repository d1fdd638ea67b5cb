// CPageProv31: the inspection's instructions and fields.
#include "PageProv31.h"

namespace second_line {

// Lays out the inspection page as two groups, outer and inner, each with its instructions above a
// field for the condition and one for remarks. Cells 0 and 1 belong to the outer inspection, 2 and
// 3 to the inner, and their ids come from m_ids.Cell. The four cells match the count that the
// header's constructor gives CTypedEntryPage, so the two change together.
void CPageProv31::BuildTemplate()
{
    using plat::DialogControl;
    // Each instruction is one running text cut in mid-sentence into two labels, the lower placed
    // where the upper ends: the outer one fills y 26 to 52 and goes on at 52, the inner one fills
    // 132 to 150 and goes on at 152. A longer wording needs the heights and everything below
    // moved.
    plat::BuildDialogTemplate(*this, {360, 230, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 352, 222}},
        {DialogControl::group, plat::IDC_STATIC, {12, 14, 336, 100}, "Внешний осмотр, проверка механической части"},
        {DialogControl::label, plat::IDC_STATIC, {20, 26, 320, 26},
         "Проверить аппаратуру на отсутствие внешних следов ударов, потеков воды, в том числе высохших, налета "
         "окислов на металлических поверхностях, запыленности. Произвести осмотр разъемов входных и выходных "
         "сигналов,"},
        {DialogControl::label, plat::IDC_STATIC, {20, 52, 320, 18},
         "интерфейса связи в части состояния их контактных поверхностей, а также элементов управления на "
         "отсутствие механических повреждений."},
        {DialogControl::label, plat::IDC_STATIC, {20, 76, 50, 8}, "Состояние"},
        {DialogControl::custom, m_ids.Cell(0), {74, 74, 266, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {20, 94, 50, 8}, "Замечания"},
        {DialogControl::custom, m_ids.Cell(1), {74, 92, 266, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::group, plat::IDC_STATIC, {12, 120, 336, 100}, "Внутренний осмотр"},
        {DialogControl::label, plat::IDC_STATIC, {20, 132, 320, 18},
         "Удалить пыль, осмотреть элементы цепей и дорожек на предмет отсутствия следов перегрева, ослабления "
         "паяных соединений из-за появления трещин, "},
        {DialogControl::label, plat::IDC_STATIC, {20, 152, 320, 18},
         "окисления. Проконтролировать сочленения разъемов, механических креплений элементов и затяжку винтовых "
         "соединений."},
        {DialogControl::label, plat::IDC_STATIC, {20, 182, 50, 8}, "Состояние"},
        {DialogControl::custom, m_ids.Cell(2), {74, 180, 266, 12}, "", nullptr, 0, m_edits.text},
        {DialogControl::label, plat::IDC_STATIC, {20, 200, 50, 8}, "Замечания"},
        {DialogControl::custom, m_ids.Cell(3), {74, 198, 266, 12}, "", nullptr, 0, m_edits.text},
    }});
}

}  // namespace second_line
