#include "service.h"

int main(int argc, char** argv) { return tarvix::buildserver::ServerMain(argc, argv); }
