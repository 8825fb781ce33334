// halcyra_objdump: prints a Halcyra object file with the ids of the unit
// renumbered by first appearance, so that the objects of two compiles of
// the same sources compare equal whatever ids the runs drew.
#include <fstream>
#include <iostream>
#include <sstream>

#include "container/object_envelope.h"
#include "container/object_key.h"
#include "object/image_decoder.h"

int main(int argc, char** argv) {
  using namespace tarvix;
  if (argc != 2) {
    std::cerr << "usage: halcyra_objdump file.obj" << std::endl;
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot open '" << argv[1] << "'" << std::endl;
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string key;
  std::string error;
  if (!container::ReadObjectKey(&key, &error)) {
    std::cerr << error << std::endl;
    return 1;
  }
  std::string file = bytes.str();
  size_t offset = 0;
  std::string image;
  uint16_t version = 0;
  if (container::ReadNextContainer(file, &offset, key, &image, &version) !=
      container::EnvelopeStatus::kImage) {
    std::cerr << "'" << argv[1] << "' is no object file" << std::endl;
    return 1;
  }
  halcyra::SDecodedImage decoded;
  if (!halcyra::DecodeImage(image, &decoded, &error)) {
    std::cerr << argv[1] << ": " << error << std::endl;
    return 1;
  }
  std::cout << halcyra::RenumberedText(decoded);
  return 0;
}
