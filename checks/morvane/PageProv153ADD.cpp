// CPageProv153ADD: the circuit of the instrument's model.
#include "PageProv153ADD.h"

#include "CheckApp.h"
#include "platform/picturestatic.h"
#include "platform/resources.h"
#include "tagSetup.h"

namespace morvane {

CPageProv153ADD::CPageProv153ADD(CHostConnection* host)
    : CPageProv152ADD(IDD, "Двусторонняя проверка", RecordDialog(false), host),
      m_host(host ? *host : *CCheckApp::Current())
{
}

void CPageProv153ADD::OnFirstActivation()
{
    m_bitmap = plat::LoadPicture(plat::ResourceName(IDB_CIRCUIT + m_host.m_pSetup->m_bNewHF25.Get()));
    if (auto* picture = Item<plat::CPictureStatic>(IDC_PICTURE))
        picture->SetBitmap(m_bitmap);
    FitPicture();
}

}  // namespace morvane
