// Hand-built functions lowered by the back end at every optimisation level
// and run on the PIC18 in gpsim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/optimiser.h"
#include "codegen/walk.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/call_resolution.h"
#include "ir/gpsim_program.h"
#include "ir/id_fields.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"
#include "symbols/function.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

// Records that name no variable pass 0 as the mode, as Rec(7, 0, 0) does; fields not set here keep
// the defaults of SInstr.
SInstr Rec(uint32_t code, uint32_t id, uint8_t mode = kModeVariable, uint32_t extra = 0) {
  SInstr record;
  record.code = code;
  record.kind = mode;
  record.operand = id;
  record.extra = extra;
  return record;
}

// The operator functions a system header gives, as generated bodies.
struct SOperators {
  std::shared_ptr<CGlobal_Scope> global;
  // Keeps a share of each function Define made, so the functions last as long as this object.
  std::vector<std::shared_ptr<CFunction>> functions;

  // All parameters are char and are created before the body is asked for, so the body can name
  // them by id. The ids come in the order of params: with {"r", "a"}, ids[0] is r and ids[1] is a.
  std::shared_ptr<CFunction> Define(const char* name, const std::vector<const char*>& params,
                                    const std::function<InstrList(const std::vector<uint32_t>&)>& body) {
    auto function = std::make_shared<CFunction>(SourceRange(), name, global, nullptr, true, true);
    std::vector<uint32_t> ids;
    for (const char* param : params) {
      auto variable = std::make_shared<CVar>(SourceRange(), param, global->find_type("char", false));
      function->add_param(variable, boost::none);
      ids.push_back(variable->get_id());
    }
    OperandPtr code = MakeTypedCodeOperand(nullptr, 0, 1);
    code->set_code(body(ids));
    // A unit fills just the pointer that its kind names; the other three stay null.
    function->add_unit(SUnit{kOperandUnit, code, nullptr, nullptr, nullptr});
    functions.push_back(function);
    return function;
  }
};

// The order of the members matters: function is built from global, so global must be declared, and
// thus initialised, first.
struct Program {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  std::shared_ptr<CFunction> function =
      std::make_shared<CFunction>(SourceRange(), "main", global, nullptr, false, false);
  // Marks the variable as initialised at once, since the inputs get their values from the
  // simulator's start-up data and not from an assignment the compiler could see.
  std::shared_ptr<CVar> Var(const char* name) {
    auto variable = function->add_var(std::make_shared<CVar>(SourceRange(), name, global->find_type("char", false)));
    variable->set_initialised(true);
    return variable;
  }
};

// Copies the records, so the result is a snapshot: it has to be taken after the function was
// generated.
InstrList FlatCode(const std::shared_ptr<CScope>& scope) {
  InstrPtrList pointers;
  instr_ptr_list_maker::list_scope(pointers, scope);
  InstrList code;
  for (SInstr* record : pointers) code.push_back(*record);
  return code;
}

// if (c) x = ~y; else x = z; with c, y and z given.
TEST(CodegenGpsim, IfElseWithComplementAndAssignmentAtEveryLevel) {
  // Six runs: three levels, each with c = 0 and c = 1, so both branches are executed at each
  // level.
  for (int level : {0, 1, 2}) {
    for (uint8_t c_value : {0, 1}) {
      // Settings, messages and generators outlive an iteration, so each run starts by resetting
      // them. The level is set after the reset, which would otherwise undo it.
      reset_settings(Pic18Variant());
      reset_messages();
      settings().optimisation_level = level;
      install_generators();
      Program p;
      SOperators operators{p.global, {}};
      // A skip followed by the pseudo-jump for "false": with c = 1 the jump is skipped and the
      // then part runs, with c = 0 it is taken to the false label.
      auto op_if = operators.Define("operatorif", {"a"}, [](const std::vector<uint32_t>& a) {
        return InstrList{Rec(119, a[0], kModeVariable, 0), Rec(7, 0, 0)};
      });
      // The result is the first parameter. The value is copied from a to r, and the last record
      // names r alone, so the operand keeps its value.
      auto op_not = operators.Define("operator~", {"r", "a"}, [](const std::vector<uint32_t>& a) {
        return InstrList{Rec(96, a[1]), Rec(102, a[0]), Rec(101, a[0])};
      });
      auto op_assign = operators.Define("operator=", {"to", "from"}, [](const std::vector<uint32_t>& a) {
        return InstrList{Rec(96, a[1]), Rec(102, a[0])};
      });
      // Chooses by name alone and holds references to this iteration's locals, so it must be
      // removed before they go out of scope. The last return spells out its type because the
      // lambda's returns must all agree.
      SetCallResolver([&](const std::shared_ptr<CScope>&, const std::string& name,
                          const std::vector<std::shared_ptr<IParam>>&,
                          const boost::optional<std::vector<TemplateArgumentValue>>&, int) {
        if (name == "operatorif") return op_if;
        if (name == "operator~") return op_not;
        if (name == "operator=") return op_assign;
        return std::shared_ptr<CFunction>();
      });
      auto c = p.Var("c"), x = p.Var("x"), y = p.Var("y"), z = p.Var("z");
      // Naming the function as parent does not place the block in its code; that happens with the
      // scope units added below.
      auto then = make_type<CScope>(SourceRange(), "then", p.function, kNoContainer);
      auto otherwise = make_type<CScope>(SourceRange(), "else", p.function, kNoContainer);
      auto on_false = p.function->add_label(std::make_shared<CLabel>());
      auto end = p.function->add_label(std::make_shared<CLabel>());
      auto labels = std::make_shared<CLabelGroup>();
      labels->SetFalse(on_false);
      labels->SetEnd(end);
      auto complement = std::make_shared<CBitwisenotOperation>(MakeVarOperand(y, false, 0, 2));
      then->add_unit(SUnit{kOperationUnit, nullptr,
                           std::make_shared<CAssignOperation>(MakeVarOperand(x, true, 0, 2),
                                                              MakeCodeOperand(complement, 0, 2)),
                           nullptr, nullptr});
      otherwise->add_unit(SUnit{kOperationUnit, nullptr,
                                std::make_shared<CAssignOperation>(MakeVarOperand(x, true, 0, 3),
                                                                   MakeVarOperand(z, false, 0, 3)),
                                nullptr, nullptr});
      auto add = [&](const OperationPtr& operation) {
        p.function->add_unit(SUnit{kOperationUnit, nullptr, operation, nullptr, nullptr});
      };
      // The units follow run order: test, then block, false label, else block, end label. The
      // conditional only jumps to the two labels, so both have to be placed here by hand.
      add(std::make_shared<CConditionalOperation>(MakeVarOperand(c, false, 0, 1), then, otherwise,
                                                  labels, false));
      p.function->add_unit(SUnit{kScopeUnit, nullptr, nullptr, then, nullptr});
      add(std::make_shared<CLabelOperation>(on_false, 0, 3));
      p.function->add_unit(SUnit{kScopeUnit, nullptr, nullptr, otherwise, nullptr});
      add(std::make_shared<CLabelOperation>(end, 0, 4));
      // Capturing starts before the lowering, and the queued messages are flushed before the text
      // is fetched, or a late message would escape the check.
      testing::internal::CaptureStdout();
      generate_function_unit(SGenerationState{std::make_shared<IContext>(), p.global}, p.function);
      flush_thread_messages();
      std::string text = testing::internal::GetCapturedStdout();
      SetCallResolver(nullptr);
      EXPECT_EQ(text, "") << level;

      SGpsimProgram program;
      program.code = FlatCode(p.function);
      // Temporaries live in the scopes that made them: every variable the
      // code names gets a byte.
      for (SInstr record : program.code)
        ForEachIdField(record, [&](const SIdField& field) {
          if (field.kind == EIdKind::kVariable) program.variables[*field.id] = {0};
        });
      // The given values come after the loop above, which sets each variable the code names to 0
      // and would wipe them out.
      program.variables[c->get_id()] = {c_value};
      program.variables[y->get_id()] = {0x35};
      program.variables[z->get_id()] = {0x7E};
      // Level and c are part of the name, "21" at the end for level 2 with c = 1, so no two runs
      // share a folder.
      const std::string folder = oracle::FreshFolder(
          TARVIX_TEST_TMP, "halcyra-codegen-gpsim-" + std::to_string(level) + std::to_string(c_value));
      SGpsimRun run = RunInGpsim(folder, program);
      ASSERT_TRUE(run.ok) << run.error << "\n" << run.source;
      // 0xCA is the complement of 0x35 (0011 0101 becomes 1100 1010); 0x7E is z, copied by the
      // else part.
      EXPECT_EQ(run.variables[x->get_id()][0], c_value ? 0xCA : 0x7E)
          << "level " << level << "\n" << run.source;
      // The complement must have worked on a copy: y is unchanged whichever branch ran.
      EXPECT_EQ(run.variables[y->get_id()][0], 0x35);
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
