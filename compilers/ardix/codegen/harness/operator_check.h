// The operator check: generates an operator for one shape of operands and
// result through its most-derived class, lowers the code and runs it on the
// host flag model against the PIC-width reference; and batches many such
// runs into one gpsim program, which judges the model.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "codegen/harness/pic18_flag_model.h"
#include "codegen/harness/pic18_lowering.h"
#include "codegen/harness/pic_reference.h"

namespace tarvix {
namespace ardix {

class CScope;
struct InstrTemplate;

enum class CheckKind : uint8_t {
  kVariable,
  kConstant,          // typed by its value's row type
  kNarrowedConstant,  // stored wider than its type
  kCode,              // the value of an inner operation
  kBit,               // a bit variable (width 1)
  kStacked,           // a value where FSR0 points
};

struct CheckOperandShape {
  CheckKind kind;
  int bits;
  bool is_signed;
};

struct CheckRow {
  CheckOp op;
  CheckOperandShape left;
  CheckOperandShape right;  // not read for '~'
  CheckForm form;
  int result_bits = 0;
  bool result_signed = false;
  bool destination_mark = true;  // '=' and '&=': the destination carries it
  bool volatile_destination = false;
  // Straight to the selector instead of the most-derived class.
  bool at_selector = false;
  std::string Name() const;
};

// '~', '!', unary '-' and '--' read `left` alone.
bool IsOneOperand(CheckOp op);
// '*=', '/=' and '%='.
bool IsArithmeticAssignment(CheckOp op);

// The code of one row for given constant values, lowered.
struct CheckCase {
  bool generated = false;  // generate gave code or a constant
  bool folded = false;     // a constant operand
  int64_t folded_value = 0;
  bool decided = false;    // a condition decided at compile time
  bool decided_true = false;
  InstrList records;
  DataLayout layout;
  std::vector<PicInstr> code;
  std::string error;       // lowering
  uint32_t left_id = 0, right_id = 0;  // input variables (0: constant)
  uint32_t result_id = 0;  // value result or condition marker
  std::vector<const InstrTemplate*> templates;  // expansions of selectors
};

// Generates `row` with `left`/`right` as the constants' values (ignored for
// variables and code operands). Variables live in a scope of their own under
// the current one, removed when the case is lowered.
CheckCase GenerateCase(const CheckRow& row, int64_t left, int64_t right);

// One run of a case on given inputs with garbage everywhere else.
struct CheckRun {
  uint8_t w = 0, status = 0;
  std::map<uint32_t, uint64_t> values;  // variable id -> value after the run
  std::map<uint32_t, uint64_t> inputs;  // variable id -> value before
};
bool RunCaseOnHost(const CheckCase& c, int64_t left, int64_t right, std::mt19937* garbage,
                   CheckRun* run, std::string* error, FlagCore core = FlagCore::kPic18);

// Compares a run (or a folded or decided case) with the reference; empty
// when it agrees, else what differs.
std::string JudgeCase(const CheckRow& row, const CheckCase& c, int64_t left, int64_t right,
                      const CheckRun* run);

// The values a side takes: the fixed list cut to the width, then `random`
// seeded ones; for two 8-bit variables every value.
std::vector<int64_t> CheckValues(const CheckOperandShape& shape, int random, std::mt19937* rng);

// The cases of one gpsim program: each runs after its presets and leaves W,
// STATUS and its variables' bytes in a snapshot above the access RAM.
class GpsimBatch {
 public:
  // False when the snapshot area is full.
  bool Add(const CheckCase& c, int64_t left, int64_t right, std::mt19937* garbage);
  size_t Size() const { return entries_.size(); }
  // Runs the program on the host model and in gpsim; empty when every
  // snapshot byte agrees, else the differences.
  std::string Compare(const std::string& folder) const;

 private:
  struct Entry {
    std::string name;
    std::vector<PicInstr> code;  // presets, the case, the snapshot
  };
  std::string Program() const;
  std::vector<Entry> entries_;
  uint32_t next_snapshot_ = 0x100;
  std::vector<uint32_t> snapshot_;  // every snapshot address
  // STATUS snapshots of cases with incf, addwf or addwfc: gpsim 0.31 sets
  // OV where no two's complement overflow happened (0xFF + 1 wrapping to 0;
  // 0 + 0xC3 in addwf).
  std::set<uint32_t> ov_quirk_;
  uint32_t label_base_ = 0;
};

}  // namespace ardix
}  // namespace tarvix
