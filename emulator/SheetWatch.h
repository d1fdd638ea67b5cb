// Whether a device check program shows the sheet of a check, for the demo's device under test:
// the operator wires the device to the instrument as a check's scheme page shows and takes it
// off again for the instrument's own loop-backs. A sheet is a dialog among the windows the
// programs publish whose pages are dialogs of their own; only the check programs show them.
// The list is looked through again only once its stamp has changed.
#pragma once

#include <cstdint>
#include <optional>

class CSheetWatch {
public:
    // Whether a sheet is open now; nothing when that has not changed since the last look.
    std::optional<bool> Changed();
    // A sheet among the published windows, as the list stands.
    static bool IsSheetOpen();

private:
    uint64_t m_stamp = 0;
    std::optional<bool> m_open;
};
