// Yarvendel's entry: the check program's start, run and exit.
#include "RunCheckProgram.h"
#include "YarvendelApp.h"

int main(int argc, char** argv) { return RunCheckProgram<yarvendel::CYarvendelApp>(argc, argv); }
