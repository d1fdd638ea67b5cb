// CPageProv28: the two rows and their fixed defaults.
#include "PageProv28.h"

namespace quilbrex {

CPageProv28::CPageProv28() : CCommandRowsPage(IDD, "Прочие команды", "Команда", {"тестовая", "синхр. часов"}) {}

void CPageProv28::OnDefaults()
{
    UpdateDataGuarded(plat::TRUE);
    m_strCell[0] = "850";
    m_strCell[1] = "1850";
    m_strCell[2] = "800";
    m_strCell[3] = "1700";
    UpdateData(plat::FALSE);
}

}  // namespace quilbrex
