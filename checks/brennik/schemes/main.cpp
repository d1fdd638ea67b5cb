// Draws Brennik's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: brennik_schemes <output.cpp>.
#include "BrennikSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, BrennikSchemes(), "ПВЗУ-М", "BrennikSchemePictures.h");
}
