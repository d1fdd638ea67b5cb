// The step dialogs' shared helpers: clamps of the given settings, level units and their change,
// the checks and their messages, the full-scale and load lists.
#include "DataValidation.h"
#include "InstrumentPairs.h"
#include "LevelUnits.h"
#include "RangeLists.h"
#include "SweepBounds.h"
#include "tagSetup.h"

#include "platform/dialog.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace measurement {
namespace {

// One field under id 1221, as the step dialogs have their level.
class FieldDialog : public plat::CDialog {
public:
    // The field is a child of the dialog, which deletes it, so the plain pointer is good for as
    // long as the dialog lives.
    FieldDialog() : plat::CDialog(1002) { m_pField = AddControl(1221, new QLineEdit(this)); }
    QLineEdit* m_pField;
};

TEST(SweepBounds, OrdinaryStepClampsWithinTheBandAndTheMargin)
{
    struct Case {
        double start, stop, step, fMax;
        double wantStart, wantStop, wantStep;
    };
    // The limits depend on each other. From 10 to 20 with step 0.5, start rises to 24, stop to 34
    // to keep the margin of 10, and step to its least value 1. From 3000 to 3000 with step 900,
    // start falls to 2490 to leave that margin below 2500, and step to the width of 10 that
    // remains. In the last case, step 500 is cut to the sweep's own width of 100.
    for (const Case& c : {Case{24, 2500, 5, 2500, 24, 2500, 5}, Case{24, 2500, 5, 630, 24, 630, 5},
                          Case{10, 20, 0.5, 2500, 24, 34, 1}, Case{3000, 3000, 900, 2500, 2490, 2500, 10},
                          Case{100, 200, 500, 2500, 100, 200, 100}}) {
        double start = c.start, stop = c.stop, step = c.step;
        ClampSweep(start, stop, step, 24, c.fMax, 10, 1);
        EXPECT_EQ(start, c.wantStart);
        EXPECT_EQ(stop, c.wantStop);
        EXPECT_EQ(step, c.wantStep);
    }
    // The centre is brought to the upper bound, a zero width to the least width 0.01, and the step
    // down to that width.
    double centre = 3000, width = 0, step = 1;
    ClampNeighbourhood(centre, width, step, 24, 2500);
    EXPECT_EQ(centre, 2500);
    EXPECT_EQ(width, 0.01);
    EXPECT_EQ(step, 0.01);
}

TEST(SweepBounds, LevelBoundsInVoltsOrInDBnWithOutputInformation)
{
    halvorsk::tagSetup setup;
    // The last argument chooses the unit of the bounds: false gives volts, true dBn. The level
    // handed to ClampLevel is in volts either way.
    const LevelBounds volts = PairLevelBounds(setup, 0, false);
    EXPECT_EQ(volts.uMin, 0.0);
    EXPECT_EQ(volts.uMax, 10.0);
    double level = 12.0;
    ClampLevel(level, volts, 75, 75);
    EXPECT_EQ(level, 10.0);

    const LevelBounds dBn = PairLevelBounds(setup, 0, true);
    EXPECT_TRUE(dBn.inDBn);
    EXPECT_DOUBLE_EQ(dBn.uMax, 22.22);  // 20 log10(10 / 0.7746)
    // The lower bound lies 60 dB under the upper one, here at -37.78 dBn.
    EXPECT_DOUBLE_EQ(dBn.uMin, 22.22 - 60);
    level = 10.0;  // 16.22 dBn on the matched load: inside, kept in volts
    ClampLevel(level, dBn, 75, 75);
    EXPECT_EQ(level, 10.0);
    // 0.0001 V is about -84 dBn on the matched load, so it is raised to the lower bound. The level
    // comes back in volts and is converted again for the check, hence the tolerance.
    level = 0.0001;
    ClampLevel(level, dBn, 75, 75);
    EXPECT_NEAR(LevelInBoundsUnit(level, dBn, 75, 75), dBn.uMin, 1e-9);
}

TEST(LevelUnits, ShownValuesAndTheUnitChange)
{
    // LevelInUnit does not round, so the test does. Open, 1 V is 2.218 dBn; the matched load takes
    // 6 dB off, which leaves -3.78.
    EXPECT_DOUBLE_EQ(std::round(LevelInUnit(1.0, unitDBn, 75, 75) * 100) / 100, -3.78);
    // dBm differs from dBn by 10 log10(600 / R2), which is 6.02 dB for 150 Ом.
    EXPECT_NEAR(LevelInUnit(1.0, unitDBm, 75, 150) - LevelInUnit(1.0, unitDBn, 75, 150), 6.02, 0.005);
    EXPECT_NEAR(LevelInUnit(1.0, unitDBn, 0, 75), 2.218, 0.001);  // no halving without R1
    struct Case {
        const char* text;
        int from, to;
        const char* r2;
        const char* want;
    };
    // Volts are written with three decimals, decibels with two. An unchanged unit still reformats
    // the text, so "10" becomes "10.000".
    for (const Case& c : {Case{"1.000", 0, 1, "75", "-3.78"}, Case{"-3.78", 1, 0, "75", "1.000"},
                          Case{"-3.78", 1, 2, "150", "2.24"}, Case{"10", 0, 0, "75", "10.000"}}) {
        const auto text = LevelTextInNewUnit(c.text, "75", c.r2, c.from, c.to);
        ASSERT_TRUE(text) << c.text;
        EXPECT_EQ(*text, c.want);
    }
    // No result comes back when the level or a resistance is no number. The caller has to check
    // for this before it uses the text, as the loop above does.
    EXPECT_FALSE(LevelTextInNewUnit("abc", "75", "75", 0, 1));
    EXPECT_FALSE(LevelTextInNewUnit("1", "", "75", 0, 1));
    EXPECT_EQ(LevelUnitLabel(2), " дБм");
}

TEST(LevelUnits, FieldExchangeRoundsOnLoadAndConvertsOnSave)
{
    FieldDialog dlg;
    double level = 1.0;
    // The flag sets the direction: false fills the field from the level, true reads the field into
    // the level.
    plat::CDataExchange load{&dlg, false};
    DDX_LevelInUnits(&load, 1221, level, unitDBn, 75, 75);
    EXPECT_EQ(dlg.m_pField->text(), "-3.78");
    // The field holds the rounded -3.78 and not the exact level, so saving gives a value slightly
    // off 1 V. The tolerance below allows for that.
    dlg.m_pField->setText("-3.78");
    plat::CDataExchange save{&dlg, true};
    DDX_LevelInUnits(&save, 1221, level, unitDBn, 75, 75);
    EXPECT_NEAR(level, 1.0, 0.001);
    dlg.m_pField->setText("x");
    plat::CDataExchange bad{&dlg, true};
    DDX_LevelInUnits(&bad, 1221, level, unitDBn, 75, 75);
    // A text that is no number marks the exchange as failed and leaves the level at its last good
    // value.
    EXPECT_TRUE(bad.m_bFailed);
    EXPECT_NEAR(level, 1.0, 0.001);
}

TEST(DataValidation, MessagesWithTheirBounds)
{
    FieldDialog dlg;
    // Four answers are queued, one for each message expected below.
    plat::TestAnswerer answerer(std::vector<int>(4, plat::IDOK));
    double r1 = 0, coarse = 1, fine = 0.5;
    plat::CDataExchange first{&dlg, true};
    DDV_GreaterThan(&first, 1221, r1, 0);
    EXPECT_TRUE(first.m_bFailed);
    plat::CDataExchange second{&dlg, true};
    // The comparison is strict: a value equal to the bound is refused.
    DDV_GreaterThan(&second, 1221, coarse, 1);
    plat::CDataExchange upper{&dlg, true};
    // Half the width is already enough to leave the band: 2490 + 20 is above 2500, and 30 - 20 in
    // the next check is below 24.
    DDV_Neighbourhood(&upper, 1221, 2490, 40, 24, 2500);
    plat::CDataExchange lower{&dlg, true};
    DDV_Neighbourhood(&lower, 1221, 30, 40, 24, 2500);
    plat::CDataExchange passing{&dlg, true};
    DDV_GreaterThan(&passing, 1221, fine, 0);
    DDV_Neighbourhood(&passing, 1221, 100, 40, 24, 2500);
    EXPECT_FALSE(passing.m_bFailed);
    plat::CDataExchange loading{&dlg, false};
    // r1 is still 0 and was refused on saving, but while loading nothing is checked. The list of
    // exactly four texts below also proves that this call and the passing ones showed no message.
    DDV_GreaterThan(&loading, 1221, r1, 0);
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{
                                    "Значение должно быть больше 0", "Значение должно быть больше 1",
                                    "Верхняя граница окрестности должна быть меньше 2500.",
                                    "Нижняя граница окрестности должна быть больше 24."}));
    EXPECT_TRUE(answerer.Shown()[0].type & plat::MB_ICONEXCLAMATION);
}

TEST(RangeLists, FullScalesByMeterAndUnitAndLoadsByGenerator)
{
    EXPECT_EQ(RangeLines(7, 2), (QStringList{"Авто", "-9 дБм", "11 дБм", "31 дБм", "51 дБм"}));
    EXPECT_EQ(RangeLines(0, 1), (QStringList{"Авто", "-38 дБн", "-18 дБн", "2 дБн", "22 дБн", "42 дБн"}));
    EXPECT_EQ(RangeLines(8, 0), (QStringList{"Авто", "300 mВ", "3 В", "30 В", "300 В"}));
    // This pair's full scales are currents, so the level unit makes no difference to them.
    for (int unit : {0, 1, 2})
        EXPECT_EQ(RangeLines(3, unit), (QStringList{"Авто", "100 mA", "1 A"}));
    EXPECT_TRUE(RangeLines(10, 0).isEmpty());
    for (int pair = 0; pair < kPairCount; ++pair)
        EXPECT_EQ(RangeLines(pair, 0).size() - 1, HighestRangeIndex(pair));
    EXPECT_EQ(LoadLines(5), QStringList{"600"});
    EXPECT_EQ(LoadLines(6), (QStringList{"75", "150"}));

    QComboBox box;
    box.setEditable(true);
    box.setEditText("120");
    // The typed 120 is not among the two loads offered, yet it has to survive the refill.
    FillLoadCombo(&box, 0);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), "120");
    // Three lines, not five: the old lines are removed before the new ones go in.
    FillRangeCombo(&box, 3, 1);
    EXPECT_EQ(box.count(), 3);
}

}  // namespace
}  // namespace measurement
