// Sabrintel's name, its 32 channels, its root page and its own rules of the transmitters' table:
// the command transmission check times its HF multimeter at a tenth of the measuring time, marks
// the service command ПА31 and lays its columns 100 wide; the alarm check's older-model scheme
// is 278.
#include "SabrintelProfile.h"

#include "AkaTransmitterChecks.h"
#include "AkaTransmitterHelp.h"
#include "AkaTransmitterProfile.h"

namespace sabrintel {

namespace {

constexpr int kServiceCommandRow = 32;  // ПА31

const CCheckTable& SabrintelCheckTable()
{
    static const CCheckTable table = aka::AkaTransmitterCheckTable({
        .transmission = CommandTransmissionRule(),
        .nAlarmPicture = 278,
        .nAlarmNewerPicture = 277,
    });
    return table;
}

CCheckProfile MakeProfile()
{
    aka::UseTransmitterHelp();
    CCheckProfile profile = aka::AkaTransmitterProfile("32");
    profile.m_strName = "Sabrintel";
    profile.m_strRootPage = "Sabrintel";
    profile.m_pCheckTable = &SabrintelCheckTable();
    return profile;
}

}  // namespace

const aka::tx::CCommandTransmissionRule& CommandTransmissionRule()
{
    static const aka::tx::CCommandTransmissionRule rule = {
        .dTimerDivisor = 10.0,
        .labels = {.nOwnLabelRow = kServiceCommandRow, .ownLabel = "ПА%d служебная"},
        .columnWidths = {100, 100, 100, 100}};
    return rule;
}

const CCheckProfile& SabrintelProfile()
{
    static const CCheckProfile profile = MakeProfile();
    return profile;
}

}  // namespace sabrintel
