// Gorlimb's entry: the check program's start, run and exit.
#include "ANKAApp.h"
#include "RunCheckProgram.h"

int main(int argc, char** argv) { return RunCheckProgram<gorlimb::CANKAApp>(argc, argv); }
