// The receivers' profile on the second line's.
#include "AkaReceiverProfile.h"

#include "AkaReceiverChecks.h"
#include "AkaReceiverRules.h"
#include "ChannelMarkerDefaults.h"
#include "WistropFamilyProfile.h"

namespace aka {

namespace {

constexpr int kArrays = 23;
constexpr int kReceiverCells = 150;
constexpr int kCommandParametersType = 9;
constexpr int kCommandEdgesType = 11;

CChannelMarkers MakeReceiverMarkers()
{
    CChannelMarkers markers;
    markers.labels = {{47, "<b></u>КП5-3<u></b>"}, {48, "<b></u>КП5-4<u></b>"}, {49, "<b></u>Вых<u></b>"}};
    markers.blankCells = {47, 48, 49, 16, 17, 22, 23};
    // Past the cells the two checks' pages exchange: only their templates read them.
    markers.markerCells = {{kCommandEdgesType, 136}, {kCommandParametersType, 96}};
    return markers;
}

CCheckProfile MakeProfile()
{
    CCheckProfile profile = WistropFamilyProfile();
    profile.m_nCells.assign(kArrays, kReceiverCells);
    for (int type = 2; type <= 24; ++type)
        profile.m_typeArrays.emplace_back(type, type - 2);
    const CChannelMarkers& markers = ReceiverChannelMarkers();
    // A fresh protocol is one of 32 channels with its rows shown.
    profile.m_cellDefaults = ChannelMarkerDefaults(markers, "32");
    profile.m_strExtension = "aka_PRM";
    profile.m_strFilter = "Файлы АКА ПРМ(*.aka_PRM)|*.aka_PRM|Все файлы (*.*)|*.*||";
    profile.m_header = AkaReceiverHeaderMap();
    profile.m_treeChecks = {132, 134, 135, 154, 138, 139, 140, 141, 142, 144};
    profile.m_reportChecks = profile.m_treeChecks;
    profile.m_strHelpFolder = "doc/zidu/AKA_PRM/";
    profile.m_nListSize = kReceiverCells + 1;
    profile.m_placeholders = {{1, kReceiverCells, 0}};
    // The markup the markers write goes into the pages as it stands; typed text never does.
    for (const auto& [cell, text] : markers.labels)
        profile.m_rawFragments.push_back(text);
    profile.m_rawFragments.push_back(markers.blank);
    profile.m_rawFragments.push_back(markers.shown);
    profile.m_rawFragments.push_back(markers.hidden);
    profile.m_pCheckTable = &AkaReceiverCheckTable();
    return profile;
}

}  // namespace

const CChannelMarkers& ReceiverChannelMarkers()
{
    static const CChannelMarkers markers = MakeReceiverMarkers();
    return markers;
}

CCheckProfile AkaReceiverProfile() { return MakeProfile(); }

}  // namespace aka
