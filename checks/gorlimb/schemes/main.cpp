// Draws Gorlimb's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: gorlimb_schemes <output.cpp>. The newer instrument
// model's pictures carry an alpha channel.
#include "GorlimbSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, GorlimbSchemes(), "ПРМ И6-DODO-DUVU", "GorlimbSchemePictures.h", true);
}
