// Reads an object image back into plain records with the container's own
// readers, for tests and for comparing the objects of two runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "container/image_reader.h"
#include "container/object_records.h"

namespace tarvix {
namespace halcyra {

struct SDecodedBlock;

struct SDecodedType {
  container::TypeRecord record;
  std::vector<container::VarRecord> members;  // or parameters
};

// One entry of a code section: an instruction record or a nested block.
struct SDecodedEntry {
  container::OpcodeRecord record;
  std::shared_ptr<SDecodedBlock> block;
};

struct SDecodedBlock {
  uint32_t id = 0;
  std::vector<SDecodedType> types;
  std::vector<container::VarRecord> vars;
  uint16_t count = 0;  // the section's entry count as written
  std::vector<SDecodedEntry> code;
};

struct SDecodedFunction {
  container::FunctionHead head;
  std::vector<container::VarRecord> params;
  SDecodedBlock body;
};

struct SDecodedImage {
  container::ImagePrologue prologue;
  std::vector<container::UserDataRecord> user_data;
  std::vector<std::pair<uint32_t, std::string>> files;
  uint8_t pointer_size = 0;
  uint8_t index_size = 0;
  std::vector<std::pair<uint32_t, std::string>> rom;  // bytes with their zero
  SDecodedBlock global;
  std::vector<SDecodedFunction> functions;
};

// False with a reason when the bytes are no well-formed image.
bool DecodeImage(const std::string& image, SDecodedImage* decoded, std::string* error);
bool DecodeBlock(container::ImageReader& in, SDecodedBlock* block, std::string* error);

// Reads, deciphers and decodes an object file; false with a reason.
bool ReadObjectFile(const std::string& path, SDecodedImage* decoded, std::string* error);

// A text of the whole image with every id of the unit replaced by its
// number of first appearance, so that two runs that drew other ids from the
// process-wide counter compare equal.
std::string RenumberedText(const SDecodedImage& image);

}  // namespace halcyra
}  // namespace tarvix
