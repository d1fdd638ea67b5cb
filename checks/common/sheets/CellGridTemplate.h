// The template of a page that shows its protocol cells in a grid of edits, ten to a row, each
// row headed by its first cell's number: the check pages that stand in until a check brings its
// own.
#pragma once

namespace plat {
class CDialog;
}

void BuildCellGridTemplate(plat::CDialog& page, int nCells, int firstEditId);
