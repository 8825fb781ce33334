#include "linker/back/finishing/patterns.h"

#include <iomanip>

#include "linker/back/finishing/label_passes.h"
#include "linker/back/finishing/skip_passes.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// Placeholders: shared, unbound, cleared by every reset of the elements.
U32Operand IdHolder() { return U32Operand::Shared(0, false, true); }
I32Operand NumberHolder() { return I32Operand::Shared(0, false, true); }
PosOperand PosHolder() { return PosOperand::Shared(SourcePos{}, false, true); }

SPattern* AddPattern(int32_t number) {
  Patterns().emplace_back(new SPattern);
  Patterns().back()->number = number;
  return Patterns().back().get();
}

// Patterns 1 and 2: a bit test over a GOTO that only jumps over one
// instruction becomes the opposite bit test.
template <typename Test, typename Opposite>
void AddSkipOverGoto(int32_t number) {
  SPattern* p = AddPattern(number);
  const U32Operand f = IdHolder(), l1 = IdHolder(), l2 = IdHolder();
  const I32Operand offset = NumberHolder(), bit = NumberHolder();
  const PosOperand at_skip = PosHolder(), at_goto = PosHolder(), at_l1 = PosHolder(), at_l2 = PosHolder();
  ANY_CODE_PRODUCER* any = new ANY_CODE_PRODUCER(PosHolder());
  AppendOpcode(p->match, new Test(at_skip, U32Operand(0u), f, offset, bit));
  AppendOpcode(p->match, new GOTO(at_goto, l2, 0));
  AppendOpcode(p->match, new LABEL(at_l1, l1, 0));
  AppendOpcode(p->match, any);
  AppendOpcode(p->match, new LABEL(at_l2, l2, 0));
  AppendOpcode(p->replacement, new Opposite(at_skip, l2, f, offset, bit));
  AppendOpcode(p->replacement, new LABEL(at_l1, l1, 0));
  AppendOpcode(p->replacement, any->Share());
  AppendOpcode(p->replacement, new LABEL(at_l2, l2, 0));
}

void BuildPatternTable() {
  AddSkipOverGoto<BTFSS, BTFSC>(1);
  AddSkipOverGoto<BTFSC, BTFSS>(2);
  {  // 3: the second of two GOTOs is never reached
    SPattern* p = AddPattern(3);
    const U32Operand l2 = IdHolder(), l3 = IdHolder();
    const PosOperand at = PosHolder();
    AppendOpcode(p->match, new GOTO(at, l2, 0));
    AppendOpcode(p->match, new GOTO(PosHolder(), l3, 0));
    AppendOpcode(p->replacement, new GOTO(at, l2, 0));
  }
  {  // 4: a GOTO to the label right behind it
    SPattern* p = AddPattern(4);
    const U32Operand l2 = IdHolder();
    const PosOperand at = PosHolder();
    AppendOpcode(p->match, new GOTO(PosHolder(), l2, 0));
    AppendOpcode(p->match, new LABEL(at, l2, 0));
    AppendOpcode(p->replacement, new LABEL(at, l2, 0));
  }
  {  // 5: a RETURN before a label and a RETURN
    SPattern* p = AddPattern(5);
    const U32Operand l2 = IdHolder();
    const PosOperand at_label = PosHolder(), at_return = PosHolder();
    AppendOpcode(p->match, new RETURN(PosHolder(), 0));
    AppendOpcode(p->match, new LABEL(at_label, l2, 0));
    AppendOpcode(p->match, new RETURN(at_return, 0));
    AppendOpcode(p->replacement, new LABEL(at_label, l2, 0));
    AppendOpcode(p->replacement, new RETURN(at_return, 0));
  }
  {  // 6: two RETURNs
    SPattern* p = AddPattern(6);
    const PosOperand at = PosHolder();
    AppendOpcode(p->match, new RETURN(at, 0));
    AppendOpcode(p->match, new RETURN(PosHolder(), 0));
    AppendOpcode(p->replacement, new RETURN(at, 0));
  }
}

void ResetMatch(SPattern& pattern) {
  for (COPCODE* op : pattern.match) op->ResetBindings();
}

// Replaces the matched elements from `start` through `last` (zero-size
// elements other than labels stay) by clones of the replacement.
void Replace(COpcodeList& list, SPattern& pattern, COpcodeList::iterator start, COpcodeList::iterator last) {
  const auto after = std::next(last);
  for (auto it = start; it != after;) {
    if ((*it)->size() > 0 || (*it)->kind() == kLABEL)
      it = list.Erase(it);
    else
      ++it;
  }
  for (COPCODE* op : pattern.replacement) {
    COPCODE* copy = op->Clone();
    InsertBefore(list, after, copy);
    // The clone takes the place of the label it stands for.
    if (copy->kind() == kLABEL) static_cast<LABEL*>(copy)->Define();
  }
}

// Whether the element may match the instruction. Every element but the
// wildcard matches only an instruction of its own kind, and a comparison
// with one of another kind binds nothing.
bool MayMatch(const COPCODE& element, const COPCODE& op) {
  return element.kind() == op.kind() || element.kind() == kANY_CODE_PRODUCER;
}

int ScanOnce(COpcodeList& list, SPattern& pattern) {
  int count = 0;
  auto c = pattern.match.begin();
  bool matching = false;
  bool restart = true;
  bool optimise = true;
  // Whether the elements may hold bindings: a reset of unbound elements
  // is left out.
  bool bound = true;
  COPCODE* previous = nullptr;
  COpcodeList::iterator start = list.end();
  for (auto it = list.begin(); it != list.end();) {
    COPCODE* d = *it;
    if (d->kind() == kOPTIMISE_ON) optimise = true;
    if (d->kind() == kOPTIMISE_OFF) optimise = false;
    if (restart || !optimise) {
      if (bound) ResetMatch(pattern);
      bound = false;
      c = pattern.match.begin();
      matching = false;
      restart = false;
    }
    if (d->size() == 0 && d->kind() != kLABEL) {
      ++it;
      continue;
    }
    // A match never starts at a skipped instruction.
    const bool tried = matching || !previous || !IsSkipInstruction(previous);
    if (tried && d->kind() != kBANK && MayMatch(**c, *d) && (bound = true, (*c)->Matches(*d))) {
      ++c;
      if (!matching) {
        start = it;
        matching = true;
      }
      if (c == pattern.match.end()) {
        const bool at_front = start == list.begin();
        const auto before = at_front ? list.end() : std::prev(start);
        Replace(list, pattern, start, it);
        ++count;
        restart = true;
        previous = nullptr;
        it = at_front ? list.begin() : std::next(before);
        continue;
      }
    } else if (tried && matching) {
      restart = true;
    }
    if (d->kind() != kLABEL) previous = d;
    ++it;
  }
  ResetMatch(pattern);
  return count;
}

}  // namespace

PatternTable& Patterns() {
  static PatternTable table;
  return table;
}

void EnsurePatternTable() {
  if (Patterns().empty()) BuildPatternTable();
}

void ResetPatternTable() { Patterns().clear(); }

int ApplyPattern(COpcodeList& list, SPattern& pattern) {
  int total = 0;
  for (int made = ScanOnce(list, pattern); made > 0; made = ScanOnce(list, pattern)) total += made;
  return total;
}

bool ApplyPatterns(COpcodeList& list) {
  bool settled = false;
  return ApplyPatterns(list, CleanUpLabels(list), settled);
}

bool ApplyPatterns(COpcodeList& list, bool labels_clean, bool& settled) {
  bool any = false;
  bool changed = true;
  while (changed) {
    changed = false;
    // Whether this turn left the list as it found it.
    settled = true;
    for (auto& pattern : Patterns()) {
      const int made = ApplyPattern(list, *pattern);
      pattern->substitutions += made;
      if (made > 0) {
        changed = any = true;
        settled = false;
      }
      // A list that no replacement touched since a clean-up that changed
      // nothing (or that a further one would leave alone) keeps its labels.
      if (made > 0 || !labels_clean) {
        const int before = static_cast<int>(list.size());
        labels_clean = CleanUpLabels(list);
        if (static_cast<int>(list.size()) != before) settled = false;
      }
    }
  }
  settled = settled && labels_clean;
  return any;
}

void WritePatternReport(std::ostream& out) {
  out << "\nPattern optimisation Report\n===========================\nNo. Subs. Saved\n";
  int32_t total = 0, saved_total = 0;
  for (auto& pattern : Patterns()) {
    const int32_t saved =
        (static_cast<int32_t>(pattern->match.size()) - static_cast<int32_t>(pattern->replacement.size())) *
        pattern->substitutions;
    out << std::setw(2) << pattern->number << std::setw(5) << pattern->substitutions << std::setw(6) << saved
        << '\n';
    total += pattern->substitutions;
    saved_total += saved;
  }
  out << "Total substitutions:" << total << "\nInstructions saved:" << saved_total << "\n\n";
}

}  // namespace linker
}  // namespace tarvix
