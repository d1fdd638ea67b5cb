// The main frame's "Послать..." and its help: the protocol file handed to the desktop's mail
// client, and the program's help start page opened from the Help menu and by F1.
#include "CheckFrame.h"

#include "CheckAppBase.h"
#include "platform/accelerators.h"
#include "platform/help.h"
#include "platform/mail.h"
#include "platform/ui.h"

namespace {

constexpr char kNoMailClient[] =
    "Протокол не отправлен: на компьютере не настроена почтовая программа (xdg-email).";

}  // namespace

// What goes out is the protocol as saved: an unsaved or changed protocol is saved first, as
// "Сохранить файл" saves it.
void CCheckFrame::OnFileSendMail()
{
    std::string path;
    if (m_app.IsModified() || !m_app.GetRecentProtocolPath(path)) {
        if (!m_app.SaveProtocol(path, plat::FALSE) || !m_app.GetRecentProtocolPath(path))
            return;
    }
    if (plat::SendMailWithAttachment(path) == plat::MailResult::noClient)
        plat::AfxMessageBox(kNoMailClient, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

void CCheckFrame::OnHelpFinder()
{
    plat::HtmlHelpTopic(m_app.HelpFolder() + m_app.Profile().m_strHomePage);
}

void CCheckFrame::InstallHelpKey()
{
    plat::SetAccelerators(*this, {{"F1", ID_HELP}});
}
