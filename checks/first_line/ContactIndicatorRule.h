// How a page shows a binary input: the indicator laid over a placeholder of its template, with
// its look (the state it shows at rest, its kind and its number).
#pragma once

#include "Contact.h"

struct CContactIndicatorRule {
    int nPlaceholder = 0;
    short nRestState = 2;
    int nBoType = 0;
    short nNumber = 0;
};

// The indicator's look as the rule gives it.
inline void DressContact(contact::CContact& contact, const CContactIndicatorRule& rule)
{
    contact.SetOnOffContact(rule.nRestState);
    contact.SetBoType(rule.nBoType);
    contact.SetNumber(rule.nNumber);
}
