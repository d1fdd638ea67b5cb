// CKanalZatuchstep3: the scheme step with the role's picture.
#include "KanalZatuchstep3.h"

#include "KanalZatuchIds.h"
#include "ZatuchScheme.h"

namespace ferrostek {

// Configures the framework's scheme step with this wizard's layout and captions and the picture
// ZatuchScheme returns for the role; going back takes the same path as OK.
CKanalZatuchstep3::CKanalZatuchstep3(QWidget* parent, int role)
    : measurement::CSchemeStep(IDD_SCHEME, parent, IDH_ZATUCH,
                               {349, 216, IDC_SCHEME, {8, 18, 333, 169}, 195,
                                "Схема соединения, Шаг %d из ...", "Connection scheme, step %d of ..."},
                               ZatuchScheme(role))
{
    m_bBackThroughOK = true;
}

}  // namespace ferrostek
