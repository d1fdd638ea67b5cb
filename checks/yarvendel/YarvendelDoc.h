// Yarvendel's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace yarvendel {

class CYarvendelDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace yarvendel
