/*
 * Passes the command line on and returns the forwarder's exit code.
 */
#include "lintrel_oldname.h"

int main(int argc, char** argv) { return lintrel_oldname::run_renamed_linker(argc, argv); }
