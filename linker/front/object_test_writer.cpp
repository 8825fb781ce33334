#include "linker/front/object_test_writer.h"

#include "container/image_writer.h"
#include "container/object_envelope.h"
#include "container/object_key.h"
#include "container/object_records.h"

namespace tarvix {
namespace linker {

using container::ImageWriter;

namespace {

constexpr uint32_t kFirstFunctionId = 0x100;
constexpr uint32_t kFirstParamId = 0x1000;

void WriteEmptyVars(ImageWriter& out, uint8_t tag = container::kTagVarSection) {
  out.Tag(tag);
  out.U16(0);
  out.Tag(container::kTagEnd);
}

void WriteEmptyTypes(ImageWriter& out) {
  out.Tag(container::kTagStructSection);
  out.U16(0);
  out.Tag(container::kTagEnd);
}

}  // namespace

std::string TestKey() { return container::kDefaultObjectKey; }

std::string BuildImage(const TestObject& object) {
  ImageWriter out;
  out.Bytes(container::kMagic, container::kMagicLength);
  container::ReservedBlock reserved;
  reserved.compiler_id = object.compiler_id;
  container::WriteReservedBlock(out, reserved);
  out.Tag(container::kTagObjHeader);
  out.U16(object.image_version);
  if (object.has_core) {
    out.Tag(container::kTagTarget);
    out.U8(object.core);
    out.Text("");
    if (object.clock != 0) {
      out.Tag(container::kTagClockFreq);
      out.U32(object.clock);
      out.Tag(container::kTagEnd);
    }
  }
  for (const auto& data : object.user_data) {
    container::UserDataRecord record;
    record.address = data.first;
    record.values = data.second;
    container::WriteUserData(out, record);
  }
  out.Bytes(object.before_file_section.data(), object.before_file_section.size());
  out.Tag(container::kTagFileSection);
  out.U16(static_cast<uint16_t>(object.file_ids.size()));
  for (uint32_t id : object.file_ids) {
    out.U32(id);
    out.Text(object.file_name);
  }
  out.Tag(container::kTagEnd);
  out.U8(object.pointer_size);
  out.U8(object.index_size);
  out.Tag(container::kTagRomSection);
  out.U16(0);
  out.Tag(container::kTagEnd);

  // Global scope with the object's types.
  out.Tag(container::kTagScopeStart);
  out.U32(0x50);
  out.Tag(container::kTagStructSection);
  out.U16(static_cast<uint16_t>(object.types.size()));
  for (const TestType& type : object.types) {
    container::TypeRecord record;
    record.id = type.id;
    record.name = type.name;
    record.kind = type.kind;
    record.bit_size = type.bits;
    record.is_signed = type.is_signed;
    container::WriteType(out, record);
    if (container::TypeHasVarSection(type.kind)) WriteEmptyVars(out);
  }
  out.Tag(container::kTagEnd);
  WriteEmptyVars(out, object.global_var_tag);
  out.Tag(container::kTagCode);
  out.U16(0);
  out.Tag(container::kTagEnd);
  out.Tag(container::kTagEnd);

  uint32_t function_id = kFirstFunctionId;
  uint32_t param_id = kFirstParamId;
  const uint32_t file_id = object.file_ids.empty() ? container::kNoneId : object.file_ids.front();
  for (const TestFunction& function : object.functions) {
    container::FunctionHead head;
    head.id = function_id++;
    head.name = function.name;
    head.flags = function.flags;
    head.file_id = file_id;
    head.line = 3;
    head.return_type = 0xF0000000;
    container::WriteFunctionHead(out, head);
    out.Tag(container::kTagVarSection);
    out.U16(static_cast<uint16_t>(function.params.size()));
    uint8_t number = 0;
    for (const TestParam& param : function.params) {
      container::VarRecord var;
      var.id = param_id++;
      var.name = param.name;
      var.type_id = param.type_id;
      var.function_id = head.id;
      var.parameter_number = number++;
      var.file_id = file_id;
      var.line = 3;
      container::WriteVar(out, var);
    }
    out.Tag(container::kTagEnd);
    out.Tag(container::kTagScopeStart);
    out.U32(head.id);
    WriteEmptyTypes(out);
    WriteEmptyVars(out);
    out.Tag(container::kTagCode);
    out.U16(function.prototype ? 0 : 1);
    if (!function.prototype) {
      container::OpcodeRecord nop;
      nop.code = 197;
      nop.file_id = file_id;
      nop.line = 4;
      container::WriteOpcode(out, nop);
    }
    out.Tag(container::kTagEnd);
    out.Tag(container::kTagEnd);
    out.Tag(container::kTagEnd);
  }
  out.Tag(container::kTagEnd);
  return out.bytes();
}

std::string BuildContainer(const TestObject& object) {
  return container::EncodeContainer(BuildImage(object), TestKey());
}

}  // namespace linker
}  // namespace tarvix
