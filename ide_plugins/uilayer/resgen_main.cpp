// uilayer_resgen: makes a module's resource text into C++ tables.
//
//   uilayer_resgen INPUT.txt OUTPUT.cpp SYMBOL
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "resource_compiler.h"

// Exits with 2 for a wrong argument count and 1 for a failed read, compile or write. The output
// file is written only after the text has compiled.
int main(int argc, char** argv) {
  if (argc != 4) {
    fputs("usage: uilayer_resgen INPUT.txt OUTPUT.cpp SYMBOL\n", stderr);
    return 2;
  }
  std::string text, source, error;
  if (!tarvix::platform::ReadWholeFile(argv[1], &text)) {
    fprintf(stderr, "uilayer_resgen: cannot read '%s'\n", argv[1]);
    return 1;
  }
  if (!uilayer::CompileResources(text, argv[3], &source, &error)) {
    fprintf(stderr, "%s:%s\n", argv[1], error.c_str() + 4);
    return 1;
  }
  if (!tarvix::platform::WriteFileAtomically(argv[2], source)) {
    fprintf(stderr, "uilayer_resgen: cannot write '%s'\n", argv[2]);
    return 1;
  }
  return 0;
}
