// Tornwiske's entry: the check program's start, run and exit.
#include "RunCheckProgram.h"
#include "TornwiskeApp.h"

int main(int argc, char** argv) { return RunCheckProgram<tornwiske::CTornwiskeApp>(argc, argv); }
