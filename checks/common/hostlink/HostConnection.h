// The host as a device check program reaches it: only by its registered messages and its four
// shared records. Finds the host's main window (or starts the host beside the program), learns
// its instance number and maps the records of that instance for the program's life.
#pragma once

#include "platform/shared.h"
#include "platform/window.h"

namespace halvorsk {
struct tagMSEC_W;
struct tagSELV_W;
struct tagSetup;
struct tagVirtualPribor;
}  // namespace halvorsk

class CHostConnection {
public:
    enum class StartResult {
        started,     // the started host answers
        notStarted,  // the program could not be started
        noAnswer,    // it started but did not answer within the budget
    };

    CHostConnection();
    virtual ~CHostConnection() = default;

    // Whether the program works with an instrument: the host's link to it is on (the program
    // adds what it knows of the host's report).
    virtual bool HasInstrument() const { return !m_bLinkOff; }

    // The top-level window that answers "Hollcarn_FIND2"; false when none does.
    bool FindHost();
    // Starts "hollcarn" of the program's own folder and searches until it answers.
    StartResult StartHost();
    // m_nHostInstance := the host's answer to CMD_GET_INSTANCE.
    void AskInstance();
    // Maps the four records of the instance, every one tried; false when any is missing or
    // smaller than its layout.
    bool OpenRecords();
    // Closes the mapping handles; the views stay mapped until the process ends.
    void CloseRecords();

    plat::UINT FindHostMessage() const { return m_uFindHost; }

    halvorsk::tagSetup* m_pSetup = nullptr;
    const halvorsk::tagVirtualPribor* m_pVirtualPribor = nullptr;
    halvorsk::tagSELV_W* m_pSelVRequest = nullptr;
    halvorsk::tagMSEC_W* m_pMSecRequest = nullptr;
    plat::FileMapping m_hMapSetup;
    plat::FileMapping m_hMapVirtualPribor;
    plat::FileMapping m_hMapMSec;
    plat::FileMapping m_hMapSelV;
    int m_nHostInstance = 0;
    plat::HWND m_hHostWnd = 0;
    // The host's last set-up notification had its link to the instrument off (lost, or never
    // on; before the first one as the program's profile says): the title shows no instrument,
    // whatever the host's record still holds, and no check page measures.
    bool m_bLinkOff = false;

private:
    plat::UINT m_uFindHost;
};
