// Template 1203 of the HF generator, its grid by model and output, and one point's commands.
#include "Varquentstep3_1.h"

#include "ConvertedLabel.h"
#include "VarquentIds.h"
#include "ZemilMessages.h"
#include "platform/dialogtemplate.h"
#include "platform/ui.h"

namespace varquent {

namespace {

using calibframe::IDC_GRID_FIRST;
using calibframe::IDC_ROW_LABEL;
using plat::DialogControl;

// Lays out a five by five grid of check boxes and feeds the base run with the data of each point.
// InitGrid derives levels and captions from the host's settings, then ArrangeColumns hides what
// the model or output lacks. During the run PreparePoint tunes the generator, fills the adjustment
// dialog and returns the place for the coefficient. Additional() steers these steps, and the cell
// number 5 * column + row links check box ids with m_bPoint.
constexpr int kColumnX[5] = {65, 99, 133, 167, 201};
// The coordinates fall as the row number grows, so row 0, the lowest level, is at the bottom and
// row 4 at the top.
constexpr int kRowY[5] = {106, 84, 62, 39, 18};

plat::DialogTemplate MakeTemplate()
{
    plat::DialogTemplate t{259, 192, {{DialogControl::frame, calibframe::IDC_GRID_FRAME, {51, 7, 170, 115}}}};
    // Ids run down a column first: column 2, row 0 gets IDC_GRID_FIRST + 10. ArrangeColumns
    // indexes m_bPoint the same way, so both must change together.
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            t.items.push_back({DialogControl::check, IDC_GRID_FIRST + 5 * c + r, {kColumnX[c], kRowY[r], 16, 8}});
    for (int r = 0; r < 5; ++r)
        t.items.push_back({DialogControl::label, IDC_ROW_LABEL + r, {7, kRowY[r] + 1, 37, 8}, "Static", nullptr,
                           plat::SS_RIGHT});
    const int labelX[5] = {51, 85, 119, 157, 192}, labelWidth[5] = {30, 35, 36, 27, 31};
    const char* labels[5] = {"24 кГц", "70 кГц", "200 кГц", "450 кГц", "1000 кГц"};
    for (int c = 0; c < 5; ++c)
        t.items.push_back({DialogControl::label, IDC_COLUMN_LABEL + c, {labelX[c], 130, labelWidth[c] + 6, 8}, labels[c],
                           nullptr, plat::SS_CENTER});
    t.items.push_back({DialogControl::button, calibframe::IDC_INVERT, {99, 153, 102, 14}, "&Инвертировать выделение"});
    t.items.push_back({DialogControl::button, calibframe::IDC_GRID_SAVE, {202, 153, 50, 14}, "Сохранить"});
    t.items.push_back({DialogControl::button, plat::IDCANCEL, {52, 171, 50, 14}, "Выход"});
    t.items.push_back({DialogControl::button, calibframe::IDC_GRID_BACK, {102, 171, 50, 14}, "Назад"});
    t.items.push_back({DialogControl::button, calibframe::IDC_GRID_START, {152, 171, 50, 14}, "Старт"});
    t.items.push_back({DialogControl::button, plat::IDHELP, {202, 171, 50, 14}, "Помощь"});
    return t;
}

const plat::DialogTemplate& Template()
{
    // Built once on first use and kept until the program ends, so the reference handed out stays
    // valid for each dialog made from it.
    static const plat::DialogTemplate layout = MakeTemplate();
    return layout;
}

}  // namespace

CVarquentstep3_1::CVarquentstep3_1(const CPluginHost& host, calibframe::CCoefficientSaver& saver, int output,
                                   QWidget* parent)
    : CGeneratorCalibrationRun(IDD_RUN, Template(), {UM_HFGEN, true, 5, true}, host, saver, parent),
      m_nOutput(output)
{
    // The %s stays in the title until InitGrid replaces it with the limit, so the title has to be
    // set before InitGrid runs.
    setWindowTitle("Калибровка генератора ВЧ, предел %s");
}

bool CVarquentstep3_1::Additional() const
{
    // The flags are checked along with the number, so output 1 on a model without two frequencies
    // is still treated as the main output.
    return Setup().m_bNewHF25 && Setup().m_bNewHF25_2Freq && m_nOutput == 1;
}

double CVarquentstep3_1::TopLevel() const
{
    // The additional output has half the full scale: a maximum of 20 V gives 10 V.
    const double top = Setup().m_dHGenUMax;
    return Additional() ? top / 2 : top;
}

void CVarquentstep3_1::InitGrid()
{
    const halvorsk::tagSetup& setup = Setup();
    const double U = TopLevel();
    m_strLimitName = QString::asprintf("%0.0f В", U).toStdString();
    QString caption = windowTitle().replace("%s", QString::fromStdString(m_strLimitName));
    if (setup.m_bNewHF25 && setup.m_bNewHF25_2Freq)
        caption += m_nOutput == 1 ? "(доп. частота)" : "(основная частота)";
    setWindowTitle(caption);
    for (int c = 0; c < 5; ++c) {
        // Row 4 is full scale, rows 1 to 3 are the configured parts of it, and row 0 is a fifth of
        // row 1. With 20 V and parts of 0.1, 0.2 and 0.5 the rows are 0.4, 2, 4, 10 and 20 V.
        m_dLevel[c][4] = U;
        for (int r = 1; r < 4; ++r)
            m_dLevel[c][r] = U * setup.m_dCalibPart[r];
        m_dLevel[c][0] = U * setup.m_dCalibPart[1] / 5;
    }
    // The levels don't depend on the column, so column 0 supplies the row labels.
    for (int r = 0; r < 5; ++r)
        m_strLevel[r] = calibframe::ConvertedLabel(m_dLevel[0][r], "%10.1f", "В");
    ArrangeColumns();
}

// The older model has five columns; the wide-band one three, the additional output one cell.
void CVarquentstep3_1::ArrangeColumns()
{
    const bool wide = Setup().m_bNewHF25 != 0;
    const int columns = Additional() ? 1 : wide ? 3 : 5;
    // The template carries the older model's column texts, so they are replaced just for the
    // wide-band model.
    if (wide) {
        const char* labels[3] = {"24 кГц", "1.25 МГц", "2.0 МГц"};
        for (int c = 0; c < 3; ++c)
            SetDlgItemText(IDC_COLUMN_LABEL + c, labels[c]);
    }
    for (int c = 0; c < 5; ++c) {
        ShowDlgItem(IDC_COLUMN_LABEL + c, c < columns);
        for (int r = 0; r < 5; ++r) {
            const bool shown = c < columns && (!Additional() || r == 4);
            ShowCell(c, r, shown);
            // Shown cells start ticked and hidden ones are cleared, so a hidden cell can't be left
            // selected for the run. The wide-band main output starts with 3 * 5 = 15 points.
            m_bPoint[5 * c + r] = shown ? 1 : 0;
        }
    }
}

void CVarquentstep3_1::SendStartCommands()
{
    SendMessageToFrame(CMD_ON, 0);
    if (Additional())
        SendMessageToFrame(CMD_ON, PART_FREQ_U);
}

double& CVarquentstep3_1::PreparePoint(int c, int r, calibframe::CDlgOutputAdjustment& dialog)
{
    dialog.m_strRange = calibframe::ConvertedLabel(TopLevel(), "%10.0f", "В");
    // Doubling undoes the halving in TopLevel: the additional output's 10 V cell is adjusted at 20
    // V, while the range text above still says 10 V.
    dialog.m_dPointLevel = Additional() ? 2 * m_dLevel[c][r] : m_dLevel[c][r];
    dialog.m_strVoltage = calibframe::ConvertedLabel(dialog.m_dPointLevel, "%10.1f", "Вэфф±1%");
    const double f = Setup().m_dHGenCalibFreq[c];
    dialog.m_strFrequency = calibframe::ConvertedLabel(f, "%10.2f", "Гц");
    // The frequency is sent in hundredths of a hertz, so 24 kHz goes out as 2400000. The
    // additional output needs both generators on the same frequency.
    SendMessageToFrame(CMD_SET_FREQ_HF, plat::LPARAM(FrequencyParam(f)));
    if (Additional())
        SendMessageToFrame(CMD_SET_FREQ_LF, plat::LPARAM(FrequencyParam(f)));
    // The reference leads straight into the host's record, so what the caller assigns is stored
    // there. The additional output's single column 0 is redirected to block 3, which the wide-band
    // main output, using blocks 0 to 2, leaves free.
    return Host().App().m_HGen.m_Freq.m_Calibr[Additional() ? 3 : c].m_dPoint[r];
}

calibframe::AdjustmentVariant CVarquentstep3_1::Adjustment() const
{
    return calibframe::GeneratorLevelAdjustment(true);
}

}  // namespace varquent
