// Quilbrex's application: the shared start-up with its profile and its document.
#include "QuilbrexApp.h"

#include "QuilbrexDoc.h"
#include "QuilbrexProfile.h"

namespace quilbrex {

CQuilbrexApp::CQuilbrexApp() : CCheckApp(QuilbrexProfile()) {}

std::unique_ptr<CCheckDoc> CQuilbrexApp::CreateDocument() { return std::make_unique<CQuilbrexDoc>(*this); }

}  // namespace quilbrex
