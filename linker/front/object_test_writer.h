// Builds small object images and containers for the reader tests, on the
// container's own record writers, with switches for the faults under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "compilers/ardix/model/instruction.h"
#include "container/container_format.h"
#include "container/object_records.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/front/object_reader.h"
#include "linker/front/object_symbols.h"

namespace tarvix {
namespace linker {

struct TestParam {
  std::string name;
  uint32_t type_id;  // a local type id of the object, or a built-in id
};

// A variable record: a global, a local, a struct or function-pointer member,
// or an argument placeholder (function_id names the called function).
struct TestVar {
  uint32_t id = 0;  // object-local
  std::string name;
  uint32_t type_id = 0xF0000001;  // unsigned char
  uint8_t flags = 0;              // container::VarFlags
  uint32_t place = container::kNoneId;  // fixed address (bit variables: byte * 8 + bit)
  std::vector<uint16_t> dimensions;
  uint32_t function_id = container::kNoneId;
  uint8_t parameter_number = 0;
  uint8_t pointer_level = 0;
  uint16_t bit_offset = 0;
};

struct TestScope;

// One element of a code section: an instruction record (by the codes of
// ardix::EInstruction) or a nested scope.
struct TestElement {
  container::OpcodeRecord record;
  std::shared_ptr<TestScope> scope;
};

struct TestScope {
  uint32_t id = 0;  // object-local; a function's body takes the function's id
  std::vector<TestVar> vars;
  std::vector<TestElement> code;
};

// An instruction record; a source file of -1 takes the function's file.
TestElement Instr(uint32_t code, uint8_t mode = 0, uint32_t operand = 0, uint16_t byte_index = 0,
                  uint32_t extra = 0, uint16_t line = 4);
// Operand modes of the records.
constexpr uint8_t kModeNumber = 1;
constexpr uint8_t kModeVar = 2;
TestElement NestedScope(TestScope scope);

struct TestFunction {
  std::string name;
  std::vector<TestParam> params;
  uint8_t flags = 0;
  bool prototype = false;  // body without code of its own file
  uint32_t id = 0;         // object-local; 0 numbers the functions from 0x100
  uint32_t return_type = 0xF0000000;
  uint8_t root = container::kNotRoot;
  uint32_t fixed_address = container::kNoneId;
  size_t file_index = 0;  // into the object's source files
  TestScope body;         // locals and code; without code the body is one NOP
};

struct TestType {
  uint32_t id;
  std::string name;
  uint8_t kind = container::kKindSimple;
  uint16_t bits = 8;
  uint8_t is_signed = 0;
  std::vector<TestVar> members;  // struct, union, class; function pointer: return type, parameters
  uint8_t pointer_level = 0;
  uint32_t alias_target = container::kNoAliasTarget;
};

struct TestObject {
  uint8_t compiler_id = container::kCompilerArdixPlusPlus;
  uint16_t image_version = container::kFormatVersion;
  bool has_core = true;
  uint8_t core = container::kCorePic18;
  uint32_t clock = 0;
  std::string before_file_section;  // bytes put right before the FILE_SECTION
  std::vector<uint32_t> file_ids = {1};
  std::string file_name = "main.c";
  // Several source files (id, name); when given, file_ids and file_name are
  // not used.
  std::vector<std::pair<uint32_t, std::string>> files;
  uint8_t pointer_size = 2;
  uint8_t index_size = 1;
  uint8_t global_var_tag = container::kTagVarSection;
  std::vector<TestType> types;
  std::vector<TestVar> globals;
  std::vector<TestFunction> functions;
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> user_data;
  std::vector<std::pair<uint32_t, std::string>> rom_objects;  // id, bytes
};

// Records of the built-in types void, unsigned char and unsigned int, as the
// compilers write them (the reader gives them their fixed ids).
std::vector<TestType> BuiltInTestTypes();

// A program for the core byte: main with a local in a nested scope, a loop
// (label, decrement-and-skip, goto) and a call of helper(unsigned char)
// through its argument placeholder; helper returns through "$ret"; a global
// at a fixed address and a free one.
TestObject CallsLabelsScopesObject(uint8_t core);

// The deciphered image.
std::string BuildImage(const TestObject& object);
// The envelope around the image, with the linker's default key.
std::string BuildContainer(const TestObject& object);
// The default cipher key.
std::string TestKey();

// A fresh link state with a program and a reader per test.
class ObjectReadingTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(kPic18); }
  void TearDown() override {
    for (CObjFunction* function : program_->functions) delete function;
    program_->functions.clear();
    reader_.reset();
    program_.reset();
    CurrentProgram() = nullptr;
  }
  void Start(int family) {
    if (program_) TearDown();
    ResetLinkState(family);
    InstallObjectSymbols();
    ResetObjectSymbols();
    FunctionTable() = CObjFunctionTable();
    Settings().pointer_size = 2;
    Settings().array_index_size = 1;
    program_.reset(new CObjProgram);
    CurrentProgram() = program_.get();
    reader_.reset(new CObjReader(*program_, TestKey()));
  }
  // Reads the bytes as a file; stderr is kept in errors_.
  bool Read(const std::string& file, bool library = false) {
    testing::internal::CaptureStderr();
    bool ok = false;
    try {
      ok = reader_->ReadObjectContainer(file, MakeFilePath(library ? "x.lib" : "x.obj"), library);
    } catch (...) {
      errors_ = testing::internal::GetCapturedStderr();
      throw;
    }
    errors_ = testing::internal::GetCapturedStderr();
    return ok;
  }
  std::string ReadFailure(const std::string& file, bool library = false) {
    try {
      Read(file, library);
    } catch (const CLinkerException& e) {
      return e.Text();
    }
    return "no exception";
  }
  CObjFunction* Function(const std::string& name) {
    for (CObjFunction* f : program_->functions)
      if (f->name == name) return f;
    return nullptr;
  }

  std::unique_ptr<CObjProgram> program_;
  std::unique_ptr<CObjReader> reader_;
  std::string errors_;
};

}  // namespace linker
}  // namespace tarvix
