// What a measuring page of the ПВЗУ panels' programs is before its measurement: its dialog, tab
// title and cells on the family's ids, the grid of cell controls coloured for the current point,
// the period of its timer, its last point and the group box that names the point.
#pragma once

#include "CheckPageIds.h"
#include "PageTimerRule.h"
#include "platform/wintypes.h"

struct CMeasuringPageRule {
    plat::UINT nDialog = 0;
    const char* title = "";
    int nCells = 0;
    // The grid: row r, column c is the control nGridFirst + r × nGridCols + c (0 rows: none).
    int nGridFirst = 0;
    int nGridRows = 0;
    int nGridCols = 0;
    CPageTimerRule timer = CPageTimerRule::Fixed(100);
    // The last point "Дальше" reaches (0: the page steps through no points of its own).
    int nLastPoint = 0;
    // The group box named after the current point, and the string its caption is made from
    // (0: none; a box whose string is 0 is only cleared).
    int nCaptionBox = 0;
    unsigned nCaptionString = 0;
    CCheckPageIds ids = CCheckPageIds::Dastrel();
};
