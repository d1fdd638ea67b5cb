// Fentrasp's entry: the check program's start, run and exit.
#include "FentraspApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<fentrasp::CFentraspApp>(argc, argv); }
