// Pelmirast's entry: the check program's start, run and exit.
#include "PelmirastApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<pelmirast::CPelmirastApp>(argc, argv); }
