// CPageProv152ADD: the powers and the attenuation worked out from the typed values.
#include "PageProv152ADD.h"

#include "LinearInterpolate.h"
#include "PowerAttenuation.h"
#include "TextFunctions.h"
#include "ZemilMessages.h"
#include "platform/picturestatic.h"
#include "platform/resources.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace morvane {

namespace {

using plat::DialogControl;
using plat::IDC_STATIC;

using plat::WS_DISABLED;

// The smallest load power the attenuation is worked out for, W.
constexpr double kLeastLoadPower = 1e-6;

// Has the signature the template's custom item expects of a factory, so RecordDialog can pick it
// or CCheckPageKit::NewPictureStatic. The parent passed to the constructor owns the picture, as Qt
// parents do, so nothing here deletes it.
QWidget* NewFixedPicture(QWidget* parent)
{
    auto* picture = new plat::CPictureStatic(parent);
    picture->SetBitmap(plat::ResourceName(CPageProv152ADD::IDB_CIRCUIT));
    return picture;
}

// A cell never filled holds its placeholder, "T" and its position.
bool NeverFilled(const std::string& text)
{
    // "T12" counts as never filled, while a lone "T" or "T1a" does not. Without this test the
    // digits of "T12" would be taken for a typed 12.
    return text.size() > 1 && text[0] == 'T'
        && std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number a typed value begins with (blanks dropped, leading characters outside a number
// skipped); none when the text holds none or was never filled.
std::optional<double> TypedNumber(const std::string& text)
{
    // A never-filled cell is turned into empty text first, so that it leaves by the same path as a
    // cell without digits.
    const std::string numerals = NeverFilled(text) ? std::string() : halvorsk::LeaveOnlyNumerals(text);
    if (numerals.empty())
        return std::nullopt;
    // atof returns 0 for text it cannot convert, so the empty case has to be gone by now: a
    // missing value must stay apart from a typed 0.
    return std::atof(numerals.c_str());
}

}  // namespace

// Edits 998 to 1008 stand for cells 0 to 10 in order: 1001 is cell 3, the output current, and 1007
// is cell 9, the attenuation. OnRecalculate addresses the cells by these positions, so an edit
// added or moved must keep the numbering. The three computed fields are disabled and are filled by
// the page alone. Being static, the function can be called in a constructor's initialiser list,
// before the page exists.
plat::DialogTemplate CPageProv152ADD::RecordDialog(bool fixedCircuit)
{
    return {342, 280, {
        {DialogControl::group, kFirstLineIds.nFrame, {4, 4, 334, 272}},
        {DialogControl::custom, IDC_PICTURE, {14, 14, 316, 150}, "", nullptr, 0, fixedCircuit ? NewFixedPicture : CCheckPageKit::NewPictureStatic},
        {DialogControl::label, IDC_STATIC, {14, 174, 40, 8}, "Тип ФП"},
        {DialogControl::edit, 998, {56, 172, 60, 12}},
        {DialogControl::label, IDC_STATIC, {122, 174, 62, 8}, "Емкость КС, пФ"},
        {DialogControl::edit, 999, {186, 172, 50, 12}},
        {DialogControl::label, IDC_STATIC, {244, 174, 24, 8}, "Дата"},
        {DialogControl::edit, 1000, {270, 172, 60, 12}},
        {DialogControl::group, IDC_STATIC, {14, 190, 156, 62}, "Замеры на посту"},
        {DialogControl::label, IDC_STATIC, {22, 204, 50, 8}, "Iвых, А"},
        {DialogControl::edit, 1001, {80, 202, 80, 12}},
        {DialogControl::label, IDC_STATIC, {22, 220, 50, 8}, "Uвых, В"},
        {DialogControl::edit, 1002, {80, 218, 80, 12}},
        {DialogControl::label, IDC_STATIC, {22, 236, 50, 8}, "Pвых, Вт"},
        {DialogControl::edit, 1003, {80, 234, 80, 12}, "", nullptr, WS_DISABLED},
        {DialogControl::group, IDC_STATIC, {174, 190, 156, 62}, "Замеры на нагрузке"},
        {DialogControl::label, IDC_STATIC, {182, 204, 56, 8}, "Iнагр, А"},
        {DialogControl::edit, 1004, {240, 202, 80, 12}},
        {DialogControl::label, IDC_STATIC, {182, 220, 56, 8}, "Rнагр, Ом"},
        {DialogControl::edit, 1005, {240, 218, 80, 12}},
        {DialogControl::label, IDC_STATIC, {182, 236, 56, 8}, "Pнагр, Вт"},
        {DialogControl::edit, 1006, {240, 234, 80, 12}, "", nullptr, WS_DISABLED},
        {DialogControl::label, IDC_STATIC, {14, 262, 60, 8}, "Затухание, дБ"},
        {DialogControl::edit, 1007, {76, 260, 50, 12}, "", nullptr, WS_DISABLED},
        {DialogControl::label, IDC_STATIC, {134, 262, 40, 8}, "Норма, дБ"},
        {DialogControl::edit, 1008, {176, 260, 44, 12}},
        {DialogControl::button, IDC_RECALCULATE, {226, 259, 104, 14}, "Пересчитать P и затухание"},
    }};
}

CPageProv152ADD::CPageProv152ADD(CHostConnection* host)
    : CPageProv152ADD(IDD, "Затухание фильтра присоединения с ВЧ-кабелем", RecordDialog(true), host)
{
}

// Shared by both record pages, which differ in id, title and circuit. The 11 is the number of
// edits in RecordDialog. host is dereferenced here and so must not be null.
CPageProv152ADD::CPageProv152ADD(plat::UINT templateId, const char* title, plat::DialogTemplate dialog,
                                 CHostConnection* host)
    : CTypedEntryPage(templateId, title, 11, {CCheckPageIds::FirstLine(), std::move(dialog)}), m_kit(*this, *host)
{
}

// The constructor is given no sheet, so the kit takes the frame at activation, ahead of the base
// class's own work.
plat::BOOL CPageProv152ADD::OnSetActive()
{
    m_kit.TakeFrameOfSheet(GetParentSheet());
    return CTypedEntryPage::OnSetActive();
}

void CPageProv152ADD::OnFirstActivation() { FitPicture(); }

// Replaces the shown pixmap with its scaled copy, so a second call would scale the already scaled
// picture and lose detail. It is called once the page is activated, using the size the control has
// then.
void CPageProv152ADD::FitPicture()
{
    // The circuit keeps its proportions inside its place.
    auto* picture = Item<plat::CPictureStatic>(IDC_PICTURE);
    if (!picture || picture->pixmap().isNull())
        return;
    picture->setPixmap(picture->pixmap().scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignCenter);
}

// The low word carries the control's id and the high word its notification. TRUE ends the handling
// here; other commands go on to the base class.
plat::BOOL CPageProv152ADD::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    if (plat::HIWORD(wParam) == plat::BN_CLICKED && plat::LOWORD(wParam) == IDC_RECALCULATE) {
        OnRecalculate();
        return plat::TRUE;
    }
    return CTypedEntryPage::OnPageCommand(wParam, lParam);
}

// Reads the fields into the cells, works out the results and writes the cells back, so edits not
// yet transferred are included. With 0.5 A and 40 V the output power shows 20.000; with 0.4 A and
// 75 Ω the load power is 0.4² · 75 = 12.000. A power lacking one of its two values becomes a
// single blank, which also clears an earlier result.
void CPageProv152ADD::OnRecalculate()
{
    UpdateDataGuarded(plat::TRUE);
    const std::optional<double> iOut = TypedNumber(m_strCell[3]), uOut = TypedNumber(m_strCell[4]);
    const std::optional<double> iLoad = TypedNumber(m_strCell[6]), rLoad = TypedNumber(m_strCell[7]);
    std::optional<double> pOut, pLoad;
    if (iOut && uOut)
        pOut = *uOut * *iOut;
    if (iLoad && rLoad)
        pLoad = *iLoad * *iLoad * *rLoad;
    m_strCell[5] = pOut ? plat::Format("%0.3f", *pOut) : " ";
    m_strCell[8] = pLoad ? plat::Format("%0.3f", *pLoad) : " ";
    // Defined only for two powers above 0, the load's above its least.
    const bool defined = pOut && pLoad && *pLoad > kLeastLoadPower;
    // NaN stands for an undefined attenuation. For example, 0.001 A in 0.5 Ω gives 5e-7 W, under
    // the 1e-6 W limit, so no ratio is formed even though both values were typed.
    m_strCell[9] = FormatResult("%0.3f", defined ? PowerAttenuation(*pOut, *pLoad) : std::nan(""));
    UpdateDataGuarded(plat::FALSE);
}

// The recalculation reads the edits, so it has to come before the base class's teardown.
void CPageProv152ADD::OnDestroy()
{
    // The computed cells match the typed values when the sheet hands them back.
    OnRecalculate();
    m_kit.KillPageTimer();
    m_kit.SwitchOff({UM_HFMULT, UM_HFGEN, UM_RELAYS});
    CTypedEntryPage::OnDestroy();
}

}  // namespace morvane
