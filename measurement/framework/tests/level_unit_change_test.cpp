// The unit change on a dialog with the step templates' controls: label, full-scale list on the
// same line, the level converted, a level that is no number left alone.
#include "LevelUnitChange.h"

#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>


namespace measurement {
namespace {

class UnitDialog : public plat::CDialog {
public:
    UnitDialog() : plat::CDialog(1002)
    {
        m_pInfo = AddControl(IDC_INFO_TYPE, new QComboBox(this));
        m_pInfo->addItems({"В", "дБн", "дБм"});
        m_pLabel = AddControl(IDC_UNIT_LABEL, new QLabel("В", this));
        m_pRange = AddControl(IDC_RANGE, new QComboBox(this));
        m_pRange->addItems({"Авто", "10 мВ", "100 мВ", "1 В", "10 В", "100 В"});
        m_pRange->setCurrentIndex(3);
        auto* r1 = AddControl(IDC_R1, new QComboBox(this));
        r1->setEditable(true);
        r1->setEditText("75");
        m_pR2 = AddControl(IDC_R2, new QLineEdit("75", this));
        m_pLevel = AddControl(IDC_LEVEL, new QLineEdit("1.000", this));
    }
    QComboBox* m_pInfo;
    QLabel* m_pLabel;
    QComboBox* m_pRange;
    QLineEdit* m_pR2;
    QLineEdit* m_pLevel;
};

TEST(LevelUnitChange, LabelListAndLevelFollowTheUnit)
{
    UnitDialog dlg;
    int unit = 0;
    dlg.m_pInfo->setCurrentIndex(1);
    OnLevelUnitChanged(dlg, unit, 0);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(dlg.m_pLabel->text(), " дБн");
    EXPECT_EQ(dlg.m_pRange->currentText(), "2 дБн");
    EXPECT_EQ(dlg.m_pLevel->text(), "-3.78");

    dlg.m_pR2->setText("150");
    dlg.m_pInfo->setCurrentIndex(2);
    OnLevelUnitChanged(dlg, unit, 0);
    EXPECT_EQ(dlg.m_pLevel->text(), "2.24");  // the same volts into 150 Ом: 6.02 dB up
    EXPECT_EQ(dlg.m_pRange->currentText(), "11 дБм");

    dlg.m_pLevel->setText("abc");
    dlg.m_pInfo->setCurrentIndex(0);
    OnLevelUnitChanged(dlg, unit, 0);
    EXPECT_EQ(unit, 0);
    EXPECT_EQ(dlg.m_pLabel->text(), " В");
    EXPECT_EQ(dlg.m_pLevel->text(), "abc");
}

}  // namespace
}  // namespace measurement
