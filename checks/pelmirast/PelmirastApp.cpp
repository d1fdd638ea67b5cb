// Pelmirast's application: the shared start-up with its profile and its document.
#include "PelmirastApp.h"

#include "PelmirastDoc.h"
#include "PelmirastProfile.h"

namespace pelmirast {

CPelmirastApp::CPelmirastApp() : CCheckApp(PelmirastProfile()) {}

std::unique_ptr<CCheckDoc> CPelmirastApp::CreateDocument() { return std::make_unique<CPelmirastDoc>(*this); }

}  // namespace pelmirast
