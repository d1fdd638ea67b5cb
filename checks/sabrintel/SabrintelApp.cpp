// Sabrintel's application: the shared start-up with its profile, its document and its view.
#include "SabrintelApp.h"

#include "CheckFrame.h"
#include "SabrintelDoc.h"
#include "SabrintelProfile.h"
#include "SabrintelView.h"

namespace sabrintel {

CSabrintelApp::CSabrintelApp() : CCheckApp(SabrintelProfile()) {}

std::unique_ptr<CCheckDoc> CSabrintelApp::CreateDocument() { return std::make_unique<CSabrintelDoc>(*this); }

CCheckView* CSabrintelApp::CreateView(CCheckFrame& frame, QWidget* parent)
{
    return new CSabrintelView(*this, frame, parent);
}

}  // namespace sabrintel
