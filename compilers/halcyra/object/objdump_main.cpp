// halcyra_objdump: prints a Halcyra object file with the ids of the unit
// renumbered by first appearance, so that the objects of two compiles of
// the same sources compare equal whatever ids the runs drew.
#include <iostream>

#include "object/image_decoder.h"

int main(int argc, char** argv) {
  using namespace tarvix;
  if (argc != 2) {
    std::cerr << "usage: halcyra_objdump file.obj" << std::endl;
    return 2;
  }
  halcyra::SDecodedImage decoded;
  std::string error;
  if (!halcyra::ReadObjectFile(argv[1], &decoded, &error)) {
    std::cerr << error << std::endl;
    return 1;
  }
  std::cout << halcyra::RenumberedText(decoded);
  return 0;
}
