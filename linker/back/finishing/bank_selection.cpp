/*
 * Puts BANK elements before accesses to banked variables and works out which bank bits each of
 * them has to change. The plain form takes every bit as unknown. The optimised form first inserts
 * the BANKs and the BANK_HOLDERs, then walks the control flow with a stack of pending paths,
 * carrying the current bank and its doubtful bits; holders remember the states that reached them,
 * which ends loops. Functions tell each other their entry and exit banks through fields of
 * CObjFunction, so results depend on which function is processed first, and PresetEntryBanks has
 * to run before any of them.
 */
#include "linker/back/finishing/bank_selection.h"

#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "linker/back/finishing/flow_walk.h"
#include "linker/back/finishing/skip_passes.h"
#include "linker/front/object_checks.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint64_t kBankWalkStepLimit = 1000001;

std::set<const CObjFunction*>& NeverReturning() {
  static std::set<const CObjFunction*> functions;
  return functions;
}

// What is known of the selected bank at one point: unknown is a mask of the bits that may differ
// from bank. {1, 0} is bank 1 for certain and {0, -1} is nothing known; bank -2 stands for a
// function that has needed no bank so far.
struct BankState {
  int32_t bank;
  int32_t unknown;
};

// For any other core the -1 lies below every bank, so the optimised form inserts no BANK for an
// access.
int32_t LastBank() {
  switch (Core()) {
    case kPic16: return 3;
    case kPic16Ext: return 31;
    case kPic18: return 15;
    default: return -1;
  }
}

// The variable an element accesses in a banked area, or none.
CObjVar* BankedVariable(const COPCODE* op) {
  const uint32_t id = op->GetRegisterId();
  if (id == 0 || id >= 0xFF000000u) return nullptr;
  CObjVar* var = FindVar(id);
  if (!var || var->owner_type || (var->flags & 1)) return nullptr;
  if (!op->NeedsBankSelection()) return nullptr;
  return var;
}

uint32_t AccessedAddress(const COPCODE* op, CObjVar* var, bool plain) {
  if (!var->IsPlaced()) CheckUnplacedVar(*var);
  if (!var->IsPlaced())
    throw CGeneralException("Internal Error: Trying to add bank switching for var that has no memory allocated:'" +
                            var->name + "' ('" + var->assembler_name + "'," + HexText(var->id, 8, true) +
                            (plain ? "')" : ")"));
  // The offset counts before the bank is taken: byte 0x20 of an array at 0xF0 is at 0x110, which
  // need not be in the bank of the array's start.
  return DirectDataAddress(var->GetAddress() + static_cast<uint32_t>(op->offset.Get()));
}

bool IsCallLike(const COPCODE* op) {
  if (op->kind() == kCALL) return true;
  if (op->kind() != kGOTO) return false;
  const GOTO* jump = dynamic_cast<const GOTO*>(op);
  return jump && jump->IsMode1();
}

// Elements that end a path of the walk. A return table counts as an exit at its very start, since
// it only jumps back to callers.
bool IsExit(const COPCODE* op) {
  switch (op->kind()) {
    case kRETURN: case kRETLW: case kRETFIE: case kRET_TABLE_END: case kRET_TABLE_BEGIN: case kFUNCTION_END:
      return true;
    case kGOTO: {
      const GOTO* jump = dynamic_cast<const GOTO*>(op);
      return jump && jump->IsMode2();
    }
    default:
      return false;
  }
}

bool IsSkipOrBranch(const COPCODE* op) { return IsSkipInstruction(op) || IsConditionalBranch(op); }

// The state just before the position: the nearest holder's last bank with
// its accumulated bits, or the nearest BANK's bank.
BankState StateBefore(COpcodeList& list, COpcodeList::iterator at) {
  // Goes back in list order, not along the flow, and so relies on the holders that step 1 puts at
  // branches and after labels.
  while (at != list.begin()) {
    --at;
    if ((*at)->kind() == kBANK_HOLDER) {
      auto* holder = static_cast<BANK_HOLDER*>(*at);
      return {holder->last_bank, holder->bits_to_change};
    }
    if ((*at)->kind() == kBANK) return {static_cast<BANK*>(*at)->bank, 0};
  }
  return {0, -1};
}

// The entries of a jump table are reached by computed jumps of a fixed
// stride: nothing may grow inside them. The bank selected before the jump
// holds there.
void TrackJumpTable(const COPCODE* op, bool& in_table) {
  if (op->kind() == kJMP_TABLE_BEGIN) in_table = true;
  if (op->kind() == kJMP_TABLE_END) in_table = false;
}

}  // namespace

void ResetNeverReturningFunctions() { NeverReturning().clear(); }

int32_t ParameterEntryBank(const CObjFunction& function) {
  if (function.parameters.vars().empty()) return -1;
  CObjVar* last = function.parameters.vars().back();
  // Both ends are tested, so a parameter that reaches into unbanked memory at either end gives no
  // entry bank.
  if (!last->IsPlaced() || RegisterFile().IsUnbanked(last->GetAddress()) ||
      RegisterFile().IsUnbanked(last->GetLastAddress()))
    return -1;
  return static_cast<int32_t>(BankOf(last->GetAddress(), last));
}

void PresetEntryBanks(const std::vector<CObjFunction*>& functions) {
  for (CObjFunction* function : functions) {
    const int32_t bank = ParameterEntryBank(*function);
    if (bank != -1) function->entry_bank = bank;
  }
}

void AddBankSwitching(COpcodeList& list, int level) {
  if (level != 0)
    AddBankSelectsOptimised(list);
  else
    AddBankSelectsPlain(list);
}

void AddBankSelectsPlain(COpcodeList& list) {
  bool switching = true;
  bool in_table = false;
  for (auto at = list.begin(); at != list.end(); ++at) {
    COPCODE* op = *at;
    if (op->kind() == kBANK_OFF) switching = false;
    if (op->kind() == kBANK_ON) switching = true;
    TrackJumpTable(op, in_table);
    if (!switching || in_table || op->kind() == kBANK) continue;
    CObjVar* var = BankedVariable(op);
    if (!var) continue;
    const uint32_t address = AccessedAddress(op, var, true);
    BANK* bank = new BANK(op->position.Snapshot(), static_cast<int32_t>(BankOf(address, var)));
    // A mask of -1 puts every bit in doubt, so the selection is always a full one.
    bank->SetBankChange(0, -1);
    InsertBefore(list, at, bank);
  }
}

// On kPic16, with a at 0xA0 and b at 0xA1 stored one after the other, both stores get a BANK 1.
// The first is met with {0, -1} and sets everything; the second is met with {1, 0} and shrinks to
// nothing.
void AddBankSelectsOptimised(COpcodeList& list) {
  CObjFunction* function = nullptr;
  // Step 1: BANKs before accesses and calls, holders at meeting points.
  bool switching = true;
  bool start = true;
  bool in_table = false;
  // Stays -2 until a bank is needed; then it is the first bank accessed, or the entry bank of the
  // first callee that needs one, where -1 is a callee that copes with any bank.
  int32_t first_bank = -2;
  COPCODE* previous = nullptr;
  for (auto at = list.begin(); at != list.end(); ++at) {
    COPCODE* op = *at;
    auto previous_is = [&](int kind) { return previous && previous->kind() == kind; };
    if (op->kind() == kFUNCTION_BEGIN) function = static_cast<FUNCTION_BEGIN*>(op)->function;
    if (op->kind() == kBANK_OFF) switching = false;
    if (op->kind() == kBANK_ON) switching = true;
    TrackJumpTable(op, in_table);
    if (switching) {
      CObjVar* var = Core() == kPic18Ext || in_table ? nullptr : BankedVariable(op);
      if (var && op->kind() != kBANK) {
        const uint32_t address = AccessedAddress(op, var, false);
        if (!RegisterFile().IsUnbanked(address)) {
          const int32_t bank = static_cast<int32_t>(BankOf(address, var));
          if (bank <= LastBank()) {
            if (!previous_is(kBANK)) {
              previous = new BANK(op->position.Snapshot(), bank);
              InsertBefore(list, at, previous);
            }
            if (first_bank == -2) first_bank = bank;
          }
        }
      }
      if (IsCallLike(op) && !in_table) {
        CObjFunction* callee = AsLabelUser(op)->GetTargetFunction();
        if (callee && callee->entry_bank != -2) {
          if (!previous_is(kBANK) && callee->entry_bank != -1) {
            previous = new BANK(op->position.Snapshot(), callee->entry_bank);
            InsertBefore(list, at, previous);
          }
          if (first_bank == -2) first_bank = callee->entry_bank;
        }
      }
      // StateBefore reads the holder when the branch's other path is resumed, so it has to sit
      // right at the branch. The first element gets one too, for the state on entry.
      if ((IsSkipOrBranch(op) && !previous_is(kBANK_HOLDER)) || start) {
        previous = new BANK_HOLDER(op->position.Snapshot());
        InsertBefore(list, at, previous);
        start = false;
      }
    }
    if (op->kind() != kCODEPAGE_SWITCH && op->kind() != kCODEPAGE_HOLDER) previous = op;
    // Paths meet at a label, so the holder goes behind it, where jumps to the label pass it as
    // well.
    if (switching && op->kind() == kLABEL) {
      auto next = std::next(at);
      if (next != list.end() && (*next)->kind() != kBANK_HOLDER) {
        InsertBefore(list, next, new BANK_HOLDER(op->position.Snapshot()));
      }
    }
  }

  // Step 2: the state on entry.
  BankState state{0, -1};
  if (function) {
    const std::string& name = function->name;
    if (name == "main" || name == "interrupt" || name == "interrupt_low") {
      function->entry_bank = -1;
    } else if (first_bank == -2) {
      // No access here needs a bank: -2 travels on to the exits, and a caller's walk then keeps
      // its own state over the call.
      state = {-2, 0};
      function->entry_bank = -2;
    } else {
      state = {first_bank == -1 ? -1 : 0, -1};
      function->entry_bank = -1;
    }
    const int32_t bank = ParameterEntryBank(*function);
    if (bank != -1) {
      state = {bank, 0};
      function->entry_bank = bank;
    }
    // exit_pending stays set until the walk meets an exit, so a self call met before that counts
    // as one that does not return.
    function->exit_bank = -2;
    function->exit_pending = 1;
  }

  // Step 3: the walk. Pending paths are (where to go on, whose state).
  const LabelPositions labels = FindLabelPositions(list);
  std::vector<std::pair<COpcodeList::iterator, COpcodeList::iterator>> pending;
  uint64_t steps = 0;
  auto at = list.begin();
  for (;;) {
    while (at == list.end()) {
      if (pending.empty()) break;
      at = pending.back().first;
      state = StateBefore(list, pending.back().second);
      pending.pop_back();
    }
    if (at == list.end()) break;
    COPCODE* op = *at;
    if (++steps > kBankWalkStepLimit) {
      std::cout << "***Bank switch loop - infinite breakout!!\n";
      break;
    }
    if (IsExit(op)) {
      if (function) {
        function->exit_unknown_bits |= state.unknown;
        // Exits that disagree leave the differing bits in doubt: after bank 1, an exit in bank 3
        // adds 1 ^ 3 = 2 to the mask.
        if (function->exit_bank != -2) function->exit_unknown_bits |= function->exit_bank ^ state.bank;
        function->exit_bank = state.bank;
        function->exit_pending = 0;
      }
      at = list.end();
      continue;
    }
    if (IsSkipOrBranch(op) && !AsLabelUser(op)->HasAbsoluteTarget()) {
      auto target = labels.find(AsLabelUser(op)->GetLabelId());
      if (target == labels.end())
        throw CGeneralException("Linker Internal Error: Cant find Conditional Branch destination");
      // The taken path waits while the walk goes straight on; its state is read from the list only
      // when it is resumed.
      pending.emplace_back(target->second, at);
      ++at;
      continue;
    }
    if (op->kind() == kJMP_TABLE_BEGIN) {
      std::vector<COpcodeList::iterator> entries;
      FollowFlow(list, at, labels, entries);
      for (auto entry : entries) pending.emplace_back(entry, entry);
      at = list.end();
      continue;
    }
    if (op->kind() == kBANK_HOLDER) {
      auto* holder = static_cast<BANK_HOLDER*>(op);
      // A state this holder has seen leads to nothing new, so the path ends; that stops loops. A
      // holder without states lets the first one through whatever HasState answers.
      if (holder->HasState(static_cast<uint32_t>(state.bank), static_cast<uint32_t>(state.unknown)) &&
          !holder->states.empty()) {
        at = list.end();
        continue;
      }
      holder->AddBankUse(state.bank, state.unknown);
      ++at;
      continue;
    }
    if (op->kind() == kBANK) {
      auto* bank = static_cast<BANK*>(op);
      // A path that arrives with the bank unknown (a caller's, or a
      // callee's that returns with any bank) needs the full selection even
      // when another path that meets it here knows the bank.
      if (state.bank == -1)
        bank->SetBankChange(-1, -1);
      else
        bank->SetBankChange(state.bank, state.unknown);
      state = {bank->bank, 0};
      ++at;
      continue;
    }
    if (IsCallLike(op)) {
      CObjFunction* callee = AsLabelUser(op)->GetTargetFunction();
      if (!callee) throw CGeneralException("Linker Internal Error: Cant find Called Function");
      if (callee->exit_pending) {
        state = {0, -1};
        if (NeverReturning().insert(callee).second && callee->name != "main" &&
            callee->name.compare(0, 4, "Task") != 0)
          std::cout << "Warning: function never returns: '" << callee->name << "'\n";
      } else if (callee->exit_bank == -1) {
        state = {0, -1};
      } else if (callee->exit_bank != -2) {
        state = {callee->exit_bank, callee->exit_unknown_bits};
      }
      ++at;
      continue;
    }
    if (op->kind() == kCALL_ADDR) {
      // The called function is not known here, so nothing is known of the bank afterwards.
      state = {0, -1};
      ++at;
      continue;
    }
    std::vector<COpcodeList::iterator> unused;
    at = FollowFlow(list, at, labels, unused);
  }

  // Step 4: what the walk never reached selects fully.
  for (COPCODE* op : list)
    if (op->kind() == kBANK && !static_cast<BANK*>(op)->prepared) static_cast<BANK*>(op)->SetBankChange(-1, -1);
}

}  // namespace linker
}  // namespace tarvix
