// The frequency response files' format and dialogs' texts.
#include "AFCFileFormat.h"

namespace nimbrocal {

measurement::CharacteristicFormat AFCFormat()
{
    measurement::CharacteristicFormat f{kAFCVersion, 11, 1, true};
    f.trailerInLaterVersions = true;
    f.unitVersion = 12;
    return f;
}

int LevelUnitOfFile(const measurement::Characteristic& c, int current)
{
    if (c.levelUnit)
        return *c.levelUnit;
    return c.version > 10 ? measurement::unitVolt : current;
}

}  // namespace nimbrocal
