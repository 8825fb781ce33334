// Removes the transfers through compiler temporaries that the generators
// leave behind (load, store into a temporary, read back), working in place
// on pointers to the records of a scope or an operand tree.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ir/instr_list.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

class CFunction;

using InstrPtrList = std::vector<SInstr*>;

// Instructions and registers the optimiser removed in this run.
extern std::atomic<uint32_t> optimised_instructions;
extern std::atomic<uint32_t> optimised_registers;

// Pointers to the records in emission order: an operation's operands depth
// first before the operand standing for it. The pointers stay valid while
// the lists are not resized (the walk's own thread only rewrites them).
namespace instr_ptr_list_maker {
void apply(InstrPtrList& list, const SUnit& unit);
void list_scope(InstrPtrList& list, const std::shared_ptr<CScope>& scope);
void list_operation(InstrPtrList& list, const OperationPtr& operation);
void list_operand(InstrPtrList& list, const OperandPtr& operand);
}  // namespace instr_ptr_list_maker

// [start, end) runs of the working list between barriers.
std::vector<std::pair<uint32_t, uint32_t>> find_basic_blocks(const InstrPtrList& list);
// One pass of the patterns at the given level; true when anything changed.
bool optimise_blocks(const std::shared_ptr<CScope>& scope, const InstrPtrList& list, int level);
// Whether a pass over the whole listing of a scope whose pieces the walk
// has optimised already (each nested scope, each code operand unit) could
// change anything. The patterns only get stricter on a longer list and in
// an outer scope, so pieces at rest stay at rest unless a run between
// barriers crosses from one piece into the next or lies in a piece the walk
// did not optimise on its own. Only the scope's own units and the edges of
// its nested scopes are looked at: an else-if chain nests a scope per arm,
// and listing every level's whole subtree again grew with the square of
// the chain.
bool scope_pass_may_change(const std::shared_ptr<CScope>& scope);
// Over the whole listing of a function whose jumps name their labels: a
// bit test over a jump to the label right behind the next jump tests the
// other way and takes that jump's label instead (btfsc x,b / goto L1 /
// goto L2 / L1: becomes btfss x,b / goto L2 / L1:). True when anything
// changed.
bool fold_skips_over_jumps(const InstrPtrList& list);
// Over the same listing: a temporary bit that a condition clears, sets
// unless a jump passes over the setting, and tests right behind the jump's
// label to choose a goto, and that nothing else names, gives way to the
// jump itself taking the goto's way (turned round where a set bit takes
// it). True when anything changed.
bool fold_decided_bits(const InstrPtrList& list);
// Over the same PIC18 listing: a conditional branch over the jump right
// behind it (bnc L1 / bra L2 / L1:) branches the other way to the jump's
// label and the jump goes (bc L2 / L1:), where L2 lies surely within the
// conditional branch's reach. True when anything changed.
bool fold_branches_over_jumps(const InstrPtrList& list);
// The run-time library's arithmetic routines (sys_divmod, sys_mul) take
// their operands by value and work on their own variables alone: a call of
// one reads and writes none of the caller's. The call's generator marks its
// record so (in the field the object file does not carry).
constexpr uint32_t kValueRoutineCall = 1;
bool is_value_routine(const std::shared_ptr<CFunction>& callee);
// Repeats the patterns until nothing changes; true when anything did.
bool optimise_instruction_list(const InstrPtrList& pointers, const std::shared_ptr<CScope>& scope,
                               int level);

}  // namespace halcyra
}  // namespace tarvix
