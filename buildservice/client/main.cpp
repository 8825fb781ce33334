/*
 * Passes the program's arguments to ClientMain and returns its result as exit code.
 */
#include "client_main.h"

int main(int argc, char** argv) { return tarvix::buildclient::ClientMain(argc, argv); }
