// The frame's meter-input scheme with the LF multimeter's name.
#include "SchemePictures.h"

#include "PlinmoreIds.h"
#include "ReferenceSchemes.h"

namespace plinmore {

QImage SchemePicture(unsigned id)
{
    return calibframe::MeterInputScheme("НЧ\nмультиметр", id >= IDB_SCHEME_I, (id - IDB_SCHEME_U) % 2 == 1);
}

}  // namespace plinmore
