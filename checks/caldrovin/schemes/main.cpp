// Draws Caldrovin's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: caldrovin_schemes <output.cpp>.
#include "CaldrovinSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, CaldrovinSchemes(), "ПРМ АКА-32", "CaldrovinSchemePictures.h");
}
