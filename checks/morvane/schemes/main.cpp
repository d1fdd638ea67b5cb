// Draws Morvane's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: morvane_schemes <output.cpp>.
#include "MorvaneSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, MorvaneSchemes(), "ПВЗ-90", "MorvaneSchemePictures.h");
}
