// Draws the receivers' connection schemes with Pelmirast's device and writes them, as PNG bytes,
// into the source file that adds them to the program's resources: pelmirast_schemes <output.cpp>.
#include "AkaReceiverSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, AkaReceiverSchemes(), "ПРМ АКА-16", "PelmirastSchemePictures.h");
}
