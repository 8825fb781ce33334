/*
 * Runs two tables of operator texts and operand pairs through pair_rules, one for the
 * simplification and one for the check. Fixture builds the variables and integer constants in a
 * fresh global scope, and Classify reduces a simplification's answer to a Result that a table row
 * can name. The check test also captures the printed messages, because a refusal has to come with
 * its error text and an accepted pair has to stay silent.
 */
#include "ir/operand_pairs.h"

#include <gtest/gtest.h>

#include <boost/variant/get.hpp>

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

struct Fixture {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  uint32_t file = 0;
  Fixture() {
    global->add_file_name("p.c");
    file = global->find_file_id("p.c");
  }
  OperandPtr Var(const char* name, const DatatypePtr& type) {
    auto variable = global->add_var(std::make_shared<CVar>(SourceRange(), name, type));
    return MakeVarOperand(variable, false, file, 4);
  }
  OperandPtr Int(int64_t value) { return MakeIntOperand(value, global, file, 5); }
  DatatypePtr Pointer(const char* name) {
    return global->create_pointer_type(global->find_type(name, false), false, true);
  }
};

// What a simplification answered.
enum Result { kNone, kLeft, kRight, kZero, kFalse, kTrue };

// Identity is compared before the value. For 0 * x the table expects kZero and not kLeft, so the
// simplification has to answer with a constant operand of its own; handing back the 0 it was given
// would count as kLeft.
Result Classify(const OperandPtr& result, const OperandPtr& left, const OperandPtr& right) {
  if (!result) return kNone;
  if (result == left) return kLeft;
  if (result == right) return kRight;
  bool is_constant = false;
  const_value value = result->get_const_value(&is_constant);
  EXPECT_TRUE(is_constant);
  const int64_t* integer = boost::get<int64_t>(&value);
  if (!integer) return kNone;
  std::string type = result->get_type() ? result->get_type()->get_name() : "";
  // The integer 0 and false both hold the value 0, and only the type name tells kZero from kFalse.
  if (type == "bool") return *integer ? kTrue : kFalse;
  EXPECT_EQ(*integer, 0);
  return kZero;
}

// The order of operands matters: x - 0 is x, but 0 - x is left alone. x && 2 is left alone too,
// since its value still depends on x, while x || 7 is true whatever x holds. The constant 0.0 is
// not taken for the integer 0 under +.
TEST(OperandPairs, SimplificationsTakeIdentityAndAbsorbingIntegerConstants) {
  Fixture f;
  OperandPtr x = f.Var("x", f.global->find_type("int", false));
  struct Case {
    const char* op;
    OperandPtr left;
    OperandPtr right;
    Result result;
  } cases[] = {
      {"+", x, f.Int(0), kLeft},      {"+", f.Int(0), x, kRight},
      {"+", x, MakeFloatOperand(0.0, f.global, f.file, 5), kNone},
      {"-", x, f.Int(0), kLeft},      {"-", f.Int(0), x, kNone},
      {"*", x, f.Int(1), kLeft},      {"*", f.Int(1), x, kRight},
      {"*", x, f.Int(0), kZero},      {"*", f.Int(0), x, kZero},
      {"/", x, f.Int(1), kLeft},      {"/", f.Int(0), x, kZero},
      {"%", x, f.Int(1), kNone},      {"&&", x, f.Int(0), kFalse},
      {"&&", f.Int(0), x, kFalse},    {"&&", x, f.Int(2), kNone},
      {"||", f.Int(1), x, kTrue},     {"||", x, f.Int(7), kTrue},
      {"||", x, f.Int(0), kNone},     {"+=", x, f.Int(0), kLeft},
      {"-=", x, f.Int(0), kLeft},     {"*=", x, f.Int(1), kLeft},
      {"*=", x, f.Int(0), kZero},     {"/=", x, f.Int(1), kLeft},
      {"/=", x, f.Int(0), kNone},     {"<<", x, f.Int(0), kNone},
  };
  // The operands handed to the simplification are the same objects Classify compares with, because
  // kLeft and kRight are decided by pointer.
  for (const Case& c : cases) {
    OperandPtr result = pair_rules(c.op).simplify(f.global, c.left, c.right);
    EXPECT_EQ(Classify(result, c.left, c.right), c.result) << c.op;
  }
}

// The difference p - q is accepted for two int pointers and refused when one points to char. A
// variable divisor such as y passes, as its value is not a constant.
TEST(OperandPairs, ChecksRefusePointerPairsAndConstantZeroDivisors) {
  Fixture f;
  DatatypePtr int_type = f.global->find_type("int", false);
  OperandPtr x = f.Var("x", int_type);
  OperandPtr y = f.Var("y", int_type);
  OperandPtr p = f.Var("p", f.Pointer("int"));
  OperandPtr q = f.Var("q", f.Pointer("int"));
  OperandPtr c = f.Var("c", f.Pointer("char"));
  struct Case {
    const char* op;
    OperandPtr left;
    OperandPtr right;
    const char* message;  // null: accepted
  } cases[] = {
      {"/", x, f.Int(0), "division by zero"},
      {"%", x, f.Int(0), "division by zero"},
      {"/", x, MakeFloatOperand(0.0, f.global, f.file, 5), "division by zero"},
      {"/", x, MakeFloatOperand(-0.0, f.global, f.file, 5), "division by zero"},
      {"/", x, y, nullptr},
      {"+", p, f.Int(1), nullptr},
      {"*", p, f.Int(2), nullptr},
      {"+", p, q, "invalid pointer operation"},
      {"*", p, q, "invalid pointer operation"},
      {"/", p, q, "invalid pointer operation"},
      {"%", p, q, "invalid pointer operation"},
      {"-", p, q, nullptr},  // the element difference
      {"-", p, c, "invalid pointer operation"},
      {"==", p, q, nullptr},
  };
  for (const Case& c : cases) {
    // Each row starts with the messages reset and a new capture, so text from an earlier row
    // cannot satisfy or spoil this one.
    reset_messages();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool accepted = pair_rules(c.op).check(f.global, c.left, c.right);
    // The flush has to come before the captured text is taken, so that messages still held for
    // this thread are counted for this row.
    flush_thread_messages();
    std::string text =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(accepted, c.message == nullptr) << c.op;
    if (c.message) {
      EXPECT_NE(text.find(std::string("p.c(4):  error: ") + c.message), std::string::npos)
          << c.op << ": " << text;
    } else {
      EXPECT_EQ(text, "") << c.op;
    }
  }
  // Compound assignments run no check: x /= 0 is left to the code.
  EXPECT_EQ(pair_rules("/=").check, nullptr);
  reset_messages();
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
