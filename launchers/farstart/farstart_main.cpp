/*
 * Hands the command line to launcher_main and returns its exit code.
 */
#include "farstart.h"

int main(int argc, char** argv) { return farstart::launcher_main(argc, argv); }
