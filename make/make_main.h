// The make program's entry: build mode or command-runner mode.
#pragma once

namespace tarvix {
namespace make {

int MakeMain(int argc, char** argv);
void PrintUsage();

}  // namespace make
}  // namespace tarvix
