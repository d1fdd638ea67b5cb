// CSelectV's ranges and units: indicator range, scale and label, range-button captions, the
// reading and under-range texts, auto-ranging and the overload warning.
#include "SelectV.h"

#include "SelectVIds.h"

#include "MeasurementHelpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>

namespace glassvorn {

using namespace halvorsk;

namespace {

// Turns the selective and wide-band levels into what the window shows: indicator range, label,
// reading, colour and overload warning. Actual range, unit and prefilter state select a table row,
// which ChangePredel_U puts on the screen before it tells the frame. New levels pass through
// SetNewU, which may first change the range in auto mode, so the text is judged against the range
// then in force. A change of unit goes through OnDC_V_dB instead. OnOverload stores the wide-band
// level, which SetNewU reads for its own text and, on the wide-band model without prefilter, for
// auto-ranging.
struct RangeRow {
    const char* number;
    const char* unit;
    // Counted in units of scale: 97.567 with scale 0.001 is 97.567 mV. The product of both is in
    // volts and is compared with levels.
    double range;
    double scale;
};

// By actual range 1..6, unit 0..3, prefilter on (0) or off (1).
const RangeRow kRangeTable[6][4][2] = {
    {{{"1", " мВ", 1, 0.001}, {"10", " мВ", 10, 0.001}},
     {{"-60", " дБн", 1, 0.001}, {"-40", " дБн", 10, 0.001}},
     {{"-58", " дБн", 0.97567, 0.001}, {"-38", " дБн", 9.7567, 0.001}},
     {{"-49", " дБм", 0.9717, 0.001}, {"-29", " дБм", 9.717, 0.001}}},
    {{{"10", " мВ", 10, 0.001}, {"100", " мВ", 100, 0.001}},
     {{"-40", " дБн", 10, 0.001}, {"-20", " дБн", 100, 0.001}},
     {{"-38", " дБн", 9.7567, 0.001}, {"-18", " дБн", 97.567, 0.001}},
     {{"-29", " дБм", 9.717, 0.001}, {"-9", " дБм", 97.17, 0.001}}},
    {{{"100", " мВ", 100, 0.001}, {"1", " В", 1, 1}},
     {{"-20", " дБн", 100, 0.001}, {"0", " дБн", 1, 1}},
     {{"-18", " дБн", 97.567, 0.001}, {"2", " дБн", 0.976, 1}},
     {{"-9", " дБм", 97.17, 0.001}, {"11", " дБм", 0.9717, 1}}},
    {{{"1", " В", 1, 1}, {"10", " В", 10, 1}},
     {{"0", " дБн", 1, 1}, {"20", " дБн", 10, 1}},
     {{"2", " дБн", 0.976, 1}, {"22", " дБн", 9.757, 1}},
     {{"11", " дБм", 0.9717, 1}, {"31", " дБм", 9.717, 1}}},
    {{{"10", " В", 10, 1}, {"100", " В", 100, 1}},
     {{"20", " дБн", 10, 1}, {"40", " дБн", 100, 1}},
     {{"22", " дБн", 9.757, 1}, {"42", " дБн", 97.567, 1}},
     {{"31", " дБм", 9.717, 1}, {"51", " дБм", 97.17, 1}}},
    {{{"300", " мВ", 0.3, 1}, {"3", " В", 3, 1}},
     {{"-10", " дБн", 0.3, 1}, {"10", " дБн", 3, 1}},
     {{"-8", " дБн", 0.3, 1}, {"12", " дБн", 3, 1}},
     {{"-9", " дБм", 0.3, 1}, {"11", " дБм", 3, 1}}},
};

// Range-button captions by unit: buttons 100 В, 10 В, 1 В, 100 мB, 10 мВ, 3 В.
const int kCaptionButtons[6] = {IDC_RANGE_100V, IDC_RANGE_10V, IDC_RANGE_1V, IDC_RANGE_100MV, IDC_RANGE_10MV, IDC_RANGE_3V};
// Rows follow kCaptionButtons, from 100 V down and then 3 V, not the range numbers, so both arrays
// must be reordered together.
const char* const kCaptions[6][4] = {
    {"100 В", "40 дБн", "42 дБн", "51 дБм"},  {"10 В", "20 дБн", "22 дБн", "31 дБм"},
    {"1 В", "0 дБн", "2 дБн", "11 дБм"},      {"100 мВ", "-20 дБн", "-18 дБн", "-9 дБм"},
    {"10 мВ", "-40 дБн", "-38 дБн", "-29 дБм"}, {"3 В", "10 дБн", "12 дБн", "11 дБм"},
};

// Under-range texts by actual range 1..6: dBv; дБн and дБм each for the wide-band model with
// prefilter, without it, and the other model.
struct UnderRange {
    const char* dBv;
    const char* dBn[3];
    const char* dBm[3];
};
// The texts carry no unit; ConverDtoStrU appends the suffix. Range 3 in dBн on the other model
// gives "< -38" and then " дБн".
const UnderRange kUnderRange[6] = {
    {"< -70", {"< -118", "< -98", "< -78"}, {"< -109", "< -89", "< -69"}},
    {"< -50", {"< -98", "< -78", "< -58"}, {"< -89", "< -69", "< -49"}},
    {"< -30", {"< -78", "< -58", "< -38"}, {"< -69", "< -49", "< -29"}},
    {"< -10", {"< -58", "< -38", "< -18"}, {"< -49", "< -29", "< -9"}},
    {"< 10", {"< -38", "< -18", "< 2"}, {"< -29", "< -9", "< 11"}},
    {"< -20", {"< -68", "< -48", "< -28"}, {"< -69", "< -49", "< -39"}},
};

// Gives the number of decimals for a reading, parsed from the string PrepareForIndicator returns;
// the formatted text and rounded value are dropped. Decibels are capped at two, as in 17.27 дБм.
int Decimals(int digits, double value, bool decibel)
{
    std::string text;
    double rounded = 0;
    const int n = std::atoi(PrepareForIndicator(text, digits, value, rounded).c_str());
    return decibel ? std::min(n, 2) : n;
}

}  // namespace

// Reads the controls first, so that the table row is chosen by the unit now selected, and writes
// them back at the end.
void CSelectV::ChangePredel_U()
{
    UpdateData(plat::TRUE);
    if (m_nActualRange == 0) {
        m_pScreen->SetRange(-1, 1, true);
        // Range 0 has no table row. It becomes 5 here, before the command below, so the frame
        // receives 5 and not 0.
        m_nActualRange = 5;
    } else if (m_nActualRange >= 1 && m_nActualRange <= 6) {
        const RangeRow& row = kRangeTable[m_nActualRange - 1][std::clamp(m_nUnit, 0, 3)][m_bPrefilter ? 0 : 1];
        SetMV(row.range, row.scale, QString::fromUtf8(row.number) + QString::fromUtf8(row.unit));
    }
    if (m_nActualRange >= 0 && m_nActualRange <= 6) {
        SendMessageToFrame(CMD_SET_RANGE_U, m_nActualRange);
        // The text comes after SetMV because ConverDtoStrU takes its under-range threshold from
        // the range and scale held by the screen.
        m_pScreen->SetText(ConverDtoStrU(), true);
    }
    UpdateData(plat::FALSE);
}

void CSelectV::SetMV(double range, double scale, const QString& label)
{
    m_pScreen->SetRange(range, scale, false);
    m_pScreen->SetLabel(label, true);
}

void CSelectV::SetWindowText_()
{
    const int unit = std::clamp(m_nUnit, 0, 3);
    for (int i = 0; i < 6; ++i)
        SetDlgItemText(kCaptionButtons[i], instr::UnitsInLanguage(QString::fromUtf8(kCaptions[i][unit])));
}

// Besides building the text it sets the screen's text colour, so a call has a visible effect even
// if the result is dropped.
QString CSelectV::ConverDtoStrU()
{
    const int unit = std::clamp(m_nUnit, 0, 3);
    // Millivolts are used for ranges 1 and 2 in volts only; the other ranges print volts, and
    // decibel units are not multiplied.
    const bool milli = unit == 0 && (m_nActualRange == 1 || m_nActualRange == 2);
    double r = ConvertVTodB(m_dLevel, unit + 1, 75, 1, 400);
    if (milli)
        r *= 1000;
    const QString number = QString::fromStdString(
        plat::Format("%7.*f", Decimals(m_pSetup->m_nIndicatorDigits[3] + 3, r, unit != 0), r));
    const QString suffix = unit == 3 ? " дБм" : unit != 0 ? " дБн" : milli ? " мВ" : " В";
    // A tenth of the screen's range, or a thousandth on the wide-band model. With the screen at
    // 130 and scale 0.001 the limits are 13 mV and 0.13 mV, so 5 mV is under range only on the
    // other model.
    const double threshold = m_pScreen->m_dRange * m_pScreen->m_dScale * (m_pSetup->m_bNewHF25 ? 0.001 : 0.1);
    const bool under = threshold > m_dLevel;
    const plat::COLORREF colour = under ? instr::kUnderRangeText : instr::kIndicatorText;
    if (m_pScreen->GetTextColor() != colour)
        m_pScreen->SetTextColor(colour, false);
    if (!under)
        return number + suffix;
    // In volts an under-range reading keeps its number behind a mark; in decibels the number gives
    // way to a fixed bound.
    if (unit == 0)
        return QStringLiteral("И ") + number + suffix;
    const char* text = "< -30";
    if (m_nActualRange >= 1 && m_nActualRange <= 6) {
        const UnderRange& row = kUnderRange[m_nActualRange - 1];
        const int model = !m_pSetup->m_bNewHF25 ? 2 : m_bPrefilter ? 0 : 1;
        text = unit == 1 ? row.dBv : unit == 2 ? row.dBn[model] : row.dBm[model];
    }
    return QString::fromUtf8(text) + suffix;
}

QString CSelectV::ConverDtoStrU(double v)
{
    const int unit = std::clamp(m_nUnit, 0, 3);
    std::string prefix;
    if (unit == 0)
        ConvertTo(v, prefix);
    else
        v = ConvertVTodB(v, unit + 1, 75, 1, 400);
    const char* word = unit == 0 ? "В" : unit == 3 ? "дБм" : "дБн";
    const int n = Decimals(m_pSetup->m_nIndicatorDigits[3] + 3, v, unit != 0);
    return QString::fromStdString(plat::Format("%0.*f ", n, v) + (prefix == " " ? "" : prefix) + word);
}

void CSelectV::SetNewU()
{
    m_dLevel = std::clamp(m_dLevel, -5000.0, 5000.0);
    if (m_dLevel < 0)
        m_dLevel = 0;
    // With the prefilter off, the wide-band model ranges on its whole input, so a strong signal
    // outside the selective band still counts.
    double value = m_pSetup->m_bNewHF25 && !m_bPrefilter ? m_dWideLevel : m_dLevel;
    if (value < 0)
        value = 0;
    if (m_dWideLevel < 0)
        m_dWideLevel = 0;
    if (m_nRangeRadio == 0) {
        int proposed = m_nActualRange;
        if (CalcPredelAuto(UM_SELV, value, proposed, CMD_READ_U)) {
            // The range changes on the eleventh request in a row: ten raise the count from 0 to 10
            // and the next one acts. A single level that asks for no change starts the count
            // again.
            if (m_nAutoCount >= 10) {
                m_nAutoCount = 0;
                m_nActualRange = proposed;
                ChangePredel_U();
            } else {
                ++m_nAutoCount;
            }
        } else {
            m_nAutoCount = 0;
        }
    }
    m_pScreen->SetValue(m_dLevel, false);
    m_pScreen->SetText(ConverDtoStrU(), true);
    if (m_pSetup->m_nDebugOption) {
        m_strDebugA = QString::fromStdString(plat::Format("%0.7f", m_dDebugA));
        m_strDebugB = QString::fromStdString(plat::Format("%0.7f", m_dDebugB));
    }
    if (m_pSetup->m_bNewHF25) {
        m_strWide = m_bPrefilter ? QString() : ConverDtoStrU(m_dWideLevel);
        // With the voltmeter off the field is blanked, whatever level was stored last.
        if (!m_bOnV)
            m_strWide = QString(16, ' ');
    }
}

// The unit is read from the controls first, as captions and text depend on it. The mode command
// goes out last, after anything OnV sends.
void CSelectV::OnDC_V_dB()
{
    UpdateData(plat::TRUE);
    aaa();
    SetWindowText_();
    OnV();
    m_pScreen->SetText(ConverDtoStrU(), true);
    SendMessageToFrame(CMD_SET_MODE, m_nUnit);
    UpdateData(plat::FALSE);
}

// Keeps a negative level out of the decibel conversion in ConverDtoStrU.
void CSelectV::aaa()
{
    if (m_dLevel < 0)
        m_dLevel = 0;
}

// A negative v is ignored and leaves both the stored level and the warning as they were.
void CSelectV::OnOverload(double v)
{
    if (v < 0)
        return;
    m_dWideLevel = v;
    QWidget* warning = GetDlgItem(IDC_WARNING);
    // Ten percent above the screen's range: at 1.3 and scale 1 the limit is 1.43 V, so 2.5 V
    // raises the warning and 0.3 V clears it.
    const double limit = m_pScreen->m_dRange * m_pScreen->m_dScale * 1.1;
    if (limit < v) {
        // isHidden tells the label's own state even while the window itself is not shown, which
        // isVisible would not.
        if (warning->isHidden() && m_pScreen->isEnabled() && !m_bPrefilter)
            warning->show();
    } else if (!warning->isHidden()) {
        warning->hide();
    }
    warning->repaint();
}

}  // namespace glassvorn
