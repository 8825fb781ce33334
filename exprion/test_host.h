#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "exprion.h"
#include "platform/platform.h"

namespace tarvix {
namespace exprion {

// A debugger host for tests: answers the host table from plain maps. Each
// instance registers itself under its own context value, which is what the
// evaluator hands back to every host function.
struct FakeHost {
  struct type_facts {
    uint16_t bits = 8;
    bool is_signed = false;
    bool is_basic = true;
    bool is_float = false;
    bool is_struct = false;
  };

  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // A table with every entry set; tests blank entries of a copy.
  static EvaluatorCallbacks Table();

  void WriteText(uint32_t byte_address, const std::string& text);

  int32_t context;
  std::map<int32_t, type_facts> types;  // an unknown handle makes the query fail
  std::map<uint32_t, uint8_t> memory;   // an unknown address makes the read fail
  uint16_t pointer_bits = 16;
};

// The evaluator as a host sees it: the shared library from the build's
// bin folder, opened with dlopen.
class TestHost {
 public:
  TestHost();
  bool Loaded() const { return init_ != nullptr && evaluate_ != nullptr; }
  const std::string& LoadError() const { return load_error_; }

  int Init(int context, const EvaluatorCallbacks* table) { return init_(context, table); }
  // Init with the fake host's full table.
  int InitFake() {
    EvaluatorCallbacks table = FakeHost::Table();
    return init_(host.context, &table);
  }

  struct outcome {
    int returned;
    std::string output;  // "<untouched>" when the buffer was not written
    std::string error;   // "<untouched>" when the error text was not written
  };
  outcome Evaluate(const std::string& expression, int format = 0, int output_size = 146);

  FakeHost host;

 private:
  platform::SharedLibrary library_;
  ExprionInitFn init_ = nullptr;
  ExprionEvaluateFn evaluate_ = nullptr;
  std::string load_error_;
};

}  // namespace exprion
}  // namespace tarvix
