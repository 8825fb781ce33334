// Small helpers of the symbol model's tests: places in a named file, the
// messages an action reports, functions with parameters.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/print_manager.h"
#include "symbols/function.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace test {

inline SourceRange At(const char* file, uint32_t line) {
  my_position_iterator place(nullptr, file, nullptr);
  place.line = line;
  return SourceRange{place, place};
}

inline std::string Messages(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  action();
  flush_thread_messages();
  return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
}

inline DatatypePtr Type(const std::shared_ptr<CScope>& scope, const char* name) {
  return scope->find_type(name, true);
}

// A function of the scope's types by name, with one unnamed parameter per
// type; not added anywhere.
inline FunctionPtr Function(const std::shared_ptr<CScope>& owner, const char* name,
                            const char* return_type, const std::vector<const char*>& params,
                            const SourceRange& at = SourceRange(), bool is_inline = false,
                            bool is_system = false) {
  auto function = std::make_shared<CFunction>(at, name, owner, Type(owner, return_type),
                                              is_inline, is_system);
  for (const char* param : params)
    function->add_param(std::make_shared<CVar>(at, nullptr, Type(owner, param)), boost::none);
  return function;
}

inline ParamList Arguments(const std::shared_ptr<CScope>& scope,
                           const std::vector<const char*>& types) {
  ParamList arguments;
  for (const char* type : types)
    arguments.push_back(std::make_shared<IParam>(SourceRange(), Type(scope, type), boost::none));
  return arguments;
}

}  // namespace test
}  // namespace halcyra
}  // namespace tarvix
