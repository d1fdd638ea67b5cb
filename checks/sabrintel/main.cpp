// Sabrintel's entry: the check program's start, run and exit.
#include "RunCheckProgram.h"
#include "SabrintelApp.h"

int main(int argc, char** argv) { return RunCheckProgram<sabrintel::CSabrintelApp>(argc, argv); }
