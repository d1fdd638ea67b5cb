// Wistrop's entry: the check program's start, run and exit.
#include "RunCheckProgram.h"
#include "WistropApp.h"

int main(int argc, char** argv) { return RunCheckProgram<wistrop::CWistropApp>(argc, argv); }
