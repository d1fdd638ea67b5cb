// Brennik's entry: the check program's start, run and exit.
#include "BrennikApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<brennik::CBrennikApp>(argc, argv); }
