// CDesktopOpenCatcher: the handler of "file" URLs.
#include "DesktopOpenCatcher.h"

#include "platform/office.h"

// The handler is named by string, so "Open" must stay the name of the slot below.
CDesktopOpenCatcher::CDesktopOpenCatcher() { plat::TextDocument::SetFileHandler(this, "Open"); }

// Unset here so that no handler outlives the object.
CDesktopOpenCatcher::~CDesktopOpenCatcher() { plat::TextDocument::UnsetFileHandler(); }

void CDesktopOpenCatcher::Open(const QUrl& url) { m_urls.push_back(url); }
