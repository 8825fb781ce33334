/*
 * Turns PIC18 instructions into PIC16F1823 text, collects many cases into one program and compares
 * the memory gpsim leaves with the bytes the host model computed. Add runs a case on the host
 * model, lowers it and gives it its own stretch of bank 0 for its variables and a snapshot of W
 * and STATUS. The cases run one after another without a reset, so next_ only moves up, and
 * label_base_ keeps their labels apart. Compare covers the cases added before the call.
 */
#include "codegen/harness/fourteen_bit_batch.h"

#include <cstdio>
#include <sstream>

#include "codegen/harness/pic18_flag_model.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kStatus18 = 0xFD8, kWreg18 = 0xFE8;
constexpr uint32_t kStatus14 = 0x03, kWreg14 = 0x09;
constexpr uint32_t kAccessEnd = 0x60, kBankEnd = 0x80;  // bank 0 with the common RAM

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%02X", v);
  return buf;
}

bool IsSkip14(const std::string& m) {
  return m == "btfsc" || m == "btfss" || m == "incfsz" || m == "decfsz";
}

}  // namespace

// Each instruction is first built in `out`, because its length decides whether a skip in front of
// it needs a guard. On failure the text lowered so far stays in `lines`, so a caller has to
// discard it.
bool LowerToFourteenBit(const std::vector<PicInstr>& code, uint32_t base,
                        std::map<uint32_t, uint32_t>* labels, uint32_t* label_base,
                        std::vector<std::string>* lines, std::string* error) {
  // A label gets its number at first sight, be it a jump or the definition, so forward jumps need
  // no second pass. With *label_base at 4, a new id becomes L5 and later uses find the same L5 in
  // the map.
  auto label = [&](uint32_t id) {
    auto it = labels->find(id);
    if (it == labels->end()) it = labels->emplace(id, ++*label_base).first;
    return "L" + std::to_string(it->second);
  };
  // With base 0x26, variable 0x03 moves to 0x29. The address must lie in the access RAM and the
  // sum must stay within bank 0; special function registers other than STATUS and W are refused.
  auto address = [&](uint32_t file, std::string* out) {
    if (file == kStatus18) return *out = Hex(kStatus14), true;
    if (file == kWreg18) return *out = Hex(kWreg14), true;
    if (file < kAccessEnd && base + file < kBankEnd) return *out = Hex(base + file), true;
    *error = "no 14-bit address for " + Hex(file);
    return false;
  };
  bool after_skip = false;
  for (const PicInstr& p : code) {
    std::vector<std::string> out;
    std::string f;
    std::string m = p.mnemonic;
    switch (p.form) {
      case PicForm::kLabel:
        lines->push_back(label(p.label) + ":");
        // This leaves after_skip as it was: a label emits no instruction, so a skip before it
        // still acts on the instruction after it.
        continue;
      case PicForm::kNone:
        if (m != "nop" && m != "clrwdt") return *error = "no 14-bit form of " + m, false;
        out.push_back("  " + m);
        break;
      case PicForm::kLiteral:
        if (m != "movlw" && m != "addlw" && m != "sublw" && m != "andlw" && m != "iorlw" &&
            m != "xorlw")
          return *error = "no 14-bit form of " + m, false;
        out.push_back("  " + m + " " + Hex(p.literal));
        break;
      case PicForm::kFile:
        if (m != "movwf" && m != "clrf") return *error = "no 14-bit form of " + m, false;
        if (!address(p.file, &f)) return false;
        out.push_back("  " + m + " " + f);
        break;
      case PicForm::kFileDest: {
        // Both cores rotate through carry but spell it differently, so the name changes before it
        // is looked up and printed.
        if (m == "rlcf") m = "rlf";
        if (m == "rrcf") m = "rrf";
        static const char* const kKnown[] = {"movf",  "addwf", "subwf", "comf",   "incf",
                                             "decf",  "andwf", "iorwf", "xorwf",  "swapf",
                                             "incfsz", "decfsz", "rlf", "rrf"};
        bool known = false;
        for (const char* k : kKnown) known |= m == k;
        if (!known) return *error = "no 14-bit form of " + m, false;
        if (!address(p.file, &f)) return false;
        out.push_back("  " + m + " " + f + (p.to_w ? ", w" : ", f"));
        break;
      }
      case PicForm::kFileBit:
        if (m != "bsf" && m != "bcf" && m != "btfsc" && m != "btfss")
          return *error = "no 14-bit form of " + m, false;
        if (!address(p.file, &f)) return false;
        out.push_back("  " + m + " " + f + ", " + std::to_string(p.bit));
        break;
      case PicForm::kJump: {
        // The branches on a flag become the bit test that skips the goto.
        const struct {
          const char* branch;
          const char* test;
          int bit;
        } kBranches[] = {{"bz", "btfsc", 2}, {"bnz", "btfss", 2}, {"bc", "btfsc", 0},
                         {"bnc", "btfss", 0}};
        if (m == "goto" || m == "bra") {
          out.push_back("  goto " + label(p.label));
          break;
        }
        bool done = false;
        // For bz, btfsc on bit 2 skips the goto while Z is 0 and lets it run while Z is 1; bnz
        // takes btfss for the reverse. One branch thus becomes two instructions, the case the
        // guard below exists for.
        for (const auto& b : kBranches)
          if (m == b.branch) {
            out.push_back(std::string("  ") + b.test + " " + Hex(kStatus14) + ", " +
                          std::to_string(b.bit));
            out.push_back("  goto " + label(p.label));
            done = true;
          }
        if (!done) return *error = "no 14-bit form of " + m, false;
        break;
      }
      default:
        return *error = "no 14-bit form of " + m, false;
    }
    // A skip passes over one instruction: more run behind a guard.
    if (after_skip && out.size() > 1) {
      // A skip not taken runs the first goto and enters the block; a taken one lands on the second
      // goto and leaves it out whole. If btfss stands before bz, a taken skip without the guard
      // would pass over the btfsc alone and run the goto whatever Z is.
      std::string in = "L" + std::to_string(++*label_base);
      std::string past = "L" + std::to_string(++*label_base);
      lines->push_back("  goto " + in);
      lines->push_back("  goto " + past);
      lines->push_back(in + ":");
      lines->insert(lines->end(), out.begin(), out.end());
      lines->push_back(past + ":");
    } else {
      lines->insert(lines->end(), out.begin(), out.end());
    }
    after_skip = out.size() == 1 && IsSkip14(m);
  }
  return true;
}

// The result only tells whether there was room: a case that fails for another reason also returns
// true, with `error` set. Its text is gathered in a local list and joins the batch after lowering
// has succeeded, so a refused case leaves neither code nor expected bytes behind.
bool FourteenBitBatch::Add(const CheckCase& c, int64_t left, int64_t right,
                           std::mt19937* garbage, std::string* error) {
  if (!c.error.empty()) return *error = c.error, true;
  uint32_t span = 0;
  for (const DataLayout::Block& b : c.layout.Blocks()) {
    if (b.address + b.bytes > kAccessEnd) return *error = "a variable past the access RAM", true;
    // The span is the end of the highest block, not the sum of the sizes, so gaps between blocks
    // count too.
    span = std::max(span, b.address + b.bytes);
  }
  // The two extra bytes hold W and STATUS. In an empty batch a span of 0x5E just fits, as 0x20 +
  // 0x5E + 2 is 0x80. A case too big even for that sets `error`, since a fresh batch would not
  // help.
  if (next_ + span + 2 > kBankEnd) {
    if (next_ == 0x20) *error = "the case needs more than bank 0";
    return false;
  }
  // The host model first, with the same presets.
  Pic18FlagModel model(FlagCore::kFourteenBit);
  std::vector<std::string> lines;
  for (const DataLayout::Block& b : c.layout.Blocks())
    for (uint16_t i = 0; i < b.bytes; ++i) {
      // A byte is drawn even where an operand then replaces it, so the number of draws depends on
      // the layout alone. A two-byte left operand of 0x1234 is stored as 0x34, then 0x12.
      uint8_t byte = uint8_t((*garbage)());
      if (b.id == c.left_id) byte = uint8_t(uint64_t(left) >> (8 * i));
      if (b.id == c.right_id) byte = uint8_t(uint64_t(right) >> (8 * i));
      model.Poke(b.address + i, byte);
      lines.push_back("  movlw " + Hex(byte));
      lines.push_back("  movwf " + Hex(next_ + b.address + i));
    }
  uint8_t status = uint8_t((*garbage)()) & 0x07, w = uint8_t((*garbage)());
  model.SetStatus(status);
  model.SetW(w);
  lines.push_back("  movlw " + Hex(status));
  lines.push_back("  movwf " + Hex(kStatus14));
  // W is loaded last because the presets before it pass through W; movlw leaves the flags just set
  // alone.
  lines.push_back("  movlw " + Hex(w));
  if (!model.Run(c.code, error)) return true;
  // The map is new for each case, so the same label id in two cases gets two different numbers.
  std::map<uint32_t, uint32_t> labels;
  if (!LowerToFourteenBit(c.code, next_, &labels, &label_base_, &lines, error)) return true;
  uint32_t snap = next_ + span;
  // W is saved first, as movwf changes no flag while the movf after it overwrites W. That movf may
  // change Z, but only after it has read STATUS.
  lines.push_back("  movwf " + Hex(snap));
  lines.push_back("  movf " + Hex(kStatus14) + ", w");
  lines.push_back("  movwf " + Hex(snap + 1));
  expected_[snap] = model.W();
  expected_[snap + 1] = model.Status();
  status_.insert(snap + 1);
  for (const DataLayout::Block& b : c.layout.Blocks())
    for (uint16_t i = 0; i < b.bytes; ++i) expected_[next_ + b.address + i] = model.Peek(b.address + i);
  lines_.push_back("; case " + std::to_string(cases_++));
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  // For a first case with span 3, the variables take 0x20 to 0x22, W 0x23 and STATUS 0x24, and the
  // next case starts at 0x25.
  next_ = snap + 2;
  return true;
}

std::string FourteenBitBatch::Compare(const std::string& folder) const {
  std::ostringstream program;
  // The watchdog off (CONFIG1 WDTE = 00): gpsim resets the program early
  // with it on.
  program << "  __config 0x8007, 0x3FE7\n  org 0\n";
  for (const std::string& line : lines_) program << line << "\n";
  // The last case falls through into this loop, which writes no data memory, so the results stand
  // until the simulation stops.
  program << "batch_end:\n  clrwdt\n  goto batch_end\n  end\n";
  oracle::ToolResult assembled = oracle::Assemble(folder, "batch14", "p16f1823", program.str());
  if (!assembled.ok) return "gpasm: " + assembled.error + assembled.output;
  std::vector<unsigned> addresses;
  for (const auto& e : expected_) addresses.push_back(e.first);
  oracle::SimulationResult sim =
      oracle::Simulate(folder + "/batch14.hex", "p16f1823", 400000, addresses);
  if (!sim.ok) return "gpsim: " + sim.error;
  std::ostringstream out;
  for (const auto& e : expected_) {
    // Only C, DC and Z of a STATUS snapshot are compared; the other bytes must match in full.
    unsigned mask = status_.count(e.first) ? 0x07 : 0xFF;
    unsigned host = e.second & mask, other = sim.memory[e.first] & mask;
    if (host != other)
      out << "byte " << Hex(e.first) << ": host " << Hex(host) << ", gpsim " << Hex(other) << "\n";
  }
  return out.str();
}

}  // namespace ardix
}  // namespace tarvix
