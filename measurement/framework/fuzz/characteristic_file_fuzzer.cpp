// Fuzz target of the binary characteristic reader: any bytes, read against the shared
// settings block with two graphs and the version-11 trailer.
#include "CharacteristicFile.h"
#include "SettingsBlock.h"

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    measurement::CMeasureSettings settings;
    measurement::CSettingsBlockMembers members;
    const measurement::SettingSlots settingSlots = measurement::SharedSettingsSlots(settings, members);
    try {
        const measurement::Characteristic c = measurement::ReadCharacteristic(
            {11, 11, 2}, settingSlots, std::vector<uint8_t>(data, data + size));
        measurement::ApplySettings(settingSlots, c.settings);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
