// The controls the АКА programs' hand-filled dialogs are made of: a label, an edit of text and
// one of digits; and the software versions page of four blocks.
#pragma once

#include "TypedEntryPage.h"

#include <array>

namespace aka {

inline plat::DialogItem Label(const char* text, plat::DialogRect rect, int id = plat::IDC_STATIC)
{
    return {plat::DialogControl::label, id, rect, text};
}

inline plat::DialogItem TextEdit(int id, plat::DialogRect rect)
{
    return {plat::DialogControl::custom, id, rect, "", nullptr, 0, CTypedEntryPage::NewTextEdit};
}

inline plat::DialogItem DigitsEdit(int id, plat::DialogRect rect)
{
    return {plat::DialogControl::custom, id, rect, "", nullptr, 0, CTypedEntryPage::NewDigitsEdit};
}

// "Версия ПО": each block's name over its edit, 1000 to 1003.
plat::DialogTemplate SoftwareSheet(const std::array<const char*, 4>& blocks);

}  // namespace aka
