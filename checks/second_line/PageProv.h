// The second line's check page: the check page skeleton on the second line's dialogs (cells in
// edits 1000 + i, Start/Stop 1179 or the page's own, the busy indicator 1180), with the second
// line's start and stop, ticks only while running and a bad-reading limit that goes on without
// the reading. A page passes its timer rule, bad-reading limit and instruments as data and fills
// in its own steps.
#pragma once

#include "CheckPage.h"

#include <vector>

struct CPageProvRule {
    CPageTimerRule timer = CPageTimerRule::MeasureTime(2, 0.5);
    // Readings without a value in a row before the page goes on without one.
    int nBadReadingLimit = 10;
    // What the page switches off when it stops or closes.
    std::vector<plat::UINT> instruments;
    // The Start/Stop button, where a dialog has it elsewhere than at 1179.
    int nStartStopId = 1179;
    // What the page works with beyond those: the skeleton never switches it off.
    std::vector<plat::UINT> extraInstruments = {};
    // What the page switches off besides when it closes, and the instruments of both lists it
    // only switches off as a precaution.
    std::vector<plat::UINT> closingInstruments = {};
    std::vector<plat::UINT> switchedOffOnly = {};
    // The cells shown in edits from the first cell's on (-1: all).
    int nShownCells = -1;
};

// The skeleton's rule of a second line page.
CCheckPageRule SecondLinePageRule(const CPageProvRule& page);

// The ids the second line's dialogs give every page, also to a page on a body shared with the
// first line.
struct CSecondLineDialog {
    static constexpr int IDC_FRAME = CCheckPageIds::SecondLine().nFrame;
    static constexpr int IDC_FIRST_CELL = CCheckPageIds::SecondLine().nFirstCell;
    static constexpr int IDC_START_STOP = CCheckPageIds::SecondLine().nStartStop;
    static constexpr int IDC_SPIN = CCheckPageIds::SecondLine().nSpin;
};

class CPageProv : public CCheckPage, public CSecondLineDialog {
public:
    // The records of `host` (never null).
    CPageProv(plat::UINT templateId, int nCells, const CPageProvRule& rule, int capacity, CHostConnection* host);

protected:
    // The control signal's frequency above F0, Hz.
    static constexpr double kControlOffset = 3060.0;
    // The mains frequency the LF generator gives, in hundredths of a hertz.
    static constexpr int kMainsFrequency = 5000;

    // The value as a control shows it, formatted as printf does.
    static QString ValueText(const char* format, double value);
};
