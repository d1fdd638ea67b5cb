// The .zkn settings block.
#include "ZatuchFiles.h"

namespace ferrostek {

measurement::SettingSlots ZatuchSlots(measurement::CMeasureSettings& settings,
                                      measurement::CSettingsBlockMembers& members, int& role, int& back)
{
    measurement::SettingSlots slots = measurement::SharedSettingsSlots(settings, members);
    slots[0] = {&role};  // any number: a file's role is shown, never used as an index
    slots[3] = {&back};
    return slots;
}

}  // namespace ferrostek
