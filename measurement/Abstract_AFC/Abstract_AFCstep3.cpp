// CAbstract_AFCstep3: the pair's picture.
#include "Abstract_AFCstep3.h"

#include "Abstract_AFCIds.h"
#include "PairSchemes.h"
#include "tagSetup.h"

namespace nimbrocal {

// The base gets an empty image because the pair's picture is supplied later by Picture. The setup
// is read only here, and its wide-band flag is kept as a constant.
CAbstract_AFCstep3::CAbstract_AFCstep3(QWidget* parent, const halvorsk::tagSetup& setup)
    : measurement::CSchemeStep(IDD_SCHEME, parent, HelpOf(IDD_SCHEME),
                               {349, 342, measurement::IDC_SCHEME, {8, 36, 333, 276}, 322,
                                "Настройка параметров измерения АЧХ, Шаг %d из ...",
                                "Frequency response settings, step %d of ...",
                                "Схема соединения \n\nНеобходимо согласовать выход генератора с нагрузкой",
                                "Connection scheme\n\nMatch the generator's output to the load", 28},
                               QImage()),
      m_bWideBand(setup.m_bNewHF25 != 0)
{
}

std::optional<unsigned> CAbstract_AFCstep3::BitmapId() const
{
    // The pair is read at each call, so the picture follows the step's present m_nPair.
    return measurement::PairSchemeBitmapId(m_nPair, m_bWideBand);
}

QImage CAbstract_AFCstep3::Picture() const
{
    // A pair without a scheme yields a null image instead of a lookup with an empty id.
    const std::optional<unsigned> id = BitmapId();
    return id ? measurement::PairSchemePicture(*id) : QImage();
}

}  // namespace nimbrocal
