// Statements translated in-process with the fake generator: the label and
// jump layout of loops, if, ?: and switch, return and the jumps out of
// open statements, and their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "semantics/case_values.h"
#include "semantics/translation_test_support.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Codes;
using testing_support::FakeGenerator;
using testing_support::kMarkerCode;
using testing_support::Translate;
using testing_support::TranslateOptions;

// A branch to a condition's first target, so that its label stays.
constexpr uint32_t kFalseBranch = 211;

// The fake, and a condition that is not folded jumps to its first target.
COperand* BranchingFake(COperation* operation, int32_t file_id, uint16_t line) {
  COperand* produced = FakeGenerator(operation, file_id, line);
  auto* two = dynamic_cast<C2OpOperation*>(operation);
  if (produced && two && two->result && two->result->kind == kResultCondition &&
      produced->kind != kOperandConst) {
    SInstr branch;
    branch.code = kFalseBranch;
    branch.operand = two->result->target1;
    produced->list1.push_back(branch);
  }
  return produced;
}

TranslateOptions Layout(int warning_level = 1) {
  TranslateOptions options;
  options.generator = BranchingFake;
  options.warning_level = warning_level;
  return options;
}

// The function's code without its frame, labels named in order of first
// mention: "op" an operation, "br L" the false branch, "L:" a label,
// "goto L", "{" and "}" scope markers; other records by number.
std::string Shape(const testing_support::Translation& t, const char* name = "f") {
  CFunction* f = t.Function(name);
  if (!f) return "<no function>";
  std::map<uint32_t, int> names;
  auto label = [&](uint32_t id) {
    auto it = names.find(id);
    if (it == names.end()) it = names.emplace(id, int(names.size()) + 1).first;
    return "L" + std::to_string(it->second);
  };
  // The frame: 280 ... 200 281.
  const InstrList& code = f->code;
  if (code.size() < 3) return "<short>";
  uint32_t exit_label = f->exit_label_id;
  std::string shape;
  for (size_t i = 1; i + 2 < code.size(); ++i) {
    const SInstr& r = code[i];
    std::string piece;
    if (r.code == INSTR_LABEL && r.operand == exit_label) piece = "exit:";
    else if (r.code == INSTR_GOTO && r.operand == exit_label) piece = "goto exit";
    else if (r.code == INSTR_LABEL) piece = label(r.operand) + ":";
    else if (r.code == INSTR_GOTO) piece = "goto " + label(r.operand);
    else if (r.code == kFalseBranch) piece = "br " + label(r.operand);
    else if (r.code == kMarkerCode) piece = "op";
    else if (r.code == INSTR_SCOPE_OPEN) piece = "{";
    else if (r.code == INSTR_SCOPE_CLOSE) piece = "}";
    else piece = std::to_string(r.code);
    shape += (shape.empty() ? "" : " ") + piece;
  }
  return shape;
}

TEST(Scratch, Print) {
  for (const char* text : {
    "int x; void f(void) { while (x < 5) { x = 1; } }",
    "int x; void f(void) { do x = 2; while (x < 9); }",
    "int x; void f(void) { for (x = 0; x < 3; x = x + 1) x = 2; }",
    "int x; void f(void) { if (x < 1) x = 1; else x = 2; }",
    "int x; void f(void) { x = x < 1 ? 3 : 4; }",
    "int x; void f(void) { switch (x) { case 1: x = 2; break; case 2: x = 3; default: x = 4; } }",
    "int x; int f(void) { return x + 1; }",
    "int x; void f(void) { while (0) { x = 1; } }",
  }) {
    auto t = Translate(text, Layout(2));
        std::cout << text << "\n" << Shape(*t) << "\n" << t->messages << "\n";
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
