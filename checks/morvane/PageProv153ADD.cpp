// CPageProv153ADD: the circuit of the instrument's model.
#include "PageProv153ADD.h"

namespace morvane {

CPageProv153ADD::CPageProv153ADD(CHostConnection* host)
    : CPageProv152ADD(IDD, "Двусторонняя проверка", RecordDialog(false), host)
{
}

void CPageProv153ADD::OnFirstActivation()
{
    m_kit.ShowModelPicture(IDC_PICTURE, IDB_CIRCUIT);
}

}  // namespace morvane
