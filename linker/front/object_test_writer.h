// Builds small object images and containers for the reader tests, on the
// container's own record writers, with switches for the faults under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "container/container_format.h"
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

struct TestFunction {
  std::string name;
  std::vector<TestParam> params;
  uint8_t flags = 0;
  bool prototype = false;  // body without code of its own file
};

struct TestType {
  uint32_t id;
  std::string name;
  uint8_t kind = container::kKindSimple;
  uint16_t bits = 8;
  uint8_t is_signed = 0;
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
  uint8_t pointer_size = 2;
  uint8_t index_size = 1;
  uint8_t global_var_tag = container::kTagVarSection;
  std::vector<TestType> types;
  std::vector<TestFunction> functions;
  std::vector<std::pair<uint32_t, std::vector<uint32_t>>> user_data;
};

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
