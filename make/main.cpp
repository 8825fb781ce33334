/*
 * Hands the process arguments to MakeMain and returns its result as exit code.
 */
#include "make_main.h"

int main(int argc, char** argv) { return tarvix::make::MakeMain(argc, argv); }
