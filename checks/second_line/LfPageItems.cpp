// The LF generator pages' live and run controls.
#include "LfPageItems.h"

#include "LfGeneratorPage.h"

// Adds the live edits and the Start button at the end of a template that the caller still has to
// build. The edits carry the ids of CLfGeneratorPage, whose methods write to them, and are
// read-only because the page fills them.
void AppendLfLiveItems(plat::DialogTemplate& tmpl, int top)
{
    using plat::DialogControl;
    using Page = CLfGeneratorPage;
    // With top at 100 the edits of the generator lie at 112 and 126; the lower one ends at 138,
    // inside the group's end at 140.
    const plat::DialogItem items[] = {
        {DialogControl::group, plat::IDC_STATIC, {14, top, 150, 40}, "Выдаем генератор НЧ"},
        {DialogControl::edit, Page::IDC_LEVEL, {24, top + 12, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {88, top + 14, 12, 8}, "В"},
        {DialogControl::edit, Page::IDC_FREQUENCY, {24, top + 26, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {88, top + 28, 12, 8}, "Гц"},
        {DialogControl::group, plat::IDC_STATIC, {172, top, 150, 40}, "Измерено НЧ вольтметром"},
        {DialogControl::edit, Page::IDC_READING, {182, top + 12, 60, 12}, "", nullptr, plat::ES_READONLY},
        {DialogControl::label, plat::IDC_STATIC, {246, top + 14, 12, 8}, "В"},
        {DialogControl::button, Page::IDC_START_STOP, {182, top + 24, 50, 14}, "Старт"},
        {DialogControl::label, Page::IDC_SPIN, {240, top + 27, 16, 8}, ""},
    };
    tmpl.items.insert(tmpl.items.end(), std::begin(items), std::end(items));
}
