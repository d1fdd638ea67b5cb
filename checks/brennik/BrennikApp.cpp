// Brennik's application: the shared start-up with its profile and its document.
#include "BrennikApp.h"

#include "CheckFrame.h"
#include "BrennikDoc.h"
#include "BrennikProfile.h"
#include "BrennikView.h"

namespace brennik {

CBrennikApp::CBrennikApp() : CCheckApp(BrennikProfile()) {}

std::unique_ptr<CCheckDoc> CBrennikApp::CreateDocument() { return std::make_unique<CBrennikDoc>(*this); }

CCheckView* CBrennikApp::CreateView(CCheckFrame& frame, QWidget* parent)
{
    return new CBrennikView(*this, frame, parent);
}

}  // namespace brennik
