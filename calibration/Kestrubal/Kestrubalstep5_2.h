// The verification's progress notice (dialog 1211), one per point: the frame's attention dialog
// with the verification's banner, whose "Прервать" also stops the whole verification.
#pragma once

#include "Attention_Calibration.h"

namespace kestrubal {

class CKestrubal;

class CKestrubalstep5_2 : public calibframe::CAttention_Calibration {
public:
    explicit CKestrubalstep5_2(CKestrubal& main);
};

}  // namespace kestrubal
