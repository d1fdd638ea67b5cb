// The dialogs of Brennik's entry pages as data, one function a dialog (the page's number).
#pragma once

#include "TypedEntryPage.h"

namespace brennik {

const plat::DialogTemplate& EntryDialog21();
const plat::DialogTemplate& EntryDialog22();
const plat::DialogTemplate& EntryDialog23();
const plat::DialogTemplate& EntryDialog31();
const plat::DialogTemplate& EntryDialog41();

}  // namespace brennik
