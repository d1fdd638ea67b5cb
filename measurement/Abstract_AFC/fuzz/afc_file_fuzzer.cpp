// Fuzz target of the .afc/.afz reader: any bytes, read against the shared settings block with
// one graph, the trailer from version 11 and the level unit from version 12.
#include "AFCFileFormat.h"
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
        const measurement::Characteristic c =
            measurement::ReadCharacteristic(nimbrocal::AFCFormat(), settingSlots,
                                            std::vector<uint8_t>(data, data + size));
        measurement::ApplySettings(settingSlots, c.settings);
        settings.m_nUnit = nimbrocal::LevelUnitOfFile(c, settings.m_nUnit);
    } catch (const plat::ArchiveError&) {
    }
    return 0;
}
