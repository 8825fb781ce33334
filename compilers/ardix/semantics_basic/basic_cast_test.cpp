// A cast in the BASIC build names its type with the BASIC type words: the
// shared cast translation resolves them as the declarations do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/compiler_settings.h"
#include "driver/build_variant.h"
#include "driver/diagnostics.h"
#include "driver/driver_environment.h"
#include "driver/model_binding.h"
#include "grammar_basic/basic_parse.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/expressions/trial_cache.h"
#include "semantics/translation_context.h"
#include "semantics/walk_translators.h"
#include "semantics_basic/basic_compile_pass.h"

namespace tarvix {
namespace ardix {
namespace {

class BasicCast : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings() = CompilerSettings();
    Settings().TargetName = "PIC18F452";
    BindModelToDriver();
    ResetDiagnosticStates();
    ErrorCount = 0;
    saved_variant_ = CurrentVariant();
    SetCurrentVariant(GetBuildVariant(FrontEnd::Basic, false));
    unit_ = std::make_unique<CompilationUnit>();
    UseBasicTranslation();
  }
  void TearDown() override {
    ClearTrialTranslations();
    unit_.reset();
    TranslationFlags() = FrontEndFlags();
    SetCurrentVariant(saved_variant_);
  }

  // The type nodes of `Dim x As <type>`, as a declaration's parse has them.
  std::vector<ParseNode> TypeNodes(const std::string& type) {
    std::string source = "dim x as " + type + "\n";
    SourcePosition start;
    start.file = "t.bas";
    UnitParse unit = ParseBasicUnit(source.data(), source.data() + source.size(), start);
    std::vector<ParseNode> nodes;
    if (!unit.hit || unit.nodes.empty()) return nodes;
    for (const ParseNode& child : unit.nodes.front().children) {
      if (child.id == kIdentifierNodeId) break;
      nodes.push_back(child);
    }
    return nodes;
  }

  // "(type) value" as the cast node and its operand.
  COperand* Cast(const std::string& type, int64_t value) {
    ParseNode cast;
    cast.id = 129;
    ParseNode open;
    open.text = "(";
    ParseNode close;
    close.text = ")";
    cast.children.push_back(open);
    for (const ParseNode& node : TypeNodes(type)) cast.children.push_back(node);
    cast.children.push_back(close);
    ParseNode constant;
    constant.id = kIntConstNodeId;
    constant.text = std::to_string(value);
    constant.value = value;
    range_ = {cast, constant};
    // The trial answers go by node; these nodes are new for every cast.
    ClearTrialTranslations();
    return TranslateCast(range_.begin(), range_.end(), nullptr, nullptr, false);
  }

  BuildVariant saved_variant_ = GetBuildVariant(FrontEnd::Basic, false);
  std::unique_ptr<CompilationUnit> unit_;
  std::vector<ParseNode> range_;
};

TEST_F(BasicCast, ConstantTakesTheBasicTypesWidthAndSign) {
  const struct {
    const char* type;
    int64_t value;
    int64_t cast;
    uint16_t bits;
  } cases[] = {
      {"word", 70000, 4464, 16},
      {"char", 200, -56, 8},
      {"byte", 300, 44, 8},
      {"long", 70000, 70000, 32},
  };
  for (const auto& c : cases) {
    std::unique_ptr<COperand> result(Cast(c.type, c.value));
    ASSERT_TRUE(result) << c.type;
    EXPECT_EQ(result->kind, uint32_t(kOperandConst)) << c.type;
    EXPECT_EQ(result->GetConstValue(), c.cast) << c.type;
    EXPECT_EQ(result->GetBitSize(), c.bits) << c.type;
  }
  EXPECT_EQ(ErrorCount, 0);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
