// CDesktopOpenCatcher: the handler of "file" URLs.
#include "DesktopOpenCatcher.h"

#include <QDesktopServices>

CDesktopOpenCatcher::CDesktopOpenCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }

CDesktopOpenCatcher::~CDesktopOpenCatcher() { QDesktopServices::unsetUrlHandler("file"); }

void CDesktopOpenCatcher::Open(const QUrl& url) { m_urls.push_back(url); }
