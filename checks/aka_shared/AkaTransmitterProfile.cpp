// The transmitters' profile on the receivers'.
#include "AkaTransmitterProfile.h"

#include "AkaReceiverProfile.h"
#include "AkaTransmitterChecks.h"
#include "ChannelMarkerDefaults.h"

namespace aka {

namespace {

constexpr int kTransmitterCells = 150;
constexpr int kHeaderType = 2;
constexpr int kLastType = 23;

CChannelMarkers MakeTransmitterMarkers()
{
    CChannelMarkers markers;
    markers.labels = {{47, "<b></u>КП4-3<u></b>"}, {48, "<b></u>КП4-4<u></b>"}, {49, "<b></u>Вх<u></b>"}};
    markers.blankCells = {47, 48, 49, 16, 17, 24, 25};
    // The first cell past the pages' cells of the switch-on voltages, the command transmission
    // parameters and the output power: only their templates read them.
    markers.markerCells = {{9, 33}, {10, 102}, {12, 136}};
    return markers;
}

}  // namespace

const CChannelMarkers& TransmitterChannelMarkers()
{
    static const CChannelMarkers markers = MakeTransmitterMarkers();
    return markers;
}

CCheckProfile AkaTransmitterProfile(const std::string& channels)
{
    CCheckProfile profile = AkaReceiverProfile();
    // The 23rd array (type 24) is saved and loaded with the others, never read or written.
    profile.m_typeArrays.clear();
    for (int type = kHeaderType; type <= kLastType; ++type)
        profile.m_typeArrays.emplace_back(type, type - kHeaderType);
    const CChannelMarkers& markers = TransmitterChannelMarkers();
    profile.m_cellDefaults = ChannelMarkerDefaults(markers, channels);
    profile.m_strExtension = "AKA_PRD";
    profile.m_strFilter = "Файлы АКА_ПРД(*.AKA_PRD)|*.AKA_PRD|Все файлы (*.*)|*.*||";
    profile.m_strOpenFilter.clear();
    profile.m_bMissingFileUntitled = false;
    profile.m_treeChecks = {132, 134, 135, 138, 139, 140, 142, 141, 143};
    profile.m_reportChecks = profile.m_treeChecks;
    profile.m_strHelpFolder = "doc/zidu/AKA_PRD/";
    // A page shows its type's cells and those of the two types after it.
    profile.m_nCellLists = 3;
    profile.m_nListSize = kTransmitterCells + 1;
    profile.m_placeholders = {{1, kTransmitterCells, 0}, {152, 300, 1}, {302, 450, 2}};
    profile.m_rawFragments.clear();
    for (const auto& [cell, text] : markers.labels)
        profile.m_rawFragments.push_back(text);
    profile.m_rawFragments.push_back(markers.blank);
    profile.m_rawFragments.push_back(markers.shown);
    profile.m_rawFragments.push_back(markers.hidden);
    profile.m_pCheckTable = &AkaTransmitterCheckTable();
    return profile;
}

}  // namespace aka
