// CLfGeneratorPage: the instruments' order, the live edits and the colours.
#include "LfGeneratorPage.h"

#include "ZemilMessages.h"

#include <cstdio>

namespace {
// Runs the LF generator and the LF multimeter by messages to the frame and mirrors the level and
// frequency sent in the page's edits. SwitchOnLf takes both from m_dLevel and m_dFreq, so a page
// sets these first; Retune later changes the frequency alone, and OnStopRun empties the live edits
// and goes back to no point.
constexpr int kGeneratorTime = 2;
}

// With norms each cell's flag starts at 1; without them m_bNorm is empty and must not be indexed
// by cell.
CLfGeneratorPage::CLfGeneratorPage(plat::UINT templateId, int nCells, bool bNorms, CHostConnection* host)
    : CPageProv(templateId, nCells, {CPageTimerRule::MeasureTime(kMeterTime, 0.5), 10, {UM_LFMULT, UM_LFGEN}}, 70,
                host),
      m_bNorm(bNorms ? size_t(nCells) : 0u, 1)
{
}

QString CLfGeneratorPage::Formatted(const char* format, double value)
{
    // snprintf cuts a longer text to 31 characters instead of overrunning the buffer.
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

void CLfGeneratorPage::SwitchOnLf(int range, int kind)
{
    SendMessageToFrame(UM_LFMULT, CMD_ON, int(Records().MeasureTimeCode(kMeterTime)));
    SendMessageToFrame(UM_LFMULT, CMD_SET_RANGE_U, range);
    SendMessageToFrame(UM_LFMULT, CMD_RESTART_FREQ, kind);
    SendMessageToFrame(UM_LFMULT, CMD_ON, PART_VOLTMETER);
    SendMessageToFrame(UM_LFGEN, CMD_ON, int(Records().MeasureTimeCode(kGeneratorTime)));
    SendMessageToFrame(UM_LFGEN, CMD_SET_LEVEL_LF, Volts{m_dLevel});
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
    SetDlgItemText(IDC_LEVEL, Formatted("%0.2f", m_dLevel));
    SetDlgItemText(IDC_FREQUENCY, Formatted("%0.0f", m_dFreq));
}

void CLfGeneratorPage::Retune(double hertz)
{
    m_dFreq = hertz;
    SendMessageToFrame(UM_LFGEN, CMD_SET_FREQ_LF, Hertz{m_dFreq});
    SetDlgItemText(IDC_FREQUENCY, Formatted("%0.0f", m_dFreq));
}

void CLfGeneratorPage::OnStopRun()
{
    // Must come before Repaint, which passes m_nPoint - 1: 0 gives -1, the index of no cell, while
    // 3 gives cell 2.
    m_nPoint = 0;
    for (int id : {IDC_LEVEL, IDC_FREQUENCY, IDC_READING})
        SetDlgItemText(id, QString());
    Repaint();
}

void CLfGeneratorPage::Repaint()
{
    m_painter.Paint(*this, IDC_FIRST_CELL, m_nCells, m_bNorm, m_nPoint - 1, {IDC_LEVEL, IDC_FREQUENCY, IDC_READING});
}
