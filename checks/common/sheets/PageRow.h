// The rows of a check table's sheets made from page classes: a page gets the host of the
// sheet's context when its class takes one, and the sheet's view of the protocol when it reads
// one (a class with Attach).
#pragma once

#include "CheckTable.h"
#include "PageContext.h"

#include <memory>
#include <type_traits>

class CHostConnection;

namespace pagerow {

template <class PageClass, class... Args>
std::unique_ptr<plat::CPropertyPage> Made(const CPageContext& context, Args... args)
{
    std::unique_ptr<PageClass> page;
    if constexpr (std::is_constructible_v<PageClass, Args..., CHostConnection*>)
        page = std::make_unique<PageClass>(args..., &context.host);
    else
        page = std::make_unique<PageClass>(args...);
    if constexpr (requires { page->Attach(context); })
        page->Attach(context);
    return page;
}

}  // namespace pagerow

// A page of the class.
template <class PageClass>
CSheetPageRow Page()
{
    CSheetPageRow row;
    row.make = [](const CPageContext& context) { return pagerow::Made<PageClass>(context); };
    return row;
}

// A page of a class the sheet holds several of, made with its index on the sheet.
template <class PageClass>
CSheetPageRow IndexedPage(int pageIndex)
{
    CSheetPageRow row;
    row.make = [](const CPageContext& context) { return pagerow::Made<PageClass>(context, context.nPageIndex); };
    row.nPageIndex = pageIndex;
    return row;
}

// A page the sheet builds without a tab: it still takes and gives back its cells.
inline CSheetPageRow Untabbed(CSheetPageRow row)
{
    row.bTab = false;
    return row;
}

// A page the sheet builds that takes none of the check's cells, whatever its own count.
inline CSheetPageRow Unfilled(CSheetPageRow row)
{
    row.bCells = false;
    return row;
}

// A page built with its sheet, never shown, and given none of the check's cells.
inline CSheetPageRow Unused(CSheetPageRow row) { return Unfilled(Untabbed(std::move(row))); }

// A page that shows its connection scheme on itself, by the picture for the older model.
inline CSheetPageRow ShowingScheme(CSheetPageRow row, unsigned picture)
{
    row.nPicture = picture;
    return row;
}

// A page that keeps the texts its constructor gave its cells and gives them back after OK (its
// cells still count in the distribution, unlike an Unfilled page).
inline CSheetPageRow GivingBackOnly(CSheetPageRow row)
{
    row.bFilledAtStart = false;
    return row;
}
