// CKanalZatuchstep1: the attenuation wizard's roles for the framework's pair step.
#include "KanalZatuchstep1.h"

#include "KanalZatuch.h"
#include "KanalZatuchIds.h"

namespace ferrostek {

namespace {

// The caption has no number to fill in.
measurement::PairList Roles()
{
    return {"Настройка параметров измерения затухания в канале, Шаг 1 из ...",
            "Channel attenuation settings, step 1 of ...",
            "Выберите режим:",
            "Choose the role:",
            {{"Генератор", roleGenerator}, {"Селективный вольтметр", roleReceiver}}};
}

}  // namespace

CKanalZatuchstep1::CKanalZatuchstep1(QWidget* parent)
    : measurement::CPairStep(IDD_ROLE, parent, IDH_ZATUCH, Roles())
{
}

}  // namespace ferrostek
