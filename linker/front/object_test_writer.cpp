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

void WriteVars(ImageWriter& out, const std::vector<TestVar>& vars, uint32_t file_id,
               uint8_t tag = container::kTagVarSection) {
  out.Tag(tag);
  out.U16(static_cast<uint16_t>(vars.size()));
  for (const TestVar& v : vars) {
    container::VarRecord var;
    var.id = v.id;
    var.name = v.name;
    var.type_id = v.type_id;
    var.flags = v.flags;
    var.pointer_level = v.pointer_level;
    var.dimensions = v.dimensions;
    var.place = v.place;
    var.bit_offset = v.bit_offset;
    var.function_id = v.function_id;
    var.parameter_number = v.parameter_number;
    var.file_id = file_id;
    var.line = 3;
    container::WriteVar(out, var);
  }
  out.Tag(container::kTagEnd);
}

void WriteTypes(ImageWriter& out, const std::vector<TestType>& types, uint32_t file_id) {
  out.Tag(container::kTagStructSection);
  out.U16(static_cast<uint16_t>(types.size()));
  for (const TestType& type : types) {
    container::TypeRecord record;
    record.id = type.id;
    record.alias_target = type.alias_target;
    record.name = type.name;
    record.kind = type.kind;
    record.pointer_level = type.pointer_level;
    record.bit_size = type.bits;
    record.is_signed = type.is_signed;
    container::WriteType(out, record);
    if (container::TypeHasVarSection(type.kind)) WriteVars(out, type.members, file_id);
  }
  out.Tag(container::kTagEnd);
}

void WriteScope(ImageWriter& out, const TestScope& scope, uint32_t file_id) {
  out.Tag(container::kTagScopeStart);
  out.U32(scope.id);
  WriteTypes(out, {}, file_id);
  WriteVars(out, scope.vars, file_id);
  out.Tag(container::kTagCode);
  out.U16(static_cast<uint16_t>(scope.code.size()));
  for (const TestElement& element : scope.code) {
    if (element.scope) {
      WriteScope(out, *element.scope, file_id);
      continue;
    }
    container::OpcodeRecord record = element.record;
    if (record.file_id == container::kNoneId) record.file_id = file_id;
    container::WriteOpcode(out, record);
  }
  out.Tag(container::kTagEnd);
  out.Tag(container::kTagEnd);
}

std::vector<std::pair<uint32_t, std::string>> SourceFiles(const TestObject& object) {
  if (!object.files.empty()) return object.files;
  std::vector<std::pair<uint32_t, std::string>> files;
  for (uint32_t id : object.file_ids) files.emplace_back(id, object.file_name);
  return files;
}

}  // namespace

std::string TestKey() { return container::kDefaultObjectKey; }

TestElement Instr(uint32_t code, uint8_t mode, uint32_t operand, uint16_t byte_index, uint32_t extra, uint16_t line) {
  TestElement element;
  element.record.code = static_cast<uint16_t>(code);
  element.record.mode = mode;
  element.record.operand = operand;
  element.record.byte_index = byte_index;
  element.record.extra = extra;
  element.record.line = line;
  return element;
}

TestElement NestedScope(TestScope scope) {
  TestElement element;
  element.scope = std::make_shared<TestScope>(std::move(scope));
  return element;
}

std::vector<TestType> BuiltInTestTypes() {
  return {{0x04, "void", container::kKindSimple, 0},
          {0x05, "unsigned char", container::kKindSimple, 8},
          {0x07, "unsigned int", container::kKindSimple, 16}};
}

TestObject CallsLabelsScopesObject(uint8_t core) {
  using namespace ardix;
  constexpr uint32_t kMain = 0x100, kHelper = 0x101;
  constexpr uint32_t kCounter = 0x2001, kArgument = 0x2002, kValue = 0x2003, kReturn = 0x2004;
  constexpr uint32_t kFixed = 0x2005, kFree = 0x2006;
  constexpr uint32_t kLoop = 0x3001, kInner = 0x3002;
  TestObject object;
  object.core = core;
  object.files = {{1, "demo.c"}, {2, "helper.c"}};
  object.types = BuiltInTestTypes();
  object.globals = {{kFixed, "port_copy", 0xF0000001, 0, 0x30}, {kFree, "total", 0xF0000007}};

  TestFunction helper;
  helper.name = "helper";
  helper.id = kHelper;
  helper.return_type = 0xF0000001;
  helper.params = {{"value", 0xF0000001}};
  helper.file_index = 1;
  helper.body.id = kHelper;
  helper.body.vars = {{kReturn, "$ret", 0xF0000001}};
  helper.body.code = {Instr(INSTR_MEM_TO_W, kModeVar, kFirstParamId, 0, 0, 5),
                      Instr(INSTR_W_TO_MEM, kModeVar, kReturn, 0, 0, 5), Instr(INSTR_RETURN, 0, 0, 0, 0, 6)};

  TestScope inner;
  inner.id = kInner;
  inner.vars = {{kCounter, "counter"}};
  inner.code = {Instr(INSTR_NUM_TO_W, kModeNumber, 3, 0, 0, 5),
                Instr(INSTR_W_TO_MEM, kModeVar, kCounter, 0, 0, 5),
                Instr(INSTR_LABEL, 0, kLoop, 0, 0, 6),
                Instr(INSTR_MEM_TO_W, kModeVar, kCounter, 0, 0, 7),
                Instr(INSTR_W_TO_MEM, kModeVar, kArgument, 0, 0, 7),
                Instr(INSTR_CALL, 0, kHelper, 0, 0, 7),
                Instr(INSTR_W_TO_MEM, kModeVar, kFree, 0, 0, 7),
                Instr(INSTR_DEC_MEM_SKIP_IF_Z, kModeVar, kCounter, 0, 0, 8),
                Instr(INSTR_GOTO, 0, kLoop, 0, 0, 8)};
  TestFunction main;
  main.name = "main";
  main.id = kMain;
  main.body.id = kMain;
  // The argument placeholder of helper's parameter, owned by the caller.
  main.body.vars = {{kArgument, "value", 0xF0000001, 0, container::kNoneId, {}, kHelper, 0}};
  main.body.code = {NestedScope(inner), Instr(INSTR_RETURN, 0, 0, 0, 0, 9)};
  object.functions = {helper, main};
  return object;
}

std::string BuildImage(const TestObject& object) {
  const auto files = SourceFiles(object);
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
  out.U16(static_cast<uint16_t>(files.size()));
  for (const auto& file : files) {
    out.U32(file.first);
    out.Text(file.second);
  }
  out.Tag(container::kTagEnd);
  out.U8(object.pointer_size);
  out.U8(object.index_size);
  out.Tag(container::kTagRomSection);
  out.U16(static_cast<uint16_t>(object.rom_objects.size()));
  for (const auto& rom : object.rom_objects) {
    out.U32(rom.first);
    out.U16(static_cast<uint16_t>(rom.second.size()));
    out.Bytes(rom.second.data(), rom.second.size());
  }
  out.Tag(container::kTagEnd);

  const uint32_t first_file = files.empty() ? container::kNoneId : files.front().first;
  // Global scope with the object's types and globals.
  out.Tag(container::kTagScopeStart);
  out.U32(0x50);
  WriteTypes(out, object.types, first_file);
  if (object.global_var_tag == container::kTagVarSection)
    WriteVars(out, object.globals, first_file);
  else
    WriteEmptyVars(out, object.global_var_tag);
  out.Tag(container::kTagCode);
  out.U16(0);
  out.Tag(container::kTagEnd);
  out.Tag(container::kTagEnd);

  uint32_t function_id = kFirstFunctionId;
  uint32_t param_id = kFirstParamId;
  for (const TestFunction& function : object.functions) {
    const uint32_t file_id = function.file_index < files.size() ? files[function.file_index].first : container::kNoneId;
    container::FunctionHead head;
    head.id = function.id != 0 ? function.id : function_id;
    ++function_id;
    head.name = function.name;
    head.flags = function.flags;
    head.file_id = file_id;
    head.line = 3;
    head.return_type = function.return_type;
    head.root_flag = function.root;
    head.fixed_address = function.fixed_address;
    container::WriteFunctionHead(out, head);
    std::vector<TestVar> params;
    uint8_t number = 0;
    for (const TestParam& param : function.params) {
      TestVar var;
      var.id = param_id++;
      var.name = param.name;
      var.type_id = param.type_id;
      var.function_id = head.id;
      var.parameter_number = number++;
      params.push_back(var);
    }
    WriteVars(out, params, file_id);
    TestScope body = function.body;
    body.id = head.id;
    if (body.code.empty() && !function.prototype) body.code.push_back(Instr(ardix::INSTR_NOP));
    if (function.prototype) body.code.clear();
    WriteScope(out, body, file_id);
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
