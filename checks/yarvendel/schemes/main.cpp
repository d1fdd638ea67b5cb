// Draws Yarvendel's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: yarvendel_schemes <output.cpp>.
#include "SchemeSource.h"
#include "YarvendelSchemes.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, YarvendelSchemes(), "ПРД ROR-O", "YarvendelSchemePictures.h");
}
