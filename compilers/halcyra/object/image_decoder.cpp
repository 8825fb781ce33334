/*
 * Parses the bytes of an object image into nested records and prints such records as text for
 * comparison. Decoding runs front to back over one reader, checking tags between the fields, and
 * the first mismatch ends it with a reason; scope blocks recurse into the blocks inside their
 * code. The text side walks the records in a fixed order with one shared numbering of ids, so that
 * order decides the numbers. Reading from a file puts the key and the container in front of the
 * decoding.
 */
#include "object/image_decoder.h"

#include <fstream>
#include <map>
#include <sstream>

#include "container/container_format.h"
#include "container/object_envelope.h"
#include "container/object_key.h"
#include "ir/id_fields.h"

namespace tarvix {
namespace halcyra {

namespace {

using container::ImageReader;

// Consumes one byte whether it matches or not, which is why the message subtracts one: a wrong
// byte at offset 20 leaves the position at 21 and is reported at 20. A matching byte does not
// count when the reader reports an overrun.
bool Expect(ImageReader& in, uint8_t tag, const char* what, std::string* error) {
  uint8_t got = in.U8();
  if (got == tag && !in.overrun()) return true;
  std::ostringstream text;
  text << "expected " << what << " at " << in.position() - 1 << ", got " << int(got);
  *error = text.str();
  return false;
}

bool VarSection(ImageReader& in, std::vector<container::VarRecord>* vars, std::string* error) {
  if (!Expect(in, container::kTagVarSection, "variable section", error)) return false;
  // The count is 16 bits wide, so even a damaged one ends the loop after at most 65535 records.
  // The end tag after the loop is the check that count and records fit together.
  uint16_t count = in.U16();
  for (uint16_t n = 0; n < count; ++n) {
    container::VarRecord record;
    container::ReadVar(in, &record);
    vars->push_back(record);
  }
  return Expect(in, container::kTagEnd, "end of variable section", error);
}

}  // namespace

bool DecodeBlock(ImageReader& in, SDecodedBlock* block, std::string* error) {
  if (!Expect(in, container::kTagScopeStart, "scope block", error)) return false;
  block->id = in.U32();
  if (!Expect(in, container::kTagStructSection, "type section", error)) return false;
  uint16_t types = in.U16();
  for (uint16_t n = 0; n < types; ++n) {
    SDecodedType type;
    container::ReadType(in, &type.record);
    // Only some kinds of type are followed by a variable section. Asking for one after another
    // kind would take the bytes of the next type for it.
    if (container::TypeHasVarSection(type.record.kind) && !VarSection(in, &type.members, error))
      return false;
    block->types.push_back(type);
  }
  if (!Expect(in, container::kTagEnd, "end of type section", error)) return false;
  if (!VarSection(in, &block->vars, error)) return false;
  if (!Expect(in, container::kTagCode, "code section", error)) return false;
  block->count = in.U16();
  for (uint16_t n = 0; n < block->count; ++n) {
    // Peeking leaves the tag unread, because the decoding of a nested block and the check for an
    // instruction record each consume it themselves.
    uint8_t tag = 0;
    // With nothing left to peek at, this call serves to word the error.
    if (!in.Peek(&tag)) return Expect(in, container::kTagOpcode, "code entry", error);
    SDecodedEntry entry;
    if (tag == container::kTagScopeStart) {
      // A block pointer that is set marks the entry as a nested block; for an instruction it stays
      // empty and the record holds the data.
      entry.block = std::make_shared<SDecodedBlock>();
      if (!DecodeBlock(in, entry.block.get(), error)) return false;
    } else {
      if (!Expect(in, container::kTagOpcode, "instruction record", error)) return false;
      container::ReadOpcodeFields(in, &entry.record);
      if (!Expect(in, container::kTagEnd, "end of instruction record", error)) return false;
    }
    block->code.push_back(entry);
  }
  if (!Expect(in, container::kTagEnd, "end of code section", error)) return false;
  return Expect(in, container::kTagEnd, "end of scope block", error);
}

// Records are appended as they are read and nothing is taken back on failure. Pass in a fresh
// structure, and use its contents only after true.
bool DecodeImage(const std::string& image, SDecodedImage* decoded, std::string* error) {
  ImageReader in(image);
  if (in.Bytes(container::kMagicLength) != container::kMagic) {
    *error = "no magic";
    return false;
  }
  // The conditions run from left to right and each consumes bytes, so their order is the layout of
  // the image.
  if (!Expect(in, container::kTagReserved, "reserved block", error) ||
      !container::ReadReservedBlockFields(in, &decoded->prologue.reserved) ||
      !Expect(in, container::kTagObjHeader, "header", error))
    return false;
  if (in.U16() != container::kFormatVersion) {
    *error = "wrong version";
    return false;
  }
  if (!Expect(in, container::kTagTarget, "target", error)) return false;
  decoded->prologue.core_family = in.U8();
  decoded->prologue.link_text = in.Text();
  uint8_t tag = 0;
  // Clock and user data records may come in any number and order; a second clock record replaces
  // the first. The loop ends at another tag without consuming it, so the file section check still
  // finds it.
  while (in.Peek(&tag) && (tag == container::kTagClockFreq || tag == container::kTagUserData)) {
    in.U8();
    if (tag == container::kTagClockFreq) {
      decoded->prologue.has_clock = true;
      decoded->prologue.clock_frequency = in.U32();
    } else {
      container::UserDataRecord record;
      container::ReadUserDataFields(in, &record);
      decoded->user_data.push_back(record);
    }
    if (!Expect(in, container::kTagEnd, "end of header record", error)) return false;
  }
  if (!Expect(in, container::kTagFileSection, "file section", error)) return false;
  uint16_t files = in.U16();
  for (uint16_t n = 0; n < files; ++n) {
    // The id is read in a statement of its own because the order in which a call's arguments are
    // evaluated is not fixed: with both reads inside the call, the text could be read before the
    // id. The rom loop below keeps its reads apart in the same way.
    uint32_t id = in.U32();
    decoded->files.emplace_back(id, in.Text());
  }
  if (!Expect(in, container::kTagEnd, "end of file section", error)) return false;
  decoded->pointer_size = in.U8();
  decoded->index_size = in.U8();
  if (!Expect(in, container::kTagRomSection, "rom section", error)) return false;
  uint16_t roms = in.U16();
  for (uint16_t n = 0; n < roms; ++n) {
    uint32_t id = in.U32();
    uint16_t size = in.U16();
    decoded->rom.emplace_back(id, in.Bytes(size));
  }
  if (!Expect(in, container::kTagEnd, "end of rom section", error)) return false;
  if (!DecodeBlock(in, &decoded->global, error)) return false;
  // Functions have no count in front; they go on for as long as the next tag starts one. Each is a
  // head, a parameter section, a scope block and an end tag.
  while (in.Peek(&tag) && tag == container::kTagFunStart) {
    in.U8();
    SDecodedFunction function;
    container::ReadFunctionHeadFields(in, container::kFormatVersion, &function.head);
    if (!VarSection(in, &function.params, error) || !DecodeBlock(in, &function.body, error) ||
        !Expect(in, container::kTagEnd, "end of function", error))
      return false;
    decoded->functions.push_back(function);
  }
  if (!Expect(in, container::kTagEnd, "end of image", error)) return false;
  // Only the envelope's zero padding may follow.
  while (!in.AtEnd()) {
    if (in.U8() != 0) {
      *error = "bytes after the end of the image";
      return false;
    }
  }
  return true;
}

namespace {

// Numbers ids in the order they are first asked for, so one object has to serve a whole text.
// Where one run has the unit ids 57, 90, 57 and another 61, 72, 61, both give #1, #2, #1. The #
// keeps these numbers apart from ids printed as they are.
class Renumber {
 public:
  // Global ids (built-in types, registers) and the "none" values stay.
  std::string operator()(uint32_t id) {
    if (id == 0 || id >= container::kFirstGlobalId) return std::to_string(id);
    auto found = numbers_.find(id);
    // The size is taken before the insertion, so the first id gets 1.
    if (found == numbers_.end()) found = numbers_.emplace(id, numbers_.size() + 1).first;
    return "#" + std::to_string(found->second);
  }

 private:
  std::map<uint32_t, size_t> numbers_;
};

void VarText(std::ostringstream& out, Renumber& ids, const container::VarRecord& var) {
  out << " var " << ids(var.id) << " '" << var.name << "' type " << ids(var.type_id) << " flags "
      << int(var.flags) << " ptr " << int(var.pointer_level) << " dims";
  for (uint16_t d : var.dimensions) out << " " << d;
  // The place is an id only for a member of a parent; otherwise it is printed as the plain number,
  // so that a different placement shows up in a comparison.
  out << " place " << ((var.flags & container::kVarMemberOfParent) ? ids(var.place)
                                                                   : std::to_string(var.place))
      << " fn " << ids(var.function_id) << "/" << int(var.parameter_number) << " at "
      << ids(var.file_id) << ":" << var.line << "\n";
}

// Operands in mode 2 and above name objects; literals stay.
void BlockText(std::ostringstream& out, Renumber& ids, const SDecodedBlock& block) {
  out << "block " << ids(block.id) << "\n";
  for (const SDecodedType& type : block.types) {
    out << " type " << ids(type.record.id) << " '" << type.record.name << "' kind "
        << int(type.record.kind) << " ptr " << int(type.record.pointer_level) << " bits "
        << type.record.bit_size << " signed " << int(type.record.is_signed) << "\n";
    for (const auto& member : type.members) VarText(out, ids, member);
  }
  for (const auto& var : block.vars) VarText(out, ids, var);
  out << " code " << block.count << "\n";
  for (const SDecodedEntry& entry : block.code) {
    if (entry.block) {
      // The nested block is printed where it stands in the code and continues the same numbering.
      BlockText(out, ids, *entry.block);
      continue;
    }
    const container::OpcodeRecord& r = entry.record;
    // The code's own table says which fields hold ids: a jump names its
    // label in mode 0, a test-and-jump in `extra`.
    SInstr fields;
    fields.code = r.code;
    fields.kind = r.mode;
    fields.operand = r.operand;
    fields.extra = r.extra;
    // A call names its function by id, an address load its object (a rom
    // string's, which the link numbers); the table leaves them out because
    // copies of code keep naming the same ones.
    bool operand_id = r.mode >= 2 || r.code == container::kCodeLabel ||
                      ((r.code == instr::INSTR_CALL || r.code == instr::INSTR_RCALL) && r.mode == 0) ||
                      ((r.code == instr::INSTR_ADDR_TO_W || r.code == instr::INSTR_ADDR_HIGH_TO_W) &&
                       r.mode == 1);
    bool extra_id = false;
    ForEachIdField(fields, [&](const SIdField& field) {
      // The callback receives pointers into the local copy, so comparing addresses tells which of
      // the two fields holds an id.
      if (field.id == &fields.operand) operand_id = true;
      if (field.id == &fields.extra) extra_id = true;
    });
    out << "  " << r.code << " m" << int(r.mode) << " "
        << (operand_id ? ids(r.operand) : std::to_string(r.operand)) << "[" << r.byte_index
        << "] " << (extra_id ? ids(r.extra) : std::to_string(r.extra)) << " at "
        << ids(r.file_id) << ":" << r.line << "\n";
  }
}

}  // namespace

// The reserved block and the link text of the prologue are not printed, so images that differ only
// there give equal texts.
std::string RenumberedText(const SDecodedImage& image) {
  std::ostringstream out;
  Renumber ids;
  out << "family " << int(image.prologue.core_family) << " clock "
      << (image.prologue.has_clock ? std::to_string(image.prologue.clock_frequency) : "none")
      << "\n";
  for (const auto& data : image.user_data) {
    out << "data " << data.address;
    for (uint32_t value : data.values) out << " " << value;
    out << "\n";
  }
  for (const auto& file : image.files) out << "file " << ids(file.first) << " " << file.second << "\n";
  out << "sizes " << int(image.pointer_size) << " " << int(image.index_size) << "\n";
  // Only the length of the rom bytes is printed, such as 4 for "abc" with its zero; a change of
  // content at equal length does not show.
  for (const auto& rom : image.rom) out << "rom " << ids(rom.first) << " " << rom.second.size() << "\n";
  BlockText(out, ids, image.global);
  for (const SDecodedFunction& function : image.functions) {
    out << "function " << ids(function.head.id) << " '" << function.head.name << "' flags "
        << int(function.head.flags) << " returns " << ids(function.head.return_type) << " root "
        << int(function.head.root_flag) << " at " << ids(function.head.file_id) << ":"
        << function.head.line << "\n";
    for (const auto& param : function.params) VarText(out, ids, param);
    BlockText(out, ids, function.body);
  }
  return out.str();
}

bool ReadObjectFile(const std::string& path, SDecodedImage* decoded, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open '" + path + "'";
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string key;
  // The file has been opened by now, so a missing file is reported before any trouble with the
  // key.
  if (!container::ReadObjectKey(&key, error)) return false;
  const std::string file = bytes.str();
  size_t offset = 0;
  std::string image;
  uint16_t version = 0;
  // Starts at offset 0 and runs once, so only the first container of the file is decoded. Every
  // status other than an image ends in the same message.
  if (container::ReadNextContainer(file, &offset, key, &image, &version) !=
      container::EnvelopeStatus::kImage) {
    *error = "'" + path + "' is no object file";
    return false;
  }
  // The decoder's reasons do not name the file, so the path is put in front on failure, as in
  // "t.obj: no magic".
  if (DecodeImage(image, decoded, error)) return true;
  *error = path + ": " + *error;
  return false;
}

}  // namespace halcyra
}  // namespace tarvix
