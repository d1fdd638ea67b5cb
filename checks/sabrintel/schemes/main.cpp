// Draws the transmitters' connection schemes with Sabrintel's device and writes them, as PNG
// bytes, into the source file that adds them to the program's resources:
// sabrintel_schemes <output.cpp>.
#include "AkaTransmitterSchemes.h"
#include "SchemeSource.h"

int main(int argc, char** argv)
{
    return WriteSchemeSource(argc, argv, AkaTransmitterSchemes(), "ПРД АКА-32", "SabrintelSchemePictures.h");
}
