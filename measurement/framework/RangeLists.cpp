// Full-scale and load lists.
#include "RangeLists.h"

#include "InstrumentPairs.h"
#include "MeasureSettings.h"
#include "StepIds.h"
#include "StringHelpers.h"

#include <QComboBox>

namespace measurement {

namespace {

// Supplies the lines of the full-scale and load boxes. RangeLines finds the pair's meter and puts
// the automatic line ahead of what ScaleLines returns, and ScaleLines chooses the column for the
// unit from the set that Scales holds for the meter. Filled columns of one meter run in parallel,
// smallest scale first, so a row stands for the same full scale in each unit. An added scale
// therefore needs its entry at the same place in each filled column.
struct ScaleSet {
    QStringList volts;
    QStringList dBn;  // numbers; the unit text is appended
    QStringList dBm;
};

const ScaleSet& Scales(MeterGroup meter)
{
    // "mA", "A" and the "m" of "300 mВ" are Latin letters, as the instrument's lists have them.
    static const ScaleSet selective{{"10 мВ", "100 мВ", "1 В", "10 В", "100 В"},
                                    {"-38", "-18", "2", "22", "42"},
                                    {"-29", "-9", "11", "31", "51"}};
    // Ten times the voltage is 20 dB more, so neighbouring entries differ by 20 in both dB
    // columns: 1 В stands beside 2 and 10 В beside 22.
    static const ScaleSet hfVoltmeter{{"100 мВ", "1 В", "10 В", "100 В"},
                                      {"-18", "2", "22", "42"},
                                      {"-9", "11", "31", "51"}};
    static const ScaleSet ammeter{{"100 mA", "1 A"}, {}, {}};
    static const ScaleSet lfVoltmeter{{"300 mВ", "3 В", "30 В", "300 В"},
                                      {"-8", "12", "32", "52"},
                                      {"1", "21", "41", "61"}};
    switch (meter) {
    case MeterGroup::selectiveVoltmeter:
        return selective;
    case MeterGroup::hfVoltmeter:
        return hfVoltmeter;
    case MeterGroup::ammeter:
        return ammeter;
    // Takes the LF voltmeter and also any value not named above, so a new meter group would
    // silently get these scales.
    default:
        return lfVoltmeter;
    }
}

QStringList WithUnit(const QStringList& numbers, const QString& unit)
{
    QStringList lines;
    for (const QString& n : numbers)
        lines << n + unit;
    return lines;
}

}  // namespace

QStringList RangeLines(int pair, int unit)
{
    const InstrumentPair* p = Pair(pair);
    // An unknown pair gets no lines at all, not even the automatic one.
    if (!p)
        return {};
    // The automatic line is row 0, which shifts the scales by one: the HF voltmeter's 100 мВ is
    // entry 0 of its set but row 1 of the box.
    return QStringList{QString::fromStdString(tessaprim::LS(IDS_RANGE_AUTO))} << ScaleLines(p->meter, unit);
}

QStringList ScaleLines(MeterGroup meter, int unit)
{
    const ScaleSet& scales = Scales(meter);
    // The ammeters' scales are currents: the same in every level unit.
    if (unit == unitDBn && !scales.dBn.isEmpty())
        return WithUnit(scales.dBn, QStringLiteral(" дБн"));
    if (unit == unitDBm && !scales.dBm.isEmpty())
        return WithUnit(scales.dBm, QStringLiteral(" дБм"));
    // Reached for volts, for an unknown unit and for the ammeters, whose currents are kept in the
    // volts column.
    return scales.volts;
}

QStringList LoadLines(int pair)
{
    return IsLFPair(pair) ? QStringList{"600"} : QStringList{"75", "150"};
}

void FillRangeCombo(QComboBox* box, int pair, int unit)
{
    // Emptying the box drops the selection, and Qt then makes the first added line current. A
    // caller that wants to keep the chosen scale has to select it again.
    box->clear();
    box->addItems(RangeLines(pair, unit));
}

void FillLoadCombo(QComboBox* box, int pair)
{
    // Read before clear(), which also empties the edit field. Putting it back last keeps a load
    // that isn't in the new list: a typed 300 stays beside 75 and 150. The box has to be editable
    // for setEditText to work.
    const QString text = box->currentText();
    box->clear();
    box->addItems(LoadLines(pair));
    box->setEditText(text);
}

}  // namespace measurement
