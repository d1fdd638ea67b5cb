// The application's profile and protocol table, as its windows see them.
#include "CheckAppBase.h"

#include "CheckDoc.h"
#include "HostRelay.h"
#include "platform/resources.h"

namespace {

// Answers the program's questions about link state, display name and unsaved changes; the modified
// flag's setter also has the document recompose its title.
constexpr unsigned IDS_APP_NAME = 57344;

}  // namespace

CCheckAppBase::CCheckAppBase(const CCheckProfile& profile)
    : m_protocol(profile), m_profile(profile)
{
    m_bLinkOff = profile.m_bDemoUntilSetup;
}

bool CCheckAppBase::HasInstrument() const
{
    // The link switch is tested first, so the relay's answer about the instrument counts only
    // while the link is on.
    return !m_bLinkOff && CHostRelay::IsInstrumentReported(m_profile, m_pVirtualPribor);
}

std::string CCheckAppBase::ProfileName(const CCheckProfile& profile)
{
    const std::string name = plat::LoadString(IDS_APP_NAME);
    return name.empty() ? profile.m_strName : name;
}

void CCheckAppBase::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    if (m_profile.m_bModifiedMark && Document())
        Document()->SetTitle(" ");
}
