// CResultPainter: one pass over a page's result and live edits.
#include "ResultPainter.h"

#include "platform/dialog.h"

#include <QPalette>
#include <QWidget>

namespace {
constexpr plat::COLORREF kWhite = plat::RGB(255, 255, 255);
}

void CResultPainter::Paint(plat::CDialog& page, int firstCell, int nResults, const std::vector<int>& norms,
                           int current, const std::vector<int>& liveEdits) const
{
    for (int i = 0; i < nResults; ++i) {
        QWidget* edit = page.GetDlgItem(firstCell + i);
        if (!edit)
            continue;
        // The order of the tests matters: the current result is blue even if its flag says it
        // failed. Results beyond the end of `norms` count as passed, so with 2 flags and 5 results
        // only the first two can turn red.
        if (i == current)
            m_colours.Paint(edit, CPointColours::blue, kWhite);
        else if (i < int(norms.size()) && !norms[size_t(i)])
            m_colours.Paint(edit, CPointColours::red, kWhite);
        else
            edit->setPalette(QPalette());
    }
    // Live edits come last, so one that is also a result edit ends in the live colours.
    for (int id : liveEdits)
        if (QWidget* edit = page.GetDlgItem(id)) {
            if (current >= 0)
                m_colours.Paint(edit, CPointColours::blue, kWhite);
            else
                edit->setPalette(QPalette());
        }
}
