#include "AkaTransmitterHelp.h"

namespace aka {

const std::vector<plat::HelpTopic>& TransmitterHelpTopics()
{
    static const std::vector<plat::HelpTopic> topics = {
        {131235, "zidu/AKA_PRD/help.html#131235"}, {131240, "zidu/AKA_PRD/help.html#131240"},
        {131241, "zidu/AKA_PRD/help.html#131241"}, {131294, "zidu/AKA_PRD/help.html#131294"},
        {131296, "zidu/AKA_PRD/help.html#131296"}, {131251, "zidu/AKA_PRD/help.html#131251"},
        {131253, "zidu/AKA_PRD/help.html#131253"}, {131255, "zidu/AKA_PRD/help.html#131255"},
        {131297, "zidu/AKA_PRD/help.html#131297"}, {131293, "zidu/AKA_PRD/help.html#131293"},
        {131261, "zidu/AKA_PRD/help.html#131261"}, {131263, "zidu/AKA_PRD/help.html#131263"},
        {131298, "zidu/AKA_PRD/help.html#131298"}, {131267, "zidu/AKA_PRD/help.html#131267"},
        {131297, "zidu/AKA_PRD/help.html#131297"},
        {131269, "zidu/AKA_PRD/help.html#131269"}, {131271, "zidu/AKA_PRD/help.html#131271"},
        {131299, "zidu/AKA_PRD/help.html#131299"}, {131275, "zidu/AKA_PRD/help.html#131275"},
        {131277, "zidu/AKA_PRD/help.html#131277"},
    };
    return topics;
}

}  // namespace aka
