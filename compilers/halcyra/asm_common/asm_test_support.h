// A small program for the inline assembler tests: a global scope with its
// file "t.c", a function "f" with variables, constants, functions and an
// enum, and the messages a piece of work reports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace asm_testing {

// Runs the work and returns what it printed, all of standard output before all of standard error,
// whatever the order of printing. Calls must not nest: googletest allows one open capture per
// stream.
inline std::string Messages(const std::function<void()>& work) {
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  work();
  // Flushed while the capture is open, so that messages held until now count as output of the
  // work.
  flush_thread_messages();
  return ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
}

// The iterator points into text without copying it, so the string must outlive every iterator made
// from it.
inline my_position_iterator TextStart(const std::string& text, uint32_t line = 1) {
  my_position_iterator first(text.data(), "t.c", nullptr);
  first.line = line;
  return first;
}

// Settings and messages live outside this object, so building a program resets them before it
// fills its scopes.
struct AsmProgram {
  AsmProgram() {
    reset_settings(Pic18Variant());
    reset_messages();
    global = make_global_scope(SourceRange());
    global->add_file_name("t.c");
    auto byte = global->find_type("unsigned char", false);
    auto integer = global->find_type("int", false);
    // LIMIT is an integer that operands can read; HALF is a float constant for them to refuse.
    global->add_constant(SourceRange(), "LIMIT", integer, const_value(int64_t{64}));
    global->add_constant(SourceRange(), "HALF", global->find_type("float", false),
                         const_value(0.5));
    function = std::make_shared<CFunction>(SourceRange(), "f", global, nullptr, false, false);
    global->add_function(function);
    // Only "buffer" is an int; the others are unsigned char.
    for (const char* name : {"total", "buffer", "count", "a", "b", "flags", "$ret"})
      Var(name, name == std::string("buffer") ? integer : byte);
    init = std::make_shared<CFunction>(SourceRange(), "init", global, nullptr, false, false);
    global->add_function(init);
    // Two overloads, told apart by their parameter type alone.
    for (const char* param : {"int", "char"}) {
      auto overload = std::make_shared<CFunction>(SourceRange(), "twice", global, nullptr, false,
                                                  false);
      overload->add_param(std::make_shared<CVar>(SourceRange(), nullptr, global->find_type(param, false)),
                          boost::none);
      global->add_function(overload);
    }
  }

  std::shared_ptr<CVar> Var(const char* name, const DatatypePtr& type) {
    return function->add_var(std::make_shared<CVar>(SourceRange(), name, type));
  }
  // The name must be one the function finds, as the result is dereferenced unchecked.
  uint32_t VarId(const char* name) const { return function->find_var(name, true)->get_id(); }

  std::shared_ptr<CGlobal_Scope> global;
  FunctionPtr function;
  FunctionPtr init;
  std::shared_ptr<IContext> context = std::make_shared<IContext>();
};

}  // namespace asm_testing
}  // namespace halcyra
}  // namespace tarvix
