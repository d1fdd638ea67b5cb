// Yarvendel's application: the shared start-up with its profile and its document.
#include "YarvendelApp.h"

#include "YarvendelDoc.h"
#include "YarvendelProfile.h"

namespace yarvendel {

CYarvendelApp::CYarvendelApp() : CCheckApp(YarvendelProfile()) {}

std::unique_ptr<CCheckDoc> CYarvendelApp::CreateDocument() { return std::make_unique<CYarvendelDoc>(*this); }

}  // namespace yarvendel
