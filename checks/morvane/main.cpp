// Morvane's entry: the check program's start, run and exit.
#include "MorvaneApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<morvane::CMorvaneApp>(argc, argv); }
