// Caldrovin's entry: the check program's start, run and exit.
#include "CaldrovinApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<caldrovin::CCaldrovinApp>(argc, argv); }
