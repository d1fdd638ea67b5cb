// Draws Dastrel's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: dastrel_schemes <output.cpp>.
#include "DastrelSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, DastrelSchemes(), "ПВЗУ-Е", "DastrelSchemePictures.h");
}
