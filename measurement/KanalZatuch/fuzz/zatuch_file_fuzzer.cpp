// Fuzz target of the .zkn reader: any bytes, read against the attenuation settings block with
// one graph and version 11.
#include "CharacteristicFile.h"
#include "ZatuchFiles.h"

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    measurement::CMeasureSettings settings;
    measurement::CSettingsBlockMembers members;
    int role = 0, back = 0;
    const measurement::SettingSlots settingSlots = ferrostek::ZatuchSlots(settings, members, role, back);
    try {
        const measurement::Characteristic c =
            measurement::ReadCharacteristic(ferrostek::kZatuchFormat, settingSlots,
                                            std::vector<uint8_t>(data, data + size));
        measurement::ApplySettings(settingSlots, c.settings);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
