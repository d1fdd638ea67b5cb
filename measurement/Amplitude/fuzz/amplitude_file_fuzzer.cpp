// Fuzz target of the .ampl reader: any bytes, read against the amplitude settings block with
// one graph and no version.
#include "AmplitudeSettingsBlock.h"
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
    int graphType = 0;
    lumbrecht::AmplitudeSpares spares;
    const measurement::SettingSlots settingSlots = lumbrecht::AmplitudeSettingsSlots(
        measurement::SharedSettingsSlots(settings, members), settings, graphType, spares);
    try {
        const measurement::Characteristic c =
            measurement::ReadCharacteristic({0, 0, 1}, settingSlots, std::vector<uint8_t>(data, data + size));
        measurement::ApplySettings(settingSlots, c.settings);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
