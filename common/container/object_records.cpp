#include "container/object_records.h"

namespace tarvix {
namespace container {

void WriteReservedBlock(ImageWriter& out, const ReservedBlock& block) {
  out.Tag(kTagReserved);
  out.U8(block.compiler_id);
  out.Text(block.text1);
  out.Text(block.text2);
  out.U32(block.word1);
  out.U32(block.word2);
  out.Tag(kTagEnd);
}

bool ReadReservedBlockFields(ImageReader& in, ReservedBlock* block) {
  block->compiler_id = in.U8();
  block->text1 = in.Text();
  block->text2 = in.Text();
  block->word1 = in.U32();
  block->word2 = in.U32();
  return in.U8() == kTagEnd && !in.overrun();
}

void WriteImagePrologue(ImageWriter& out, const ImagePrologue& prologue) {
  out.Bytes(kMagic, kMagicLength);
  WriteReservedBlock(out, prologue.reserved);
  out.Tag(kTagObjHeader);
  out.U16(kFormatVersion);
  out.Tag(kTagTarget);
  out.U8(prologue.core_family);
  out.Text(prologue.link_text);
  if (prologue.has_clock) {
    out.Tag(kTagClockFreq);
    out.U32(prologue.clock_frequency);
    out.Tag(kTagEnd);
  }
}

void WriteUserData(ImageWriter& out, const UserDataRecord& record) {
  uint16_t count = uint16_t(record.values.size());
  out.Tag(kTagUserData);
  out.U32(record.address);
  out.U16(count);
  for (uint16_t i = 0; i < count; ++i) out.U32(record.values[i]);
  out.Tag(kTagEnd);
}

void ReadUserDataFields(ImageReader& in, UserDataRecord* record) {
  record->address = in.U32();
  uint16_t count = in.U16();
  record->values.clear();
  for (uint16_t i = 0; i < count && !in.overrun(); ++i) record->values.push_back(in.U32());
}

void WriteOpcode(ImageWriter& out, const OpcodeRecord& record) {
  out.Tag(kTagOpcode);
  out.U16(record.code);
  out.U8(record.mode);
  out.U32(record.file_id);
  out.U16(record.line);
  out.U32(record.operand);
  out.U16(record.byte_index);
  out.U32(record.extra);
  out.Tag(kTagEnd);
}

void ReadOpcodeFields(ImageReader& in, OpcodeRecord* record) {
  record->code = in.U16();
  record->mode = in.U8();
  record->file_id = in.U32();
  record->line = in.U16();
  record->operand = in.U32();
  record->byte_index = in.U16();
  record->extra = in.U32();
}

void WriteVar(ImageWriter& out, const VarRecord& record) {
  uint8_t dimension_count = uint8_t(record.dimensions.size());
  out.U32(record.id);
  out.Text(record.name);
  out.U32(record.type_id);
  out.U8(record.flags);
  out.U8(record.pointer_level);
  out.U8(dimension_count);
  for (uint8_t i = 0; i < dimension_count; ++i) out.U16(record.dimensions[i]);
  out.U32(record.place);
  out.U16(record.bit_offset);
  out.U32(record.function_id);
  out.U8(record.parameter_number);
  out.U32(record.file_id);
  out.U16(record.line);
}

void ReadVar(ImageReader& in, VarRecord* record) {
  record->id = in.U32();
  record->name = in.Text();
  record->type_id = in.U32();
  record->flags = in.U8();
  record->pointer_level = in.U8();
  uint8_t dimension_count = in.U8();
  record->dimensions.clear();
  for (uint8_t i = 0; i < dimension_count && !in.overrun(); ++i)
    record->dimensions.push_back(in.U16());
  record->place = in.U32();
  record->bit_offset = in.U16();
  record->function_id = in.U32();
  record->parameter_number = in.U8();
  record->file_id = in.U32();
  record->line = in.U16();
}

void WriteType(ImageWriter& out, const TypeRecord& record) {
  out.U32(record.id);
  out.U32(record.alias_target);
  out.Text(record.name);
  out.U8(record.kind);
  out.U8(record.pointer_level);
  out.U16(record.bit_size);
  out.U8(record.is_signed);
}

void ReadType(ImageReader& in, TypeRecord* record) {
  record->id = in.U32();
  record->alias_target = in.U32();
  record->name = in.Text();
  record->kind = in.U8();
  record->pointer_level = in.U8();
  record->bit_size = in.U16();
  record->is_signed = in.U8();
}

void WriteFunctionHead(ImageWriter& out, const FunctionHead& head) {
  out.Tag(kTagFunStart);
  out.U32(head.id);
  out.Text(head.name);
  out.U8(head.flags);
  out.U32(head.file_id);
  out.U16(head.line);
  out.U32(head.return_type);
  out.U8(head.root_flag);
  out.U32(head.fixed_address);
}

void ReadFunctionHeadFields(ImageReader& in, uint16_t version, FunctionHead* head) {
  head->id = in.U32();
  head->name = in.Text();
  head->flags = in.U8();
  head->file_id = in.U32();
  head->line = in.U16();
  head->return_type = in.U32();
  head->root_flag = in.U8();
  head->fixed_address = version > 112 ? in.U32() : kNoneId;
}

}  // namespace container
}  // namespace tarvix
