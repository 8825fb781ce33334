#include "linker/front/linker_driver.h"

int main(int argc, char** argv) {
  tarvix::linker::LinkerConsole console;
  return tarvix::linker::RunLinkerProgram(argc, argv, console, true);
}
