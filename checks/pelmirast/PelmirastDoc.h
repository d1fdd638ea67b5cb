// Pelmirast's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace pelmirast {

class CPelmirastDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace pelmirast
