// Fuzz target of the panorama's binary reader: any bytes, read against the panorama's settings
// block with its one graph and the version-51 trailer.
#include "CharacteristicFile.h"
#include "PanoramaFiles.h"

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    measurement::CMeasureSettings settings;
    measurement::CSettingsBlockMembers members;
    zintobar::PanoramaSweepState state;
    const measurement::SettingSlots settingSlots = zintobar::PanoramaSlots(settings, members, state);
    try {
        const measurement::Characteristic c =
            measurement::ReadCharacteristic(zintobar::kPanoramaFormat, settingSlots,
                                            std::vector<uint8_t>(data, data + size));
        measurement::ApplySettings(settingSlots, c.settings);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
