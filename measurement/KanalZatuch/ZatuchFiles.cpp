// The .zkn settings block.
#include "ZatuchFiles.h"

namespace ferrostek {

measurement::SettingSlots ZatuchSlots(measurement::CMeasureSettings& settings,
                                      measurement::CSettingsBlockMembers& members, int& role, int& back)
{
    measurement::SettingSlots settingSlots = measurement::SharedSettingsSlots(settings, members);
    settingSlots[0] = {&role};  // any number: a file's role is shown, never used as an index
    settingSlots[3] = {&back};
    return settingSlots;
}

}  // namespace ferrostek
