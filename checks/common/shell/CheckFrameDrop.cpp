// The main window's protocol files dropped from the desktop, and the host's stop-watch that
// keeps it open.
#include "CheckFrame.h"

#include "CheckAppBase.h"
#include "tagVirtualPribor.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The first local file of a drop; empty when it names none.
std::string DroppedFile(const QMimeData* data)
{
    if (!data)
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile().toStdString();
    return {};
}

}  // namespace

void CCheckFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_app.Profile().m_bAcceptsDroppedFiles && !DroppedFile(event->mimeData()).empty())
        event->acceptProposedAction();
}

// Loaded as Open loads it, so a refused file says so and keeps the protocol.
void CCheckFrame::dropEvent(QDropEvent* event)
{
    std::string path = DroppedFile(event->mimeData());
    if (!m_app.Profile().m_bAcceptsDroppedFiles || path.empty())
        return;
    event->acceptProposedAction();
    m_app.LoadProtocolFile(path, plat::FALSE, 0);
}

bool CCheckFrame::IsStopwatchBlockingClose() const
{
    return m_app.Profile().m_bStopwatchBlocksClose && m_app.m_pVirtualPribor &&
           m_app.m_pVirtualPribor->m_MSec.m_nAux1.Get() != 0;
}
