// "Лист 1" of the protocol header: the enterprise, substation, connection, protection, date,
// protocol number and kind of maintenance (header cells 0-6).
#pragma once

#include "TypedEntryPage.h"

namespace wistrop {

class CPageProv21 : public CTypedEntryPage {
public:
    enum : int { IDD = 163 };
    CPageProv21();
};

}  // namespace wistrop
