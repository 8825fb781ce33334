// The fixed-layout records of the object image (container_format.h), written
// and read in one place so that every writer and the linker agree on the
// order and width of each field. Section framing (tags, counts) and the
// checks with their messages belong to the writers and the reader; the
// Write functions that say so write a record's own tags too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "container/container_format.h"
#include "container/image_reader.h"
#include "container/image_writer.h"

namespace tarvix {
namespace container {

// Item 2 of the image. The texts and words are fixed values of the writer's
// choice; the reader reads and ignores them.
struct ReservedBlock {
  uint8_t compiler_id = kCompilerNone;
  std::string text1;
  std::string text2;
  uint32_t word1 = 0;
  uint32_t word2 = 0;
};

// Items 1 to 5 of the image: magic, reserved block, header, target, clock.
struct ImagePrologue {
  ReservedBlock reserved;
  uint8_t core_family = kCorePic18;
  std::string link_text;
  uint32_t clock_frequency = 0;
  bool has_clock = false;
};
void WriteImagePrologue(ImageWriter& out, const ImagePrologue& prologue);

// Writes kTagReserved, the fields and kTagEnd.
void WriteReservedBlock(ImageWriter& out, const ReservedBlock& block);
// Reads the fields after kTagReserved and the closing kTagEnd; false when the
// closing tag is missing or the image ends early.
bool ReadReservedBlockFields(ImageReader& in, ReservedBlock* block);

struct UserDataRecord {
  uint32_t address = 0;
  std::vector<uint32_t> values;  // at most 65535 are written
};
// kTagUserData, address, count, values, kTagEnd.
void WriteUserData(ImageWriter& out, const UserDataRecord& record);
// Address, count and values (the tags are the reader's).
void ReadUserDataFields(ImageReader& in, UserDataRecord* record);

// One instruction record.
struct OpcodeRecord {
  uint16_t code = 0;
  uint8_t mode = 0;
  uint32_t file_id = kNoneId;
  uint16_t line = kNoLine;
  uint32_t operand = 0;
  uint16_t byte_index = 0;
  uint32_t extra = 0;
};
// kTagOpcode, the fields, kTagEnd (21 bytes).
void WriteOpcode(ImageWriter& out, const OpcodeRecord& record);
void ReadOpcodeFields(ImageReader& in, OpcodeRecord* record);

// One variable record (no tags of its own).
struct VarRecord {
  uint32_t id = 0;
  std::string name;
  uint32_t type_id = 0;
  uint8_t flags = 0;  // VarFlags
  uint8_t pointer_level = 0;
  std::vector<uint16_t> dimensions;  // outermost first, at most 255
  uint32_t place = kNoneId;          // fixed address, or parent id (kVarMemberOfParent)
  uint16_t bit_offset = 0;
  uint32_t function_id = kNoneId;    // the function whose parameter it is
  uint8_t parameter_number = 0;
  uint32_t file_id = kNoneId;
  uint16_t line = 0;
};
void WriteVar(ImageWriter& out, const VarRecord& record);
void ReadVar(ImageReader& in, VarRecord* record);

// One type record (no tags of its own; a member or parameter section follows
// for kinds 2, 3, 5 and 6).
struct TypeRecord {
  uint32_t id = 0;
  uint32_t alias_target = kNoAliasTarget;
  std::string name;
  uint8_t kind = kKindSimple;  // TypeKind
  uint8_t pointer_level = 0;
  uint16_t bit_size = 0;
  uint8_t is_signed = 0;
};
void WriteType(ImageWriter& out, const TypeRecord& record);
void ReadType(ImageReader& in, TypeRecord* record);
// Whether a section of member or parameter variables follows the record.
inline bool TypeHasVarSection(uint8_t kind) {
  return kind == kKindStruct || kind == kKindUnion || kind == kKindClass ||
         kind == kKindFunctionPointer;
}

// The fixed fields of a function record; its parameter section, body block
// and closing kTagEnd follow.
struct FunctionHead {
  uint32_t id = 0;
  std::string name;
  uint8_t flags = 0;  // FunctionFlags
  uint32_t file_id = kNoneId;
  uint16_t line = kNoLine;
  uint32_t return_type = 0;
  uint8_t root_flag = kNotRoot;
  uint32_t fixed_address = kNoneId;
};
// kTagFunStart and the fixed fields.
void WriteFunctionHead(ImageWriter& out, const FunctionHead& head);
// The fields after kTagFunStart; the fixed address is read only for a
// format version above 112.
void ReadFunctionHeadFields(ImageReader& in, uint16_t version, FunctionHead* head);

}  // namespace container
}  // namespace tarvix
