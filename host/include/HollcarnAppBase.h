// What the host application offers its frame and its plug-ins: the views of the four shared
// records, the profile flags the frame sets and the host's instance number.
#pragma once

#include "tagMSEC_W.h"
#include "tagSELV_W.h"
#include "tagSetup.h"
#include "tagVirtualPribor.h"

class CHollcarnAppBase {
public:
    virtual ~CHollcarnAppBase() = default;

    halvorsk::tagSetup* m_pSetup = nullptr;
    halvorsk::tagVirtualPribor* m_pVirtualPribor = nullptr;
    halvorsk::tagSELV_W* m_pSelVW = nullptr;
    halvorsk::tagMSEC_W* m_pMSecW = nullptr;
    int m_nDebugOption = 0;   // profile "DebugOption", set by the frame
    int m_bPriborNew200 = 1;  // profile "Pribor_NEW_200", set by the frame
    int m_nInstance = 0;      // this copy's number, part of every shared record's name
};
