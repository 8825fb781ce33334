// Runs one rule of a Halcyra grammar over a text for the tests: the value,
// the text left over and the messages reported.
#pragma once

#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>

#include "driver/driver_test_support.h"
#include "driver/print_manager.h"
#include "grammar/grammar_skipper.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace testing_support {

// The global scope of a unit with the built-in types, its file "t.c".
inline std::shared_ptr<CGlobal_Scope> TestGlobal() {
  auto global = make_global_scope(SourceRange());
  global->add_file_name("t.c");
  return global;
}

template <typename Value>
struct RuleRun {
  bool ok = false;
  Value value{};
  std::string rest;
  std::string err;
};

// `rule` is called with the inherited arguments already bound.
template <typename Value, typename Rule>
RuleRun<Value> RunRule(const Rule& rule, const std::string& text) {
  grammar_skipper skipper;
  RuleRun<Value> run;
  my_position_iterator first(text.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  run.ok = qi::phrase_parse(first, last, rule, skipper, qi::skip_flag::dont_postskip, run.value);
  flush_all_messages();
  run.err = ::testing::internal::GetCapturedStderr() + ::testing::internal::GetCapturedStdout();
  run.rest = std::string(first.position, last.position);
  return run;
}

}  // namespace testing_support
}  // namespace halcyra
}  // namespace tarvix
