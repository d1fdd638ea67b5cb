// Wistrop's document: the shared file commands and title.
#pragma once

#include "CheckDoc.h"

namespace wistrop {

class CWistropDoc : public CCheckDoc {
public:
    using CCheckDoc::CCheckDoc;
};

}  // namespace wistrop
