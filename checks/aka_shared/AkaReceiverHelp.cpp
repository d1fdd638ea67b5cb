// The receivers' help topics: every context of their check sheets has its section on the checks'
// help page, the same for both receivers.
#include "AkaReceiverHelp.h"

#include "platform/help.h"

namespace aka {

void UseReceiverHelp()
{
    static const plat::HelpContextTable help({
        {131235, "zidu/AKA_PRM/help.html#131235"},
        {131240, "zidu/AKA_PRM/help.html#131240"},
        {131241, "zidu/AKA_PRM/help.html#131241"},
        {131251, "zidu/AKA_PRM/help.html#131251"},
        {131253, "zidu/AKA_PRM/help.html#131253"},
        {131255, "zidu/AKA_PRM/help.html#131255"},
        {131294, "zidu/AKA_PRM/help.html#131294"},
        {131296, "zidu/AKA_PRM/help.html#131296"},
        {131297, "zidu/AKA_PRM/help.html#131297"},
        {131351, "zidu/AKA_PRM/help.html#131351"},
        {131293, "zidu/AKA_PRM/help.html#131293"},
        {131263, "zidu/AKA_PRM/help.html#131263"},
        {131298, "zidu/AKA_PRM/help.html#131298"},
        {131267, "zidu/AKA_PRM/help.html#131267"},
        {131261, "zidu/AKA_PRM/help.html#131261"},
        {131269, "zidu/AKA_PRM/help.html#131269"},
        {131271, "zidu/AKA_PRM/help.html#131271"},
        {131275, "zidu/AKA_PRM/help.html#131275"},
        {131277, "zidu/AKA_PRM/help.html#131277"},
        {131299, "zidu/AKA_PRM/help.html#131299"},
    });
}

}  // namespace aka
