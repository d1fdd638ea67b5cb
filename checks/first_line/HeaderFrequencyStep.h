// A dispatcher's step before a receiver check's pages take their cells: the header's frequency
// of a field, in kilohertz with three decimals, into the first cell of the check's list, so that
// the page always starts from the frequency of the header. A comma reads as the decimal point;
// only the cell's leading number counts, and a cell that does not begin with one reads as 0.
#pragma once

#include "CheckTable.h"
#include "HeaderMap.h"

CDispatchRow::BeforeRun HeaderFrequencyIntoFirstCell(CHeaderField field);
