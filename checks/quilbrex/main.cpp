// Quilbrex's entry: the check program's start, run and exit.
#include "QuilbrexApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<quilbrex::CQuilbrexApp>(argc, argv); }
