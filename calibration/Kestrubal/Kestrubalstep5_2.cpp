// The progress notice bound to the main object's stop flag.
#include "Kestrubalstep5_2.h"

#include "Kestrubal.h"

namespace kestrubal {

CKestrubalstep5_2::CKestrubalstep5_2(CKestrubal& main)
    : CAttention_Calibration(nullptr, calibframe::kVerificationAttention, &main.m_bStop)
{
}

}  // namespace kestrubal
