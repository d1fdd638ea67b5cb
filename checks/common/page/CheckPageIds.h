// The ids of the controls of a check page's dialog, by the family of dialogs the page belongs
// to: what the page's skeleton works with and what its template is built from.
#pragma once

// The ids of the controls a check page has (0: the dialogs of that family have none).
struct CCheckPageIds {
    int nFrame = 991;
    int nFirstCell = 998;
    int nStartStop = 1059;
    int nBack = 1057;
    int nNext = 1056;
    int nRecord = 1058;
    int nSpin = 1060;
    int nMeasured = 1112;
    int nHint = 1065;
    // The up-down control of a page's manual steps, with its range.
    int nUpDown = 0;
    int nUpDownLower = 0;
    int nUpDownUpper = 0;

    // The edit of cell i.
    constexpr int Cell(int i) const { return nFirstCell + i; }

    // The first line's dialogs.
    static constexpr CCheckPageIds FirstLine() { return {}; }
    // The Dastrel program's dialogs (and those built like them).
    static constexpr CCheckPageIds Dastrel() { return {991, 1000, 1169, 1167, 1166, 1168, 1170, 1176, 1190}; }
    // The second line's dialogs: Start/Stop and the busy indicator only; a page with more
    // names them in its own ids.
    static constexpr CCheckPageIds SecondLine() { return {991, 1000, 1179, 0, 0, 0, 1180, 0, 0, 1390, 0, 1000}; }
};

// The families' ids as constants, for the tables and templates of the pages built on them.
inline constexpr CCheckPageIds kFirstLineIds = CCheckPageIds::FirstLine();
inline constexpr CCheckPageIds kDastrelIds = CCheckPageIds::Dastrel();
