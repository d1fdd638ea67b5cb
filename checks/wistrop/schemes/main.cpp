// Draws Wistrop's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: wistrop_schemes <output.cpp>.
#include "SchemeSource.h"
#include "WistropSchemes.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, WistropSchemes(), "ПВЗЛ", "WistropSchemePictures.h");
}
