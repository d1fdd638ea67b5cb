// Draws Fentrasp's connection schemes and writes them, as PNG bytes, into the source file that
// adds them to the program's resources: fentrasp_schemes <output.cpp>.
#include "FentraspSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, FentraspSchemes(), "И6-DODO-DUVU", "FentraspSchemePictures.h");
}
