// Draws Quilbrex's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: quilbrex_schemes <output.cpp>.
#include "QuilbrexSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, QuilbrexSchemes(), "ПРМ ROR-O", "QuilbrexSchemePictures.h");
}
