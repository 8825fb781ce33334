// The operator check: every shape of operands and result of the first
// operators, generated as the translation makes them, run on the host flag
// model against the PIC-width reference; a sample of every template runs
// in gpsim too, which judges the model.
#include "codegen/harness/operator_check.h"

#include <cstring>
#include <functional>
#include <set>

#include "codegen/harness/arithmetic_routines.h"
#include "codegen/harness/fourteen_bit_batch.h"
#include "codegen/harness/codegen_test_support.h"
#include "codegen/instr_template.h"
#include "codegen/selectors/selection_template_counts.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

const CheckKind kAllKinds[] = {CheckKind::kVariable, CheckKind::kConstant,
                               CheckKind::kNarrowedConstant, CheckKind::kCode, CheckKind::kBit};
const int kWidths[] = {8, 16, 24, 32};

bool IsConstant(CheckKind k) {
  return k == CheckKind::kConstant || k == CheckKind::kNarrowedConstant;
}

// Whether the row gets code (or a folded constant) from its selector.
// With a bit operand: what the Bit links take.
bool ServedWithBits(const CheckRow& row) {
  bool lb = row.left.kind == CheckKind::kBit, rb = row.right.kind == CheckKind::kBit;
  if (row.form == CheckForm::kNone)
    return row.op == CheckOp::kAssign || row.op == CheckOp::kAndassign ||
           row.op == CheckOp::kMinusminus || row.op == CheckOp::kOrassign ||
           row.op == CheckOp::kXorassign || row.op == CheckOp::kPlusassign ||
           row.op == CheckOp::kMinusassign;
  if (row.form == CheckForm::kValue && row.result_bits != 8 && row.result_bits != 16 &&
      row.result_bits != 32)
    return false;
  switch (row.op) {
    case CheckOp::kLor:
    case CheckOp::kLxor:  // two bits through the '|' or '^' Bit link
      return true;
    case CheckOp::kComp:
    case CheckOp::kLnot:
      return true;
    case CheckOp::kNeg:  // an error: no bit is negated
      return false;
    case CheckOp::kMinus:  // two bits, or a bit through a byte temporary
      return true;
    case CheckOp::kLess:
    case CheckOp::kLessequ: {
      if (lb && rb) return true;
      // '<' and '<=' take a lone bit to the selector, which serves it only
      // widened to 32 bits.
      bool wide = (row.form == CheckForm::kValue && row.result_bits == 32) ||
                  (!lb && row.left.bits == 32) || (!rb && row.right.bits == 32);
      return wide;
    }
    default:
      return true;
  }
}

bool IsArithmetic(CheckOp op) {
  return op == CheckOp::kMul || op == CheckOp::kDiv || op == CheckOp::kRem ||
         IsArithmeticAssignment(op);
}

// '*', '/', '%' and their assignments take no bit operand and divide by no
// constant 0; the others need a result.
bool ArithmeticServed(const CheckRow& row, int64_t left) {
  if (row.left.kind == CheckKind::kBit || row.right.kind == CheckKind::kBit) return false;
  if (row.form == CheckForm::kNone && !IsArithmeticAssignment(row.op)) return false;
  // A stacked destination is stored back by '=', whose widening to a
  // 32-bit value writes back only into a variable.
  if (row.right.kind == CheckKind::kStacked && row.right.bits != 32 &&
      row.form == CheckForm::kValue && row.result_bits == 32)
    return false;
  bool multiplies = row.op == CheckOp::kMul || row.op == CheckOp::kMulassign;
  return multiplies || !IsConstant(row.left.kind) ||
         PicAtWidth(left, row.left.bits, row.left.is_signed) != 0;
}

bool Served(const CheckRow& row, int64_t left, int64_t right) {
  if (IsArithmetic(row.op)) return ArithmeticServed(row, left);
  bool one = IsOneOperand(row.op);
  // A bit against a negative constant: the Optim links of '<' and '<='
  // decide it by the bit's type.
  if ((row.op == CheckOp::kLess || row.op == CheckOp::kLessequ) &&
      ((row.left.kind == CheckKind::kBit && IsConstant(row.right.kind) &&
        PicAtWidth(right, row.right.bits, row.right.is_signed) < 0) ||
       (row.right.kind == CheckKind::kBit && IsConstant(row.left.kind) &&
        PicAtWidth(left, row.left.bits, row.left.is_signed) < 0)))
    return true;
  if (row.left.kind == CheckKind::kBit || (!one && row.right.kind == CheckKind::kBit))
    return ServedWithBits(row);
  if (row.op == CheckOp::kLxor) return row.form != CheckForm::kNone;
  if (row.op == CheckOp::kPlusplus)
    return !IsConstant(row.left.kind) &&
           (row.form != CheckForm::kValue ||
            (row.result_bits == row.left.bits && row.result_signed == row.left.is_signed)) &&
           (row.left.bits == 8 || row.left.bits == 16 || row.left.bits == 32);
  int lw = row.left.bits, rw = one ? 8 : row.right.bits;
  bool value = row.form == CheckForm::kValue;
  bool wide = lw == 32 || rw == 32 || (value && row.result_bits == 32);
  bool widths = wide || ((lw == 8 || lw == 16) && (rw == 8 || rw == 16));
  if (!widths) return false;
  if (value && row.result_bits != 8 && row.result_bits != 16 && row.result_bits != 32) return false;
  bool assigns = row.op == CheckOp::kAssign || row.op == CheckOp::kAndassign ||
                 row.op == CheckOp::kMinusassign || row.op == CheckOp::kPlusassign ||
                 row.op == CheckOp::kOrassign || row.op == CheckOp::kXorassign ||
                 row.op == CheckOp::kRshiftassign ||
                 row.op == CheckOp::kLshiftassign;
  // A destination the widening replaces must be a variable to be written
  // back (the constructors narrow a wider source to the destination).
  // ('&=' of a non-zero constant, '|=' and '^=' of any constant are their
  // Optim links', which widen nothing.)
  bool in_place = IsConstant(row.left.kind) &&
                  ((row.op == CheckOp::kAndassign &&
                    PicAtWidth(left, std::min(lw, rw), row.left.is_signed) != 0) ||
                   row.op == CheckOp::kOrassign || row.op == CheckOp::kXorassign);
  if (assigns && row.right.kind == CheckKind::kStacked && rw != 32 && value &&
      row.result_bits == 32 && !in_place)
    return false;
  if (row.op == CheckOp::kMinusminus)
    return (lw == 8 || lw == 16 || lw == 32) && row.form != CheckForm::kValue;
  if (row.form == CheckForm::kNone && !assigns) return false;
  // The Optim links of '~' and '!' fold a constant; unary '-' folds none.
  if (one && IsConstant(row.left.kind)) return row.op != CheckOp::kNeg;
  return true;
}

class OperatorCheck : public CodegenTest {
 protected:
  struct Sample {
    CheckRow row;
    int64_t left, right;
  };

  // Runs every row of `rows`; the first case of each template is kept for
  // the gpsim sample.
  void CheckRows(const std::vector<CheckRow>& rows, int random) {
    std::mt19937 rng(12345), garbage(777);
    size_t failures = 0, runs = 0;
    auto report = [&](const std::string& text) {
      if (text.empty()) return;
      if (++failures <= 30) ADD_FAILURE() << text;
    };
    for (const CheckRow& row : rows) {
      // Bit operands belong to the links; a selector alone is not asked.
      if (row.at_selector &&
          (row.left.kind == CheckKind::kBit || row.right.kind == CheckKind::kBit))
        continue;
      bool lconst = IsConstant(row.left.kind);
      bool one = IsOneOperand(row.op);
      bool rconst = !one && IsConstant(row.right.kind);
      std::vector<int64_t> lv = CheckValues(row.left, random, &rng);
      std::vector<int64_t> rv =
          one ? std::vector<int64_t>{0} : CheckValues(row.right, random, &rng);
      // Two 8-bit operands, variables or a variable and a constant, take
      // every pair of values.
      auto exhaustive = [](CheckKind k) {
        return k == CheckKind::kVariable || k == CheckKind::kConstant;
      };
      if (!one && row.left.bits == 8 && row.right.bits == 8 && !(lconst && rconst) &&
          exhaustive(row.left.kind) && exhaustive(row.right.kind) && !row.at_selector &&
          // the division routines run long loops
          !(IsArithmetic(row.op) && row.op != CheckOp::kMul && row.op != CheckOp::kMulassign) &&
          (row.form == CheckForm::kCondition || row.result_bits == 8)) {
        lv = CheckValues(row.left, -1, &rng);
        rv = CheckValues(row.right, -1, &rng);
      }
      auto judge = [&](const CheckCase& c, int64_t l, int64_t r) {
        bool served = Served(row, l, r);
        for (const InstrTemplate* t : c.templates)
          if (!samples_.count(t->name)) samples_.emplace(t->name, Sample{row, l, r});
        // Code that links build has no template name: its shape stands in.
        if (c.generated && !c.folded && !c.decided && c.templates.empty()) {
          std::string shape = "shape";
          for (const SInstr& rec : c.records) shape += " " + std::to_string(rec.code);
          if (!samples_.count(shape)) samples_.emplace(shape, Sample{row, l, r});
        }
        if (!served) {
          if (c.generated) report(row.Name() + ": code where the selection has none");
          return;
        }
        if (OutsideCore(row, c)) return;
        CheckRun run;
        std::string error;
        const CheckRun* ran = nullptr;
        if (c.generated && !c.folded && !c.decided) {
          if (!RunCaseOnHost(c, l, r, &garbage, &run, &error, core_)) {
            report(row.Name() + ": " + error);
            return;
          }
          ran = &run;
          ++runs;
        }
        report(JudgeCase(row, c, l, r, ran));
      };
      if (lconst || rconst) {
        for (int64_t l : lconst ? lv : std::vector<int64_t>{0}) {
          for (int64_t r : rconst ? rv : std::vector<int64_t>{0}) {
            CheckCase c = GenerateCase(row, l, r);
            for (int64_t l2 : lconst ? std::vector<int64_t>{l} : lv)
              for (int64_t r2 : rconst ? std::vector<int64_t>{r} : rv) judge(c, l2, r2);
          }
        }
      } else {
        CheckCase c = GenerateCase(row, 0, 0);
        if (!Served(row, 0, 0) || !c.generated || c.folded || c.decided) {
          judge(c, lv[0], rv[0]);
          continue;
        }
        for (int64_t l : lv)
          for (int64_t r : rv) judge(c, l, r);
      }
    }
    EXPECT_EQ(failures, 0u) << "failing cases in " << rows.size() << " rows, " << runs << " runs";
  }

  // Every template of `prefixes` was chosen at least once.
  void ExpectEveryTemplate(std::initializer_list<const char*> prefixes,
                           std::initializer_list<const char*> except = {}) {
    for (const SelectionTemplateCount& t : kSelectionTemplateCounts) {
      bool mine = false;
      for (const char* p : prefixes) mine |= std::strncmp(t.name, p, std::strlen(p)) == 0;
      for (const char* p : except) mine &= std::strncmp(t.name, p, std::strlen(p)) != 0;
      if (mine) EXPECT_TRUE(samples_.count(t.name)) << t.name << " never chosen";
    }
  }

  // One gpsim program per batch of the sampled cases.
  void RunGpsimSample(const std::string& name) {
    std::mt19937 garbage(4242);
    std::vector<GpsimBatch> batches(1);
    for (const auto& s : samples_) {
      CheckCase c = GenerateCase(s.second.row, s.second.left, s.second.right);
      if (!c.generated || c.folded || c.decided) continue;
      for (int64_t r : {s.second.right, int64_t(garbage())}) {
        int64_t right = IsConstant(s.second.row.right.kind) ? s.second.right : r;
        if (!batches.back().Add(c, s.second.left, right, &garbage)) {
          batches.emplace_back();
          ASSERT_TRUE(batches.back().Add(c, s.second.left, right, &garbage));
        }
      }
    }
    for (size_t i = 0; i < batches.size(); ++i) {
      std::string folder =
          oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-" + name + std::to_string(i));
      EXPECT_EQ(batches[i].Compare(folder), "") << "batch " << i;
    }
  }

  // Rows with a stacked operand on either side, every `step`th.
  std::vector<CheckRow> StackedRows(CheckOp op, std::vector<CheckKind> others, bool no_result,
                                    bool stacked_right, size_t step) {
    std::vector<CheckRow> all = Rows(op, {CheckKind::kStacked}, others, no_result);
    if (stacked_right) {
      std::vector<CheckRow> more = Rows(op, others, {CheckKind::kStacked}, no_result);
      all.insert(all.end(), more.begin(), more.end());
    }
    std::vector<CheckRow> sampled;
    for (size_t i = 0; i < all.size(); i += step) sampled.push_back(all[i]);
    return sampled;
  }

  std::vector<CheckRow> Rows(CheckOp op, std::vector<CheckKind> left_kinds,
                             std::vector<CheckKind> right_kinds, bool no_result) {
    std::vector<CheckRow> rows;
    std::vector<std::pair<CheckForm, int>> forms = {{CheckForm::kCondition, 0},
                                                    {CheckForm::kValue, 8},
                                                    {CheckForm::kValue, 16},
                                                    {CheckForm::kValue, 32}};
    if (no_result) forms.insert(forms.begin(), {CheckForm::kNone, 0});
    auto widths = [&](CheckKind k) {
      std::vector<int> w;
      if (k == CheckKind::kBit) return std::vector<int>{1};
      for (int bits : kWidths)
        if (Int(bits, false)) w.push_back(bits);  // the model may have no 24-bit type
      return w;
    };
    for (CheckKind lk : left_kinds)
      for (CheckKind rk : right_kinds)
        for (int lw : widths(lk))
          for (int rw : widths(rk))
            for (int signs = 0; signs < 4; ++signs)
              for (auto form : forms)
                for (int rs = 0; rs < (form.first == CheckForm::kValue ? 2 : 1); ++rs) {
                  if (((signs & 1) && lk == CheckKind::kBit) ||
                      ((signs & 2) && rk == CheckKind::kBit))
                    continue;
                  CheckRow row;
                  row.op = op;
                  row.left = {lk, lw, (signs & 1) != 0};
                  row.right = {rk, rw, (signs & 2) != 0};
                  row.form = form.first;
                  row.result_bits = form.second;
                  row.result_signed = rs != 0;
                  rows.push_back(row);
                }
    return rows;
  }

  // Rows whose constant count runs through `counts` (other sides take the
  // fixed values): every case must get code, except those of a 24-bit
  // shape the links hand on to a selector without 24-bit templates.
  void CheckLinkRows(const std::vector<CheckRow>& rows, const std::vector<int64_t>& counts) {
    std::mt19937 rng(99), garbage(98);
    size_t failures = 0, runs = 0;
    auto report = [&](const std::string& text) {
      if (text.empty()) return;
      if (++failures <= 30) ADD_FAILURE() << text;
    };
    for (const CheckRow& row : rows) {
      bool lconst = IsConstant(row.left.kind), rconst = IsConstant(row.right.kind);
      bool has24 = row.left.bits == 24 || row.right.bits == 24 || row.result_bits == 24;
      std::vector<int64_t> lv = lconst ? counts : CheckValues(row.left, 1, &rng);
      std::vector<int64_t> all_rv = CheckValues(row.right, 1, &rng);
      for (int64_t l : lconst ? lv : std::vector<int64_t>{0})
      for (int64_t rk : rconst ? all_rv : std::vector<int64_t>{0}) {
        std::vector<int64_t> rv = rconst ? std::vector<int64_t>{rk} : all_rv;
        CheckCase c = GenerateCase(row, l, rk);
        if (!c.generated) {
          if (!has24) report(row.Name() + " count " + std::to_string(l) + ": no code");
          continue;
        }
        std::string shape = "shape";
        for (const SInstr& rec : c.records) shape += " " + std::to_string(rec.code);
        if (c.templates.empty() && !c.folded && !c.decided && !samples_.count(shape))
          samples_.emplace(shape, Sample{row, l, rv.back()});
        for (const InstrTemplate* t : c.templates)
          if (!samples_.count(t->name)) samples_.emplace(t->name, Sample{row, l, rv.back()});
        for (int64_t l2 : lconst ? std::vector<int64_t>{l} : lv) {
          for (int64_t r : rv) {
            CheckRun run;
            std::string error;
            const CheckRun* ran = nullptr;
            if (!c.folded && !c.decided) {
              if (!RunCaseOnHost(c, l2, r, &garbage, &run, &error)) {
                report(row.Name() + ": " + error);
                continue;
              }
              ran = &run;
              ++runs;
            }
            report(JudgeCase(row, c, l2, r, ran));
          }
        }
      }
    }
    EXPECT_EQ(failures, 0u) << "failing cases in " << rows.size() << " rows, " << runs << " runs";
  }

  // Rows without 24-bit operands or results.
  std::vector<CheckRow> Without24(std::vector<CheckRow> rows) {
    std::vector<CheckRow> kept;
    for (const CheckRow& r : rows)
      if (r.left.bits != 24 && r.right.bits != 24) kept.push_back(r);
    return kept;
  }

  // The rows of the operators whose templates the two sets give.
  // '+' through its links, bits included, and at its selector.
  std::vector<CheckRow> PlusRows() {
    std::vector<CheckKind> kinds(std::begin(kAllKinds), std::end(kAllKinds));
    std::vector<CheckRow> rows = Rows(CheckOp::kPlus, kinds, kinds, false);
    for (size_t i = 0, n = rows.size(); i < n; ++i) {
      CheckRow r = rows[i];
      r.at_selector = true;
      rows.push_back(r);
    }
    return rows;
  }
  // '|' and '^' through their links, bits included; the constant shapes the
  // Optim links decide are met at the selectors too.
  std::vector<CheckRow> OrXorRows(CheckOp op) {
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
    std::vector<CheckRow> rows = Rows(op, all, all, false);
    for (size_t i = 0, n = rows.size(); i < n; ++i) {
      if (!IsConstant(rows[i].left.kind) && !IsConstant(rows[i].right.kind)) continue;
      CheckRow r = rows[i];
      r.at_selector = true;
      rows.push_back(r);
    }
    return rows;
  }
  // '>>' and '>>=' at the selector (left the count): the links only
  // forward, and every pair of 8-bit values through loops of up to 255
  // passes would take minutes.
  std::vector<CheckRow> ShiftRows(CheckOp op) {
    std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant,
                                    CheckKind::kNarrowedConstant, CheckKind::kCode};
    std::vector<CheckRow> rows =
        op == CheckOp::kRshift ? Rows(op, kinds, kinds, false)
                               : Rows(op, kinds, {CheckKind::kVariable}, true);
    for (CheckRow& r : rows) r.at_selector = true;
    return rows;
  }
  // '+=': bits through its Bit link; every other shape reaches the selector.
  std::vector<CheckRow> PlusassignRows() {
    std::vector<CheckKind> kinds(std::begin(kAllKinds), std::end(kAllKinds));
    std::vector<CheckRow> rows =
        Rows(CheckOp::kPlusassign, kinds, {CheckKind::kVariable, CheckKind::kBit}, true);
    // Destinations without the mark, sampled.
    for (size_t i = 0, n = rows.size(); i < n; i += 7) {
      CheckRow r = rows[i];
      r.destination_mark = false;
      rows.push_back(r);
    }
    return rows;
  }
  // '|=' and '^=' through their links, bit sources and destinations
  // included; a constant source is the Optim link's, so the constant-source
  // templates are met at the selector itself.
  std::vector<CheckRow> OrXorassignRows(CheckOp op) {
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
    std::vector<CheckRow> rows = Rows(op, all, {CheckKind::kVariable, CheckKind::kBit}, true);
    for (size_t i = 0, n = rows.size(); i < n; ++i) {
      if (!IsConstant(rows[i].left.kind)) continue;
      CheckRow r = rows[i];
      r.at_selector = true;
      rows.push_back(r);
    }
    return rows;
  }
  // '-' through its links, bits included.
  std::vector<CheckRow> MinusRows() {
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
    return Rows(CheckOp::kMinus, all, all, false);
  }
  // '-=': bit destinations included; volatile destinations sampled.
  std::vector<CheckRow> MinusassignRows() {
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
    std::vector<CheckRow> rows =
        Rows(CheckOp::kMinusassign, all, {CheckKind::kVariable, CheckKind::kBit}, true);
    for (size_t i = 0, n = rows.size(); i < n; i += 7) {
      CheckRow r = rows[i];
      r.volatile_destination = true;
      rows.push_back(r);
    }
    return rows;
  }
  // '--' without a result (the statement's own) and as a condition on the
  // new value; the value of the operand is the operand itself.
  std::vector<CheckRow> DecrementRows() {
    std::vector<CheckRow> rows;
    for (const CheckRow& row : Rows(CheckOp::kMinusminus, {CheckKind::kVariable, CheckKind::kBit},
                                    {CheckKind::kVariable}, true))
      if (row.form != CheckForm::kValue) rows.push_back(row);
    return rows;
  }
  // A comparing operator's rows through its links, then the shapes the
  // links hand the selector as they are (a lone constant on the side the
  // constructor puts it) met at the selector itself.
  std::vector<CheckRow> ComparisonRows(CheckOp op) {
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
    std::vector<CheckRow> rows = Rows(op, all, all, false);
    for (const CheckRow& row : Rows(op, all, all, false)) {
      bool left = IsConstant(row.left.kind), right = IsConstant(row.right.kind);
      bool selector = (op == CheckOp::kEqu && left && !right) ||
                      (op == CheckOp::kNequ && right && !left) ||
                      (op == CheckOp::kLor && left != right);
      if (!selector) continue;
      rows.push_back(row);
      rows.back().at_selector = true;
    }
    return rows;
  }

  std::vector<CheckRow> IncrementRows() {
    std::vector<CheckRow> rows;
    for (CheckKind k : {CheckKind::kVariable, CheckKind::kConstant})
      for (int bits : kWidths)
        for (bool is_signed : {false, true})
          for (CheckForm form : {CheckForm::kNone, CheckForm::kCondition, CheckForm::kValue}) {
            if (!Int(bits, false)) continue;
            CheckRow row;
            row.op = CheckOp::kPlusplus;
            row.left = {k, bits, is_signed};
            row.right = {CheckKind::kVariable, 8, false};
            row.form = form;
            // A value of the operand's own type: the new value.
            row.result_bits = bits;
            row.result_signed = is_signed;
            rows.push_back(row);
            if (form == CheckForm::kValue && bits != 32) {
              row.result_bits = 32;  // another type: no code
              rows.push_back(row);
            }
          }
    return rows;
  }

  // Every template that the tables of the active set name was chosen.
  void ExpectEveryTableTemplate(std::initializer_list<const char*> tables) {
    for (const char* name : tables) {
      const CaseTable* table = templates::FindCaseTable(name);
      ASSERT_NE(table, nullptr) << name;
      for (size_t i = 0; i < table->count; ++i)
        EXPECT_TRUE(samples_.count(table->rows[i].chosen->name))
            << table->rows[i].chosen->name << " never chosen";
    }
  }

  // The sampled cases on PIC16F1823 in gpsim against the 14-bit model.
  void RunFourteenBitSample(const std::string& name) {
    std::mt19937 garbage(4343);
    std::vector<FourteenBitBatch> batches(1);
    for (const auto& s : samples_) {
      CheckCase c = GenerateCase(s.second.row, s.second.left, s.second.right);
      if (!c.generated || c.folded || c.decided || OutsideCore(s.second.row, c)) continue;
      std::string error;
      if (!batches.back().Add(c, s.second.left, s.second.right, &garbage, &error)) {
        batches.emplace_back();
        ASSERT_TRUE(batches.back().Add(c, s.second.left, s.second.right, &garbage, &error))
            << error;
      }
      EXPECT_EQ(error, "") << s.first << ": " << s.second.row.Name();
    }
    for (size_t i = 0; i < batches.size(); ++i) {
      if (!batches[i].Size()) continue;
      std::string folder =
          oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck14-" + name + std::to_string(i));
      EXPECT_EQ(batches[i].Compare(folder), "") << "batch " << i;
    }
  }

  // Cases whose code the core under test does not take from these
  // operators' templates.
  virtual bool OutsideCore(const CheckRow&, const CheckCase&) const { return false; }

  FlagCore core_ = FlagCore::kPic18;
  std::map<std::string, Sample> samples_;
};


TEST(SelectionTemplates, EachTemplateHasItsRecordCount) {
  for (const SelectionTemplateCount& t : kSelectionTemplateCounts) {
    const InstrTemplate* found = templates::FindTemplate(t.name);
    ASSERT_NE(found, nullptr) << t.name;
    EXPECT_EQ(found->count, t.count) << t.name;
  }
}

TEST_F(OperatorCheck, And) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kAnd, all, all, false), 2);
  ExpectEveryTemplate({"And"}, {"Andassign"});
  RunGpsimSample("and");
}

TEST_F(OperatorCheck, Assign) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  std::vector<CheckRow> rows =
      Rows(CheckOp::kAssign, all, {CheckKind::kVariable, CheckKind::kBit}, true);
  // A constant into a variable as a condition is decided by the Optim link;
  // the selector's constant condition templates are met at the selector.
  for (size_t i = 0, n = rows.size(); i < n; ++i) {
    if (!IsConstant(rows[i].left.kind) || rows[i].form != CheckForm::kCondition) continue;
    CheckRow r = rows[i];
    r.at_selector = true;
    rows.push_back(r);
  }
  // Destinations without the mark and volatile ones, sampled.
  for (size_t i = 0; i < rows.size(); i += 7) {
    CheckRow r = rows[i];
    r.destination_mark = false;
    rows.push_back(r);
    r.volatile_destination = true;
    rows.push_back(r);
  }
  CheckRows(rows, 2);
  ExpectEveryTemplate({"Assign"});
  RunGpsimSample("assign");
}

TEST_F(OperatorCheck, Andassign) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  std::vector<CheckRow> rows =
      Rows(CheckOp::kAndassign, all, {CheckKind::kVariable, CheckKind::kBit}, true);
  // A constant source with a variable destination is the Optim link's; the
  // constant-source templates are met at the selector itself.
  for (size_t i = 0, n = rows.size(); i < n; ++i) {
    if (!IsConstant(rows[i].left.kind)) continue;
    CheckRow r = rows[i];
    r.at_selector = true;
    rows.push_back(r);
  }
  CheckRows(rows, 2);
  ExpectEveryTemplate({"Andassign"});
  RunGpsimSample("andassign");
}

TEST_F(OperatorCheck, Complement) {
  std::vector<CheckRow> rows =
      Rows(CheckOp::kComp, std::vector<CheckKind>(std::begin(kAllKinds), std::end(kAllKinds)),
           {CheckKind::kVariable}, false);
  CheckRows(rows, 4);
  ExpectEveryTemplate({"Comp"});
  RunGpsimSample("comp");
}

TEST_F(OperatorCheck, LogicalNot) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kLnot, all, {CheckKind::kVariable}, true), 4);
  ExpectEveryTemplate({"Lnot"});
  RunGpsimSample("lnot");
}

TEST_F(OperatorCheck, Negation) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kNeg, all, {CheckKind::kVariable}, true), 4);
  ExpectEveryTemplate({"Neg"});
  RunGpsimSample("neg");
}

TEST_F(OperatorCheck, Decrement) {
  CheckRows(DecrementRows(), 6);
  ExpectEveryTemplate({"Minusminus"});
  RunGpsimSample("minusminus");
}

TEST_F(OperatorCheck, LessThan) {
  // Without its links every shape reaches the selector, constants on
  // either side included.
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kLess, all, all, false), 2);
  ExpectEveryTemplate({"Less"}, {"Lessequ"});
  RunGpsimSample("less");
}

TEST_F(OperatorCheck, LessOrEqual) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kLessequ, all, all, false), 2);
  ExpectEveryTemplate({"Lessequ"});
  RunGpsimSample("lessequ");
}

TEST_F(OperatorCheck, Subtraction) {
  CheckRows(MinusRows(), 2);
  ExpectEveryTemplate({"Minus"}, {"Minusminus", "Minusassign"});
  RunGpsimSample("minus");
}

TEST_F(OperatorCheck, SubtractAssign) {
  CheckRows(MinusassignRows(), 2);
  ExpectEveryTemplate({"Minusassign"});
  RunGpsimSample("minusassign");
}

TEST_F(OperatorCheck, Equality) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kEqu, all, all, false), 2);
  // The constructor puts a constant on the right: the left-constant
  // templates are met at the selector itself.
  std::vector<CheckRow> at_selector;
  for (const CheckRow& row : Rows(CheckOp::kEqu, all, all, false)) {
    if (!IsConstant(row.left.kind) || IsConstant(row.right.kind)) continue;
    at_selector.push_back(row);
    at_selector.back().at_selector = true;
  }
  CheckRows(at_selector, 2);
  ExpectEveryTemplate({"Equ", "AlwaysTrue", "AlwaysFalse"});
  RunGpsimSample("equ");
}

TEST_F(OperatorCheck, LogicalAnd) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kLand, all, all, false), 2);
  ExpectEveryTemplate({"Land"});
  RunGpsimSample("land");
}

TEST_F(OperatorCheck, Inequality) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kNequ, all, all, false), 2);
  // The constructor puts a lone constant on the left of the expression
  // (the right slot), where the selector meets it; the links take many
  // such shapes first.
  std::vector<CheckRow> at_selector;
  for (const CheckRow& row : Rows(CheckOp::kNequ, all, all, false)) {
    if (IsConstant(row.left.kind) || !IsConstant(row.right.kind)) continue;
    at_selector.push_back(row);
    at_selector.back().at_selector = true;
  }
  CheckRows(at_selector, 2);
  ExpectEveryTemplate({"Nequ", "AlwaysTrue", "AlwaysFalse"});
  RunGpsimSample("nequ");
}

TEST_F(OperatorCheck, LogicalOr) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kLor, all, all, false), 2);
  // A constant other than 0 is the Optim link's: the selector's constant
  // templates are met at the selector itself.
  std::vector<CheckRow> at_selector;
  for (const CheckRow& row : Rows(CheckOp::kLor, all, all, false)) {
    if (IsConstant(row.left.kind) == IsConstant(row.right.kind)) continue;
    at_selector.push_back(row);
    at_selector.back().at_selector = true;
  }
  CheckRows(at_selector, 2);
  ExpectEveryTemplate({"Lor"});
  RunGpsimSample("lor");
}

TEST_F(OperatorCheck, LogicalExclusiveOr) {
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  CheckRows(Rows(CheckOp::kLxor, all, all, false), 2);
  RunGpsimSample("lxor");
}

TEST_F(OperatorCheck, Plus) {
  CheckRows(PlusRows(), 2);
  ExpectEveryTemplate({"Plus"}, {"Plusplus", "Plusassign"});
  RunGpsimSample("plus");
}

TEST_F(OperatorCheck, Or) {
  CheckRows(OrXorRows(CheckOp::kOr), 2);
  ExpectEveryTemplate({"Or"}, {"Orassign"});
  RunGpsimSample("or");
}

TEST_F(OperatorCheck, Xor) {
  CheckRows(OrXorRows(CheckOp::kXor), 2);
  ExpectEveryTemplate({"Xor"}, {"Xorassign"});
  RunGpsimSample("xor");
}

// '<<=' likewise (left the count), at the selector.
TEST_F(OperatorCheck, Lshiftassign) {
  std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant,
                                  CheckKind::kNarrowedConstant, CheckKind::kCode};
  std::vector<CheckRow> rows = Rows(CheckOp::kLshiftassign, kinds, {CheckKind::kVariable}, true);
  for (CheckRow& r : rows) r.at_selector = true;
  CheckRows(rows, 2);
  ExpectEveryTemplate({"Lshiftassign"});
  RunGpsimSample("lshiftassign");
}

// A signed destination is shifted like an unsigned one, whatever the count's
// width: signed char 1 <<= 8 is 0, 0x41 <<= 2 is 0x04 and 0x81 <<= 1 is 0x02
// with an 8- and a 32-bit count alike; and unsigned char c = 5;
// if (c <<= 5L) leaves c == 0xA0 and is true.
TEST_F(OperatorCheck, LshiftassignSignedDestination) {
  struct Case {
    int count_bits;
    bool destination_signed;
    CheckForm form;
    int64_t count, destination;
    uint64_t expected;
  } cases[] = {
      {8, true, CheckForm::kNone, 8, 1, 0},       {8, true, CheckForm::kNone, 2, 0x41, 0x04},
      {8, true, CheckForm::kNone, 1, -127, 0x02}, {32, true, CheckForm::kNone, 1, -127, 0x02},
      {32, false, CheckForm::kCondition, 5, 5, 0xA0},
  };
  std::mt19937 garbage(17);
  for (const Case& k : cases) {
    CheckRow row;
    row.op = CheckOp::kLshiftassign;
    row.left = {CheckKind::kVariable, k.count_bits, false};
    row.right = {CheckKind::kVariable, 8, k.destination_signed};
    row.form = k.form;
    row.at_selector = true;
    CheckCase c = GenerateCase(row, 0, 0);
    ASSERT_TRUE(c.generated);
    CheckRun run;
    std::string error;
    ASSERT_TRUE(RunCaseOnHost(c, k.count, k.destination, &garbage, &run, &error)) << error;
    EXPECT_EQ(run.values[c.right_id] & 0xFF, k.expected) << k.count << " " << k.destination;
    EXPECT_EQ(JudgeCase(row, c, k.count, k.destination, &run), "");
    GpsimBatch batch;
    ASSERT_TRUE(batch.Add(c, k.count, k.destination, &garbage));
    EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-lshiftassign")), "");
  }
}

TEST_F(OperatorCheck, Rshift) {
  CheckRows(ShiftRows(CheckOp::kRshift), 2);
  ExpectEveryTemplate({"Rshift"}, {"Rshiftassign"});
  RunGpsimSample("rshift");
}

// '<<' likewise (left the count, right the value).
TEST_F(OperatorCheck, Lshift) {
  std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant,
                                  CheckKind::kNarrowedConstant, CheckKind::kCode};
  std::vector<CheckRow> rows = Rows(CheckOp::kLshift, kinds, kinds, false);
  for (CheckRow& r : rows) r.at_selector = true;
  CheckRows(rows, 2);
  ExpectEveryTemplate({"Lshift"}, {"Lshiftassign"});
  RunGpsimSample("lshift");
}

// The count at run time against the folded count: an unsigned char 1 by 31
// is true and by 32 false when it runs, while 1 << 32 of two constants is 1;
// a 16-bit count of 256 gives 0.
TEST_F(OperatorCheck, LshiftCounts) {
  struct Case {
    CheckKind count_kind;
    int count_bits;
    CheckForm form;
    int64_t count;
    uint64_t expected;
  } cases[] = {
      {CheckKind::kVariable, 8, CheckForm::kCondition, 31, 1},
      {CheckKind::kVariable, 8, CheckForm::kCondition, 32, 0},
      {CheckKind::kVariable, 16, CheckForm::kValue, 256, 0},
      {CheckKind::kVariable, 16, CheckForm::kCondition, 256, 0},
  };
  std::mt19937 garbage(13);
  for (const Case& k : cases) {
    CheckRow row;
    row.op = CheckOp::kLshift;
    row.left = {k.count_kind, k.count_bits, false};
    row.right = {CheckKind::kVariable, 8, false};
    row.form = k.form;
    row.result_bits = 16;
    row.at_selector = true;
    CheckCase c = GenerateCase(row, k.count, 1);
    ASSERT_TRUE(c.generated) << k.count;
    CheckRun run;
    std::string error;
    ASSERT_TRUE(RunCaseOnHost(c, k.count, 1, &garbage, &run, &error)) << error;
    if (k.form == CheckForm::kValue) {
      EXPECT_EQ(run.values[c.result_id] & 0xFFFF, k.expected);
    }
    EXPECT_EQ(JudgeCase(row, c, k.count, 1, &run), "") << k.count;
    GpsimBatch batch;
    ASSERT_TRUE(batch.Add(c, k.count, 1, &garbage));
    EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-lshift-count")), "");
  }
  CheckRow folded;
  folded.op = CheckOp::kLshift;
  folded.left = {CheckKind::kConstant, 8, false};
  folded.right = {CheckKind::kConstant, 8, false};
  folded.form = CheckForm::kValue;
  folded.result_bits = 8;
  folded.at_selector = true;
  CheckCase c = GenerateCase(folded, 32, 1);
  ASSERT_TRUE(c.generated);
  EXPECT_TRUE(c.folded);
  EXPECT_EQ(c.folded_value, 1);
  EXPECT_EQ(JudgeCase(folded, c, 32, 1, nullptr), "");
}

// A signed constant shifted by a variable count keeps its sign in the
// carry: (signed char)-128 >> 1 into an int is 0xFFC0, in gpsim too.
TEST_F(OperatorCheck, SignedConstantShiftedByVariableCount) {
  CheckRow row;
  row.op = CheckOp::kRshift;
  row.left = {CheckKind::kVariable, 8, false};
  row.right = {CheckKind::kConstant, 8, true};
  row.form = CheckForm::kValue;
  row.result_bits = 16;
  row.result_signed = true;
  CheckCase c = GenerateCase(row, 0, -128);
  ASSERT_TRUE(c.generated);
  for (const SInstr& r : c.records) EXPECT_NE(r.code, 169u) << "rotate of a constant";
  std::mt19937 garbage(5);
  CheckRun run;
  std::string error;
  ASSERT_TRUE(RunCaseOnHost(c, 1, -128, &garbage, &run, &error)) << error;
  EXPECT_EQ(run.values[c.result_id] & 0xFFFF, 0xFFC0u);
  EXPECT_EQ(JudgeCase(row, c, 1, -128, &run), "");
  GpsimBatch batch;
  ASSERT_TRUE(batch.Add(c, 1, -128, &garbage));
  EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-rshift-sign")), "");
}

TEST_F(OperatorCheck, Plusassign) {
  CheckRows(PlusassignRows(), 2);
  ExpectEveryTemplate({"Plusassign"});
  RunGpsimSample("plusassign");
}

TEST_F(OperatorCheck, Orassign) {
  CheckRows(OrXorassignRows(CheckOp::kOrassign), 2);
  ExpectEveryTemplate({"Orassign"});
  RunGpsimSample("orassign");
}

TEST_F(OperatorCheck, Xorassign) {
  CheckRows(OrXorassignRows(CheckOp::kXorassign), 2);
  ExpectEveryTemplate({"Xorassign"});
  RunGpsimSample("xorassign");
}

TEST_F(OperatorCheck, Rshiftassign) {
  CheckRows(ShiftRows(CheckOp::kRshiftassign), 2);
  ExpectEveryTemplate({"Rshiftassign"});
  RunGpsimSample("rshiftassign");
}

// unsigned char c = 1; long n = 1; if (c >>= n): false, and c is 0 on the
// false path too, in gpsim as on the model.
TEST_F(OperatorCheck, ShiftAssignConditionWritesBackOnTheFalsePath) {
  CheckRow row;
  row.op = CheckOp::kRshiftassign;
  row.left = {CheckKind::kVariable, 32, true};
  row.right = {CheckKind::kVariable, 8, false};
  row.form = CheckForm::kCondition;
  CheckCase c = GenerateCase(row, 0, 0);
  ASSERT_TRUE(c.generated);
  std::mt19937 garbage(9);
  CheckRun run;
  std::string error;
  ASSERT_TRUE(RunCaseOnHost(c, 1, 1, &garbage, &run, &error)) << error;
  EXPECT_EQ(run.values[c.right_id] & 0xFF, 0u);
  EXPECT_EQ(run.values[c.result_id], 0u);
  EXPECT_EQ(JudgeCase(row, c, 1, 1, &run), "");
  GpsimBatch batch;
  ASSERT_TRUE(batch.Add(c, 1, 1, &garbage));
  EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-shift-false")), "");
}

// A count of 256 or more fills a signed destination with its sign in every
// byte: int x = 0x8000; x >>= 256 gives 0xFFFF.
TEST_F(OperatorCheck, ShiftAssignOversizeCountFillsEveryByte) {
  CheckRow row;
  row.op = CheckOp::kRshiftassign;
  row.left = {CheckKind::kVariable, 16, false};
  row.right = {CheckKind::kVariable, 16, true};
  row.form = CheckForm::kNone;
  CheckCase c = GenerateCase(row, 0, 0);
  ASSERT_TRUE(c.generated);
  std::mt19937 garbage(11);
  CheckRun run;
  std::string error;
  ASSERT_TRUE(RunCaseOnHost(c, 256, -0x8000, &garbage, &run, &error)) << error;
  EXPECT_EQ(run.values[c.right_id] & 0xFFFF, 0xFFFFu);
  GpsimBatch batch;
  ASSERT_TRUE(batch.Add(c, 256, -0x8000, &garbage));
  EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-shift-fill")), "");
}

// 5 into an unsigned int: the carry alone reaches the high byte.
TEST_F(OperatorCheck, PlusassignSmallConstantIntoInt) {
  CheckRow row;
  row.op = CheckOp::kPlusassign;
  row.left = {CheckKind::kConstant, 8, false};
  row.right = {CheckKind::kVariable, 16, false};
  row.form = CheckForm::kNone;
  CheckCase c = GenerateCase(row, 5, 0);
  ASSERT_TRUE(c.generated);
  std::vector<uint32_t> codes;
  for (const SInstr& r : c.records)
    if (r.code < 256) codes.push_back(r.code);
  // movlw 5; addwf R[0]; the skip of the increment on no carry; incf R[1]
  ASSERT_EQ(c.templates.size(), 1u);
  EXPECT_STREQ(c.templates[0]->name, "Plusassign32");
  const InstrTemplate* t = c.templates[0];
  ASSERT_EQ(t->count, 4);
  EXPECT_EQ(t->records[0].code, uint32_t(INSTR_NUM_TO_W));
  EXPECT_EQ(t->records[1].code, uint32_t(INSTR_MEM_ADD_W_TO_MEM));
  EXPECT_EQ(t->records[2].code, 19u);  // IF_C
  EXPECT_EQ(t->records[3].code, uint32_t(INSTR_INC_MEM));
  EXPECT_EQ(t->records[3].byte_index, 1);
}

TEST_F(OperatorCheck, Increment) {
  CheckRows(IncrementRows(), 6);
  ExpectEveryTemplate({"Plusplus"});
  RunGpsimSample("plusplus");
}

TEST_F(OperatorCheck, StackedOperands) {
  // One stacked operand at a time: the software stack holds one value
  // where FSR0 points.
  std::vector<CheckKind> others = {CheckKind::kVariable, CheckKind::kConstant, CheckKind::kCode};
  std::vector<CheckRow> rows;
  for (CheckOp op : {CheckOp::kAnd, CheckOp::kEqu, CheckOp::kLand, CheckOp::kLxor, CheckOp::kOr,
                     CheckOp::kXor, CheckOp::kPlus}) {
    std::vector<CheckRow> some = StackedRows(op, others, false, true, 3);
    rows.insert(rows.end(), some.begin(), some.end());
  }
  for (CheckOp op : {CheckOp::kAssign, CheckOp::kAndassign, CheckOp::kOrassign,
                     CheckOp::kXorassign, CheckOp::kPlusassign}) {
    // a stacked destination
    std::vector<CheckRow> some = Rows(op, others, {CheckKind::kStacked}, true);
    for (size_t i = 0; i < some.size(); i += 3) rows.push_back(some[i]);
  }
  std::vector<CheckRow> comp =
      Rows(CheckOp::kComp, {CheckKind::kStacked}, {CheckKind::kVariable}, false);
  rows.insert(rows.end(), comp.begin(), comp.end());
  CheckRows(rows, 2);
  RunGpsimSample("stacked");
}

TEST_F(OperatorCheck, SelectorsTakeTheSameShapesDirectly) {
  std::vector<CheckRow> rows;
  std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));
  for (CheckOp op : {CheckOp::kAnd, CheckOp::kEqu, CheckOp::kLand}) {
    std::vector<CheckRow> some = Rows(op, all, all, false);
    for (size_t i = 0; i < some.size(); i += 5) rows.push_back(some[i]);
  }
  for (CheckOp op : {CheckOp::kAssign, CheckOp::kAndassign}) {
    std::vector<CheckRow> some = Rows(op, all, {CheckKind::kVariable}, true);
    for (size_t i = 0; i < some.size(); i += 5) rows.push_back(some[i]);
  }
  for (CheckRow& r : rows) r.at_selector = true;
  CheckRows(rows, 1);
}


// '*': the hardware multiplier for 8-bit factors, shifts for powers of
// two, and the routine of the result's width, the gpasm routine answering
// the call on the model and in gpsim.
TEST_F(OperatorCheck, Multiplication) {
  DeclareArithmeticRoutines(global.get());
  std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant,
                                  CheckKind::kNarrowedConstant, CheckKind::kCode, CheckKind::kBit};
  CheckRows(Without24(Rows(CheckOp::kMul, kinds, kinds, false)), 1);
  RunGpsimSample("mul");
}

// '/' and '%': C's quotient and remainder for every sign of the operands,
// shifts for an unsigned dividend by a power of two.
TEST_F(OperatorCheck, DivisionAndRemainder) {
  DeclareArithmeticRoutines(global.get());
  std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant, CheckKind::kCode,
                                  CheckKind::kBit};
  std::vector<CheckRow> rows;
  for (CheckOp op : {CheckOp::kDiv, CheckOp::kRem}) {
    std::vector<CheckRow> some = Without24(Rows(op, kinds, kinds, false));
    for (size_t i = 0; i < some.size(); i += 3) rows.push_back(some[i]);
  }
  CheckRows(rows, 0);
  // Powers of two as divisors.
  CheckRow shifted;
  shifted.op = CheckOp::kDiv;
  shifted.left = {CheckKind::kConstant, 8, false};
  shifted.form = CheckForm::kValue;
  std::vector<CheckRow> powers;
  for (int bits : {8, 16, 32})
    for (bool s : {false, true}) {
      shifted.right = {CheckKind::kVariable, bits, s};
      shifted.result_bits = bits;
      shifted.result_signed = s;
      powers.push_back(shifted);
    }
  CheckLinkRows(powers, {1, 2, 4, 8, 16, 64, 128});
  RunGpsimSample("div");
}

TEST_F(OperatorCheck, ArithmeticAssignments) {
  DeclareArithmeticRoutines(global.get());
  std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant, CheckKind::kCode,
                                  CheckKind::kBit};
  std::vector<CheckRow> rows;
  for (CheckOp op : {CheckOp::kMulassign, CheckOp::kDivassign, CheckOp::kRemassign}) {
    std::vector<CheckRow> some =
        Without24(Rows(op, kinds, {CheckKind::kVariable, CheckKind::kBit}, true));
    for (size_t i = 0; i < some.size(); i += 2) rows.push_back(some[i]);
  }
  // A stacked destination goes through a temporary variable.
  for (CheckOp op : {CheckOp::kMulassign, CheckOp::kDivassign, CheckOp::kRemassign}) {
    std::vector<CheckRow> some = Without24(
        Rows(op, {CheckKind::kVariable, CheckKind::kConstant}, {CheckKind::kStacked}, true));
    for (size_t i = 0; i < some.size(); i += 5) rows.push_back(some[i]);
  }
  CheckRows(rows, 0);
  RunGpsimSample("arithassign");
}

// The shift links with constant counts from -40 to 40: a negative count
// shifts the other way by its magnitude, a count the links do not build
// goes to the selector.
TEST_F(OperatorCheck, ShiftLinksWithConstantCounts) {
  std::vector<int64_t> counts;
  for (int n = -40; n <= 40; ++n) counts.push_back(n);
  std::vector<CheckRow> rows;
  for (CheckOp op : {CheckOp::kLshift, CheckOp::kRshift, CheckOp::kLshiftassign,
                     CheckOp::kRshiftassign}) {
    bool assigns = op == CheckOp::kLshiftassign || op == CheckOp::kRshiftassign;
    std::vector<CheckRow> some = Rows(op, {CheckKind::kConstant}, {CheckKind::kVariable}, assigns);
    for (CheckRow& r : some) {
      r.left = {CheckKind::kConstant, 8, true};
      if (r.right.bits != 24 || assigns) rows.push_back(r);
    }
  }
  // The signs of the count double the rows: one of them is enough.
  std::vector<CheckRow> unique;
  for (const CheckRow& r : rows)
    if (unique.empty() || unique.back().Name() != r.Name()) unique.push_back(r);
  CheckLinkRows(unique, counts);
  RunGpsimSample("shiftlinks");
}

// Bit counts and bit destinations: a zero count keeps a bit destination,
// any other count clears it; a bit count shifts by 0 or 1.
TEST_F(OperatorCheck, ShiftLinksWithBitOperands) {
  std::vector<CheckRow> rows;
  for (CheckOp op : {CheckOp::kLshift, CheckOp::kRshift}) {
    std::vector<CheckRow> some = Rows(op, {CheckKind::kBit}, {CheckKind::kVariable,
                                      CheckKind::kConstant}, false);
    rows.insert(rows.end(), some.begin(), some.end());
  }
  for (CheckOp op : {CheckOp::kLshiftassign, CheckOp::kRshiftassign}) {
    std::vector<CheckRow> some =
        Rows(op, {CheckKind::kBit}, {CheckKind::kVariable}, true);
    rows.insert(rows.end(), some.begin(), some.end());
    some = Rows(op, {CheckKind::kBit, CheckKind::kVariable, CheckKind::kConstant},
                {CheckKind::kBit}, true);
    rows.insert(rows.end(), some.begin(), some.end());
  }
  std::vector<int64_t> counts = {-2, -1, 0, 1, 2, 3, 8, 256};
  CheckLinkRows(rows, counts);
  RunGpsimSample("shiftbits");
}


// In gpsim: signed 16-bit '/' and '%' give C's results for every sign of
// the operands, -7 / 4 is -1 (no shift for a signed dividend) and
// (signed char)-1 * 3 is -3.
TEST_F(OperatorCheck, SignedArithmeticInGpsim) {
  DeclareArithmeticRoutines(global.get());
  struct Case {
    CheckOp op;
    CheckOperandShape left, right;  // divisor or factor, dividend or factor
    int64_t left_value, right_value;
    int64_t expected;
  } cases[] = {
      {CheckOp::kDiv, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, 2, 7, 3},
      {CheckOp::kDiv, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, 2, -7, -3},
      {CheckOp::kDiv, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, -2, 7, -3},
      {CheckOp::kDiv, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, -2, -7, 3},
      {CheckOp::kRem, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, 2, 7, 1},
      {CheckOp::kRem, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, 2, -7, -1},
      {CheckOp::kRem, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, -2, 7, 1},
      {CheckOp::kRem, {CheckKind::kVariable, 16, true}, {CheckKind::kVariable, 16, true}, -2, -7, -1},
      {CheckOp::kDiv, {CheckKind::kConstant, 8, true}, {CheckKind::kVariable, 16, true}, 4, -7, -1},
      {CheckOp::kMul, {CheckKind::kConstant, 8, true}, {CheckKind::kVariable, 8, true}, 3, -1, -3},
      {CheckOp::kMul, {CheckKind::kVariable, 8, true}, {CheckKind::kVariable, 8, true}, 3, -1, -3},
  };
  std::mt19937 garbage(21);
  GpsimBatch batch;
  for (const Case& k : cases) {
    CheckRow row;
    row.op = k.op;
    row.left = k.left;
    row.right = k.right;
    row.form = CheckForm::kValue;
    row.result_bits = 16;
    row.result_signed = true;
    CheckCase c = GenerateCase(row, k.left_value, k.right_value);
    ASSERT_TRUE(c.generated) << row.Name();
    CheckRun run;
    std::string error;
    ASSERT_TRUE(RunCaseOnHost(c, k.left_value, k.right_value, &garbage, &run, &error)) << error;
    EXPECT_EQ(int16_t(run.values[c.result_id]), k.expected) << row.Name() << " " << k.right_value;
    EXPECT_EQ(JudgeCase(row, c, k.left_value, k.right_value, &run), "");
    ASSERT_TRUE(batch.Add(c, k.left_value, k.right_value, &garbage));
  }
  EXPECT_EQ(batch.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-signed-arith")), "");
}


// Template set B as zorbel_pic18 runs it: the same selections on the PIC18,
// every template of the set's tables chosen, a sample in gpsim.
class OperatorCheckSetB : public OperatorCheck {
 protected:
  void SetUp() override {
    OperatorCheck::SetUp();
    SetActiveTemplateSet(TemplateSet::kB);
  }
  void TearDown() override {
    SetActiveTemplateSet(TemplateSet::kA);
    OperatorCheck::TearDown();
  }
  // The rows on the host model of the core; every template of the tables
  // chosen; the sample in gpsim on that core.
  void CheckOperator(const std::vector<CheckRow>& rows, int random,
                     std::initializer_list<const char*> tables, const std::string& name) {
    CheckRows(rows, random);
    ExpectEveryTableTemplate(tables);
    if (core_ == FlagCore::kPic18)
      RunGpsimSample("b-" + name);
    else
      RunFourteenBitSample(name);
  }
};

// The same on the 14-bit cores: their flags on the host model, the sample
// on a PIC16F1823 in gpsim.
class OperatorCheckFourteenBit : public OperatorCheckSetB {
 protected:
  void SetUp() override {
    OperatorCheckSetB::SetUp();
    core_ = FlagCore::kFourteenBit;
  }
};

#define SET_B_OPERATOR_CHECKS(Fixture)                                                     \
  TEST_F(Fixture, Plus) { CheckOperator(PlusRows(), 2, {"Plus"}, "plus"); }               \
  TEST_F(Fixture, Or) { CheckOperator(OrXorRows(CheckOp::kOr), 2, {"Or"}, "or"); }        \
  TEST_F(Fixture, Xor) { CheckOperator(OrXorRows(CheckOp::kXor), 2, {"Xor"}, "xor"); }    \
  TEST_F(Fixture, Increment) {                                                            \
    CheckOperator(IncrementRows(), 6, {"Plusplus"}, "plusplus");                          \
  }                                                                                       \
  TEST_F(Fixture, Rshift) {                                                               \
    CheckOperator(ShiftRows(CheckOp::kRshift), 2, {"Rshift"}, "rshift");                  \
  }                                                                                       \
  TEST_F(Fixture, Plusassign) {                                                           \
    CheckOperator(PlusassignRows(), 2, {"Plusassign", "PlusassignConst"}, "plusassign");  \
  }                                                                                       \
  TEST_F(Fixture, Orassign) {                                                             \
    CheckOperator(OrXorassignRows(CheckOp::kOrassign), 2, {"Orassign", "OrassignConst"},  \
                  "orassign");                                                            \
  }                                                                                       \
  TEST_F(Fixture, Xorassign) {                                                            \
    CheckOperator(OrXorassignRows(CheckOp::kXorassign), 2, {"Xorassign", "XorassignConst"}, \
                  "xorassign");                                                           \
  }                                                                                       \
  TEST_F(Fixture, Rshiftassign) {                                                         \
    CheckOperator(ShiftRows(CheckOp::kRshiftassign), 2,                                   \
                  {"Rshiftassign", "RshiftassignConst"}, "rshiftassign");                 \
  }                                                                                       \
  TEST_F(Fixture, Subtraction) { CheckOperator(MinusRows(), 2, {"Minus"}, "minus"); }     \
  TEST_F(Fixture, SubtractAssign) {                                                       \
    CheckOperator(MinusassignRows(), 2, {"Minusassign", "MinusassignConst"},              \
                  "minusassign");                                                         \
  }                                                                                       \
  TEST_F(Fixture, Decrement) {                                                            \
    CheckOperator(DecrementRows(), 6, {"Minusminus"}, "minusminus");                      \
  }                                                                                       \
  TEST_F(Fixture, UnaryOperators) {                                                       \
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));               \
    CheckOperator(Rows(CheckOp::kLnot, all, {CheckKind::kVariable}, true), 4, {"Lnot"},   \
                  "lnot");                                                                \
    CheckOperator(Rows(CheckOp::kNeg, all, {CheckKind::kVariable}, true), 4, {"Neg"},     \
                  "neg");                                                                 \
    CheckOperator(Rows(CheckOp::kComp, all, {CheckKind::kVariable}, true), 4, {"Comp"},   \
                  "comp");                                                                \
  }

SET_B_OPERATOR_CHECKS(OperatorCheckSetB)
SET_B_OPERATOR_CHECKS(OperatorCheckFourteenBit)

// The comparing tables of set B and those that test a byte for zero,
// rewritten without the compares with W and the zero tests that skip that
// the 14-bit cores lack: on each core's host model against the reference,
// and in gpsim on that core.
#define SET_B_COMPARE_CHECKS(Fixture)                                                      \
  TEST_F(Fixture, LessThan) {                                                             \
    CheckOperator(ComparisonRows(CheckOp::kLess), 2, {"Less"}, "less");                   \
  }                                                                                       \
  TEST_F(Fixture, LessOrEqual) {                                                          \
    CheckOperator(ComparisonRows(CheckOp::kLessequ), 2, {"Lessequ"}, "lessequ");          \
  }                                                                                       \
  TEST_F(Fixture, Equality) { CheckOperator(ComparisonRows(CheckOp::kEqu), 2, {"Equ"}, "equ"); } \
  TEST_F(Fixture, Inequality) {                                                           \
    CheckOperator(ComparisonRows(CheckOp::kNequ), 2, {"Nequ"}, "nequ");                   \
  }                                                                                       \
  TEST_F(Fixture, LogicalAnd) {                                                           \
    CheckOperator(ComparisonRows(CheckOp::kLand), 2, {"Land"}, "land");                   \
  }                                                                                       \
  TEST_F(Fixture, LogicalOr) {                                                            \
    CheckOperator(ComparisonRows(CheckOp::kLor), 2, {"Lor"}, "lor");                      \
  }                                                                                       \
  TEST_F(Fixture, And) {                                                                  \
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));               \
    CheckOperator(Rows(CheckOp::kAnd, all, all, false), 2, {"And"}, "and");               \
  }                                                                                       \
  TEST_F(Fixture, Andassign) {                                                            \
    std::vector<CheckKind> all(std::begin(kAllKinds), std::end(kAllKinds));               \
    std::vector<CheckRow> rows =                                                          \
        Rows(CheckOp::kAndassign, all, {CheckKind::kVariable, CheckKind::kBit}, true);    \
    for (size_t i = 0, n = rows.size(); i < n; ++i) {                                     \
      if (!IsConstant(rows[i].left.kind)) continue;                                       \
      rows.push_back(rows[i]);                                                            \
      rows.back().at_selector = true;                                                     \
    }                                                                                     \
    CheckOperator(rows, 2, {"Andassign", "AndassignConst"}, "andassign");                 \
  }                                                                                       \
  TEST_F(Fixture, Lshift) {                                                               \
    std::vector<CheckKind> kinds = {CheckKind::kVariable, CheckKind::kConstant,           \
                                    CheckKind::kNarrowedConstant, CheckKind::kCode};      \
    std::vector<CheckRow> rows = Rows(CheckOp::kLshift, kinds, kinds, false);             \
    for (CheckRow& r : rows) r.at_selector = true;                                        \
    CheckOperator(rows, 2, {"Lshift"}, "lshift");                                         \
  }

SET_B_COMPARE_CHECKS(OperatorCheckSetB)
SET_B_COMPARE_CHECKS(OperatorCheckFourteenBit)


// Set B's own paths, on both cores and in gpsim on each: an unsigned byte
// plus an unsigned constant as a condition (0x80 + 0x80 is true, 0 + 0
// false); the carry out of the low byte (0x00FF + 1 is 0x0100); the carry
// through the bytes of a 32-bit sum (0xFFFF + 1 is 0x10000); '++' of
// 0x00FF; the sign fill of '>>=' by 256 or more (0x8000 gives 0xFFFF).
TEST_F(OperatorCheckSetB, EdgeCasesOnBothCores) {
  struct Case {
    CheckOp op;
    CheckOperandShape left, right;
    CheckForm form;
    int result_bits;
    int64_t left_value, right_value;
    uint64_t expected;  // the result, the condition (1 or 0) or the destination
  } cases[] = {
      {CheckOp::kPlus, {CheckKind::kVariable, 8, false}, {CheckKind::kConstant, 8, false},
       CheckForm::kCondition, 0, 0x80, 0x80, 1},
      {CheckOp::kPlus, {CheckKind::kVariable, 8, false}, {CheckKind::kConstant, 8, false},
       CheckForm::kCondition, 0, 0, 0, 0},
      {CheckOp::kPlus, {CheckKind::kVariable, 16, false}, {CheckKind::kVariable, 16, false},
       CheckForm::kValue, 16, 0x00FF, 1, 0x0100},
      {CheckOp::kPlus, {CheckKind::kVariable, 8, false}, {CheckKind::kVariable, 16, false},
       CheckForm::kCondition, 0, 0x01, 0x00FF, 1},
      {CheckOp::kPlus, {CheckKind::kVariable, 32, false}, {CheckKind::kVariable, 32, false},
       CheckForm::kValue, 32, 0xFFFF, 1, 0x10000},
      {CheckOp::kPlusplus, {CheckKind::kVariable, 16, false}, {CheckKind::kVariable, 8, false},
       CheckForm::kNone, 0, 0x00FF, 0, 0x0100},
      {CheckOp::kRshiftassign, {CheckKind::kVariable, 16, false}, {CheckKind::kVariable, 16, true},
       CheckForm::kNone, 0, 256, -0x8000, 0xFFFF},
  };
  std::mt19937 garbage(31);
  GpsimBatch pic18;
  FourteenBitBatch fourteen;
  for (const Case& k : cases) {
    CheckRow row;
    row.op = k.op;
    row.left = k.left;
    row.right = k.right;
    row.form = k.form;
    row.result_bits = k.result_bits;
    row.at_selector = k.op == CheckOp::kRshiftassign;
    CheckCase c = GenerateCase(row, k.left_value, k.right_value);
    ASSERT_TRUE(c.generated) << row.Name();
    for (FlagCore core : {FlagCore::kPic18, FlagCore::kFourteenBit}) {
      CheckRun run;
      std::string error;
      ASSERT_TRUE(RunCaseOnHost(c, k.left_value, k.right_value, &garbage, &run, &error, core))
          << error;
      uint32_t id = k.form == CheckForm::kNone
                        ? (k.op == CheckOp::kPlusplus ? c.left_id : c.right_id)
                        : c.result_id;
      // (the destinations here are 16 bits wide; a condition is a byte)
      int bits = k.form == CheckForm::kNone ? 16 : std::max(k.result_bits, 8);
      EXPECT_EQ(run.values[id] & ((uint64_t(1) << bits) - 1), k.expected) << row.Name();
      if (core == FlagCore::kPic18) EXPECT_EQ(JudgeCase(row, c, k.left_value, k.right_value, &run), "");
    }
    ASSERT_TRUE(pic18.Add(c, k.left_value, k.right_value, &garbage));
    std::string error;
    ASSERT_TRUE(fourteen.Add(c, k.left_value, k.right_value, &garbage, &error));
    EXPECT_EQ(error, "") << row.Name();
  }
  EXPECT_EQ(pic18.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck-b-edges")), "");
  EXPECT_EQ(fourteen.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck14-edges")), "");
}

// The links' own code in set B keeps to the 14-bit cores: a 0xFF stored
// without setf, bytes tested without tstfsz, a bit toggled without btg, a
// byte less 1 tested without dcfsnz; each run on the 14-bit model against
// the reference and in gpsim on a PIC16F1823.
TEST_F(OperatorCheckSetB, LinksKeepToTheFourteenBitCores) {
  const CheckOperandShape kVar16 = {CheckKind::kVariable, 16, false};
  const CheckOperandShape kConst16 = {CheckKind::kConstant, 16, false};
  const CheckOperandShape kBit = {CheckKind::kBit, 1, false};
  struct Case {
    CheckOp op;
    CheckOperandShape left, right;
    CheckForm form;
    int result_bits;
    int64_t left_value, right_value;
  } cases[] = {
      {CheckOp::kAssign, kConst16, kVar16, CheckForm::kNone, 0, 0xFFFF, 0x1234},
      {CheckOp::kLand, kVar16, kConst16, CheckForm::kCondition, 0, 0x0100, 5},
      {CheckOp::kLand, kVar16, kConst16, CheckForm::kValue, 8, 0x0100, 5},
      {CheckOp::kLand, kVar16, kConst16, CheckForm::kValue, 8, 0, 5},
      {CheckOp::kEqu, kVar16, kConst16, CheckForm::kValue, 8, 0x0100, 0},
      {CheckOp::kEqu, kVar16, kConst16, CheckForm::kValue, 8, 0, 0},
      {CheckOp::kNequ, kVar16, kConst16, CheckForm::kValue, 8, 0x0100, 0},
      {CheckOp::kRshiftassign, kConst16, kVar16, CheckForm::kCondition, 0, 3, 0x0100},
      {CheckOp::kRshiftassign, kConst16, kVar16, CheckForm::kCondition, 0, 3, 0x0004},
      {CheckOp::kPlusassign, {CheckKind::kConstant, 8, false}, kBit, CheckForm::kNone, 0, 1, 1},
      {CheckOp::kXorassign, {CheckKind::kVariable, 8, false}, kBit, CheckForm::kCondition, 0, 1, 0},
      {CheckOp::kPlusplus, kBit, {CheckKind::kVariable, 8, false}, CheckForm::kValue, 8, 1, 0},
      {CheckOp::kMinus, {CheckKind::kConstant, 8, false}, {CheckKind::kVariable, 8, false},
       CheckForm::kCondition, 0, 1, 1},
  };
  const std::set<uint32_t> kLacking = {INSTR_TOGGLE_BIT, 124, 125, 126, 129, 130,
                                       131, 132, 133, 134, 135};
  std::mt19937 garbage(57);
  FourteenBitBatch fourteen;
  for (const Case& k : cases) {
    CheckRow row;
    row.op = k.op;
    row.left = k.left;
    row.right = k.right;
    row.form = k.form;
    row.result_bits = k.result_bits;
    CheckCase c = GenerateCase(row, k.left_value, k.right_value);
    ASSERT_TRUE(c.generated) << row.Name();
    for (const SInstr& r : c.records) EXPECT_EQ(kLacking.count(r.code), 0u) << row.Name() << ": " << r.code;
    CheckRun run;
    std::string error;
    ASSERT_TRUE(RunCaseOnHost(c, k.left_value, k.right_value, &garbage, &run, &error,
                              FlagCore::kFourteenBit))
        << row.Name() << ": " << error;
    EXPECT_EQ(JudgeCase(row, c, k.left_value, k.right_value, &run), "");
    ASSERT_TRUE(fourteen.Add(c, k.left_value, k.right_value, &garbage, &error));
    EXPECT_EQ(error, "") << row.Name();
  }
  EXPECT_EQ(fourteen.Compare(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-opcheck14-links")), "");
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
