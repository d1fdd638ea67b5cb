// The result cells of checks 150 … 153 as the check table builds their sheets: a key typed into
// any of them changes neither the edit nor the stored cell, so nothing typed is judged as a
// reading.
#include "GorlimbSheetOnFrame.h"
#include "PageProv.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace measured_cells_test {

class MeasuredCells : public GorlimbSheetOnFrame<CCheckPage> {
protected:
    // Cell i's edit showing "5.00" and "7" typed at its end: the edit's text after it.
    std::string Typed(int i)
    {
        auto* edit = qobject_cast<QLineEdit*>(m_pPage->GetDlgItem(CPageProv::IDC_FIRST_CELL + i));
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return {};
        edit->setText(QStringLiteral("5.00"));
        edit->setFocus();
        edit->end(false);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QApplication::sendEvent(edit, &press);
        return edit->text().toStdString();
    }
};

TEST_F(MeasuredCells, TheResultCellsOfTheMeasuringPagesRefuseTypedInput)
{
    for (unsigned checkId : {150u, 151u, 152u, 153u}) {
        SCOPED_TRACE(checkId);
        CCheckPage& page = Open(checkId);
        for (int i = 0; i < page.m_nCells; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Typed(i), "5.00");
            page.UpdateData(plat::TRUE);
            EXPECT_EQ(page.m_strCell[size_t(i)], "5.00");
        }
        m_pSheet->DestroyWindow();
        m_pSheet.reset();
    }
}

}  // namespace measured_cells_test
