// Dastrel's entry: the check program's start, run and exit.
#include "DastrelApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<dastrel::CDastrelApp>(argc, argv); }
