#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "exprion.h"
#include "platform/platform.h"

namespace tarvix {
namespace exprion {

// A debugger host for tests: answers all 13 host functions from a small
// symbol table, a table of structure members, a table of types and a
// memory image, and logs every call it receives, so that tests check both
// the values and the questions asked. Each instance registers itself under
// its own context value, which is what the evaluator hands back to every
// host function.
struct FakeHost {
  struct type_facts {
    uint16_t bits = 8;
    bool is_signed = false;
    bool is_basic = true;
    bool is_float = false;
    bool is_struct = false;
  };
  // A program symbol. By value, GetSymbolValue reads its bytes from the
  // memory image at its address (pointer width for a pointer, else the
  // type's width); by location it answers with the bit address.
  struct symbol_facts {
    int32_t type = 0;
    uint16_t pointer_level = 0;
    std::vector<uint16_t> dimensions;
    uint32_t bit_address = 0;
    bool by_location = false;
  };
  // Of more than 16 extents only the count reaches the evaluator: the host
  // writes no more than the evaluator's buffer holds.
  struct member_facts {
    int32_t type = 0;
    uint16_t pointer_level = 0;
    std::vector<uint16_t> dimensions;
    uint32_t bit_offset = 0;
  };

  FakeHost();
  ~FakeHost();
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  // A table with every entry set; tests blank entries of a copy.
  static EvaluatorCallbacks Table();

  void WriteText(uint32_t byte_address, const std::string& text);
  // `count` bytes of `number`, least significant first.
  void WriteNumber(uint32_t byte_address, unsigned long long number, int count);
  void WriteSingle(uint32_t byte_address, float number);

  // The calls logged since the last TakeCalls, which empties the log.
  std::vector<std::string> TakeCalls();

  int32_t context;
  std::map<int32_t, type_facts> types;  // an unknown handle makes the query fail
  std::map<uint32_t, uint8_t> memory;   // an unknown address makes the read fail
  std::map<std::string, symbol_facts> symbols;
  std::map<std::pair<int32_t, std::string>, member_facts> members;  // (structure type, name)
  uint16_t pointer_bits = 16;
  std::vector<std::string> calls;  // "GetSymbolValue x", "ReadMemoryByte 0x102", ...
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
