// CCommandRowsPage: the rows' template and the defaults button.
#include "CommandRowsPage.h"

namespace quilbrex {

// Lays out a page from its row names and routes the defaults button to OnDefaults, which the
// derived page supplies. The number of names fixes the number of cells, two per row, so eight
// names make 16 cells. The base class is initialised first, so the size is read before the names
// are moved into the member.
CCommandRowsPage::CCommandRowsPage(plat::UINT templateId, const char* caption, const char* firstColumn,
                                   std::vector<std::string> rowNames)
    : CTypedEntryPage(templateId, caption, int(rowNames.size()) * 2, {CCheckPageIds::SecondLine()}),
      m_firstColumn(firstColumn), m_rowNames(std::move(rowNames))
{
}

void CCommandRowsPage::BuildTemplate()
{
    using plat::DialogControl;
    constexpr int kRowHeight = 16;
    const int rows = Rows();
    // Eight rows give 36 + 8 * 16 = 164, a page height of 208 and the button at 184, just below
    // the inner group's end at 178.
    const int groupHeight = 36 + rows * kRowHeight;
    plat::DialogTemplate tmpl{330, groupHeight + 44, {
        {DialogControl::group, m_ids.nFrame, {4, 4, 322, groupHeight + 36}},
        {DialogControl::group, plat::IDC_STATIC, {14, 14, 302, groupHeight}, "Частоты команд"},
        {DialogControl::label, plat::IDC_STATIC, {24, 28, 60, 8}, m_firstColumn},
        {DialogControl::label, plat::IDC_STATIC, {100, 28, 80, 8}, "Первая частота"},
        {DialogControl::label, plat::IDC_STATIC, {200, 28, 80, 8}, "Вторая частота"},
        {DialogControl::button, IDC_DEFAULTS, {14, groupHeight + 20, 70, 14}, "по умолчанию"},
    }};
    for (int k = 0; k < rows; ++k) {
        const int y = 42 + k * kRowHeight;
        // The text is taken from the member, which outlives the building of the template.
        tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {24, y + 2, 70, 8}, m_rowNames[size_t(k)].c_str()});
        for (int column = 0; column < 2; ++column) {
            // Column 0 stands at 100 and column 1 at 200, under their headings; row 3 gets cells 6
            // and 7.
            const int x = 100 + column * 100;
            tmpl.items.push_back({DialogControl::custom, m_ids.Cell(2 * k + column), {x, y, 50, 12}, "", nullptr, 0,
                                  NewDigitsEdit});
            tmpl.items.push_back({DialogControl::label, plat::IDC_STATIC, {x + 54, y + 2, 12, 8}, "Гц"});
        }
    }
    plat::BuildDialogTemplate(*this, tmpl);
}

plat::BOOL CCommandRowsPage::OnPageCommand(plat::WPARAM wParam, plat::LPARAM lParam)
{
    // Other commands go to the base class; TRUE reports the click as handled.
    if (plat::HIWORD(wParam) != plat::BN_CLICKED || plat::LOWORD(wParam) != IDC_DEFAULTS)
        return CTypedEntryPage::OnPageCommand(wParam, lParam);
    OnDefaults();
    return plat::TRUE;
}

}  // namespace quilbrex
