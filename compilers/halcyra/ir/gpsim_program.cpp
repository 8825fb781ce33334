/*
 * Turns a list of records into gpasm source, has it assembled and simulated, and reads the
 * variables back. GpasmSource lays the variables out, presets their bytes through W and translates
 * the records one by one. RunInGpsim hands that text to the oracle tools and computes the layout
 * again to find each byte in the simulated memory, so LayOut must give the same addresses for the
 * same program both times. A step that fails ends the work with its reason in the error text.
 */
#include "ir/gpsim_program.h"

#include <sstream>

#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {

namespace {

constexpr unsigned kAccessRamEnd = 0x60;

struct Layout {
  std::map<uint32_t, unsigned> base;

  bool Address(const SInstr& record, unsigned* address, std::string* error) const {
    auto found = base.find(record.operand);
    if (found == base.end()) {
      *error = "record names unknown variable " + std::to_string(record.operand);
      return false;
    }
    *address = found->second + record.byte_index;
    return true;
  }
};

// The variables one after the other from address 0, in id order; `end`
// receives the first address after them.
Layout LayOut(const SGpsimProgram& program, unsigned* end) {
  Layout layout;
  unsigned next = 0;
  // Ids 3 and 7 with 2 bytes and 1 byte get the bases 0 and 2, and `end` becomes 3.
  for (const auto& variable : program.variables) {
    layout.base[variable.first] = next;
    next += static_cast<unsigned>(variable.second.size());
  }
  *end = next;
  return layout;
}

std::string Hex(unsigned value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

// One record as PIC18 instructions; false for a record without a form.
bool Translate(const SInstr& r, const Layout& layout, std::ostringstream& out,
               std::string* error) {
  // These forms come before the variable lookup because they name no variable. Code 160 has two
  // forms: with a literal it is handled here, with a variable's byte in the switch at the end.
  const bool literal = r.kind == kModeLiteral;
  if (r.code == 64 || (literal && r.code == 160) || r.code == 197) {
    const char* word = r.code == 64 ? "movlw" : r.code == 160 ? "addlw" : "nop";
    out << "        " << word;
    // The instruction holds one byte, so an operand of 0x1FF is written as 0xff.
    if (r.code != 197) out << " " << Hex(r.operand & 0xFF);
    out << "\n";
    return true;
  }
  // Labels, jumps within the program and the way out; records the
  // optimiser cleared and its markers make no instruction.
  switch (r.code) {
    case 0:
    case 284:
      return true;
    case 272:
      out << "L" << r.operand << ":\n";
      return true;
    case 199:
      // A jump with another kind or an extra value goes on to the lookup below and ends in an
      // error, as 199 has no case there.
      if (r.kind != 0 || r.extra != 0) break;
      out << "        goto L" << r.operand << "\n";
      return true;
    case 200:
      out << "        bra stop\n";
      return true;
    default:
      break;
  }
  unsigned a = 0;
  if (!layout.Address(r, &a, error)) return false;
  const std::string f = Hex(a);
  if (r.code == 142) {
    // The destination sits in the record's second operand fields; a copy with them moved to the
    // first ones lets Address serve both ends.
    SInstr destination = r;
    destination.operand = r.operand2;
    destination.byte_index = r.byte_index2;
    unsigned d = 0;
    if (!layout.Address(destination, &d, error)) return false;
    out << "        movff " << f << ", " << Hex(d) << "\n";
    return true;
  }
  const std::string bit = std::to_string(r.extra);
  switch (r.code) {
    // The closing 0 picks the access bank, so no bank select is needed; that holds because
    // GpasmSource refuses variables that reach past kAccessRamEnd.
    case 96: out << "        movf " << f << ", W, 0\n"; return true;
    case 102: out << "        movwf " << f << ", 0\n"; return true;
    case 104: out << "        clrf " << f << ", 0\n"; return true;
    case 109: out << "        andwf " << f << ", F, 0\n"; return true;
    case 110: out << "        iorwf " << f << ", F, 0\n"; return true;
    case 111: out << "        xorwf " << f << ", F, 0\n"; return true;
    // The rotates go through the carry, so it is cleared first to shift in a 0: 0x81 becomes 0x02
    // to the left and 0x40 to the right.
    case 112: out << "        bcf STATUS, C, 0\n        rlcf " << f << ", F, 0\n"; return true;
    case 113: out << "        bcf STATUS, C, 0\n        rrcf " << f << ", F, 0\n"; return true;
    case 114: out << "        bsf " << f << ", " << bit << ", 0\n"; return true;
    case 115: out << "        bcf " << f << ", " << bit << ", 0\n"; return true;
    case 119: out << "        btfss " << f << ", " << bit << ", 0\n"; return true;
    case 120: out << "        btfsc " << f << ", " << bit << ", 0\n"; return true;
    case 121: out << "        swapf " << f << ", F, 0\n"; return true;
    case 160: out << "        addwf " << f << ", W, 0\n"; return true;
    case 101: out << "        comf " << f << ", F, 0\n"; return true;
    case 118: out << "        btg " << f << ", " << bit << ", 0\n"; return true;
    default:
      *error = "no PIC18 form for instruction code " + std::to_string(r.code);
      return false;
  }
}

// A skip over a record of two words would land inside it.
bool IsSkip(uint32_t code) { return code == 119 || code == 120; }
// Only the shifts become two instructions, and a skip would drop just the first, the clearing of
// the carry. A goto or movff is one instruction, which a skip passes whole.
bool IsTwoInstructions(uint32_t code) { return code == 112 || code == 113; }

}  // namespace

bool GpasmSource(const SGpsimProgram& program, std::string* source, std::string* error) {
  unsigned next = 0;
  const Layout layout = LayOut(program, &next);
  // `next` is the first free address, so 96 bytes still fit and 97 do not.
  if (next > kAccessRamEnd) {
    *error = "variables do not fit the access RAM";
    return false;
  }
  std::ostringstream out;
  out << "        list p=18f452\n        include <p18f452.inc>\n        org 0\n";
  for (const auto& variable : program.variables) {
    for (size_t i = 0; i < variable.second.size(); ++i) {
      out << "        movlw " << Hex(variable.second[i]) << "\n        movwf "
          << Hex(layout.base.at(variable.first) + unsigned(i)) << ", 0\n";
    }
  }
  for (size_t i = 0; i < program.code.size(); ++i) {
    const SInstr& record = program.code[i];
    if (IsSkip(record.code) && i + 1 < program.code.size() &&
        IsTwoInstructions(program.code[i + 1].code)) {
      *error = "a skip over a shift of two instructions";
      return false;
    }
    if (!Translate(record, layout, out, error)) return false;
  }
  // Code that runs past its last record falls into this loop, the same place the way out branches
  // to, so the variables keep their final bytes until the cycles run out.
  out << "stop:   bra stop\n        end\n";
  *source = out.str();
  return true;
}

SGpsimRun RunInGpsim(const std::string& folder, const SGpsimProgram& program) {
  SGpsimRun run;
  if (!GpasmSource(program, &run.source, &run.error)) return run;
  oracle::ToolResult assembled = oracle::Assemble(folder, "prog", "p18f452", run.source);
  if (!assembled.ok) {
    run.error = assembled.error + "\n" + assembled.output + "\n" + run.source;
    return run;
  }
  unsigned next = 0;
  const std::map<uint32_t, unsigned> base = LayOut(program, &next).base;
  std::vector<unsigned> addresses;
  for (unsigned address = 0; address < next; ++address) addresses.push_back(address);
  // Two cycles per record at most, the presets and room to reach the stop.
  unsigned long cycles = 4 * (program.code.size() + addresses.size()) + 20;
  // With 10 records and 3 preset bytes the budget is 4 * 13 + 20 = 72 cycles.
  oracle::SimulationResult simulated =
      oracle::Simulate(folder + "/prog.hex", "p18f452", cycles, addresses);
  if (!simulated.ok) {
    run.error = simulated.error;
    return run;
  }
  for (const auto& variable : program.variables) {
    std::vector<uint8_t>& bytes = run.variables[variable.first];
    for (size_t i = 0; i < variable.second.size(); ++i)
      bytes.push_back(static_cast<uint8_t>(simulated.memory[base.at(variable.first) + unsigned(i)]));
  }
  run.w = simulated.w;
  // Set last, so a return from an earlier step leaves `ok` false.
  run.ok = true;
  return run;
}

}  // namespace halcyra
}  // namespace tarvix
