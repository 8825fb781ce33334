// A fresh unit for each test: object ids from 1, default settings, a global
// scope, and the messages collected instead of printed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

class RecordingReporter : public ModelReporter {
 public:
  void PrintError(const std::string& text) override { messages.push_back("error: " + text); }
  void PrintInternalError(const std::string& text) override {
    messages.push_back("internal error: " + text);
  }
  void ReportErrorAt(const std::string& file, int line, const std::string& text) override {
    messages.push_back(file + "(" + std::to_string(line) + "): error: " + text);
  }
  void ReportInternalErrorAt(const std::string& file, int line,
                             const std::string& text) override {
    messages.push_back(file + "(" + std::to_string(line) + "): internal error: " + text);
  }
  std::vector<std::string> messages;
};

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetModelSettings() = ModelSettings();
    SetModelReporter(&reporter);
    ResetObjectIdCounter();
    global = std::make_unique<CGlobalScope>(AllocObjectId());
  }
  void TearDown() override {
    global.reset();
    SetModelReporter(nullptr);
    SetTranslatorServices(nullptr);
  }

  CDataType* Type(const std::string& name) { return global->FindDataType(name, nullptr); }
  // A struct-like type declared in the global scope.
  CDataType* Compound(int complex_kind, const std::string& name) {
    CDataType* type = new CDataType(AllocObjectId(), complex_kind, global.get(), name);
    EXPECT_EQ(global->AddDataType(type), type);
    return type;
  }
  CVar* Member(CDataType* type, const std::string& name, const std::string& member_type,
               uint16_t pointer_level = 0, DimensionList dims = {}) {
    return Member(type, name, Type(member_type), pointer_level, dims);
  }
  CVar* Member(CDataType* type, const std::string& name, CDataType* member_type,
               uint16_t pointer_level = 0, DimensionList dims = {}) {
    return type->GetMemberContainer()->AddVar(name, member_type, pointer_level,
                                              dims.empty() ? nullptr : &dims, nullptr);
  }

  RecordingReporter reporter;
  std::unique_ptr<CGlobalScope> global;
};

}  // namespace ardix
}  // namespace tarvix
