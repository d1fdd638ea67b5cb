// CPageProv72: the transmitter page on the HF cable.
#include "PageProv72.h"

namespace morvane {

CPageProv72::CPageProv72(CHostConnection* host)
    : CPageProv71(IDD, "Выходная мощность и частота передатчика на ВЧ-кабель", IDC_HINT, host)
{
}

}  // namespace morvane
