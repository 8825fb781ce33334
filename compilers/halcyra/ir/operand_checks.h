// The checks the code generation runs on the operands of an operation
// before it emits their code, each reporting at the operand's position, and
// the small operand and code-list queries used around them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "grammar/my_position_iterator.h"
#include "ir/clone_map.h"
#include "ir/instr_list.h"
#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

// False, with "unknown identifier 'x'" for an identifier, when the operand
// stands for nothing. A name the unit declared with a refused type
// (reported there) fails quietly instead, and QuietFailure() says so until
// ClearQuietFailure() is called: what fails with it reports nothing more.
bool CheckIdentifierResolved(const OperandPtr& operand, const std::shared_ptr<CScope>& scope);
void ClearQuietFailure();
bool QuietFailure();
// True, failing quietly as above, for a name the unit declared with a
// refused type, or an identifier that stands for nothing with such a name.
bool RefusedQuietly(const std::shared_ptr<CScope>& scope, const std::string& name);
bool RefusedQuietly(const std::shared_ptr<CScope>& scope, const OperandPtr& operand);
// True, failing quietly as above, for a struct or union refused as too
// large where its body ends (reported there).
bool RefusedTooLarge(const DatatypePtr& type);
// True for a const object of the user's (a const variable, a const
// pointer), which only its initialiser writes.
bool IsReadOnlyOperand(const OperandPtr& operand);
// True for a const type, or a pointer type whose own level is const.
bool IsReadOnlyType(const DatatypePtr& type);
// A one-bit object (bool, bit) has no address: for such a type, reports
// that a pointer to it is refused and answers true.
bool RefusedOneBitTarget(const DatatypePtr& type, const my_position_iterator& at);
// True when the object a reference names is const: for a pointer its own
// last level; through a typedef (const u8 &) the const is the typedef's
// target's, which the value type read off the reference does not carry.
bool ReferencesConst(const DatatypePtr& reference);
// A parameter that refers to a writable object (a plain reference to an
// integer, an enum, a struct, a pointer or a function pointer, volatile or
// not, in a function or a template's instance) receives the object's
// address: the callee reaches the object itself, so what it writes through the parameter and
// what it writes to the object by its name or through a pointer land in
// one place, in the order written. Other references (to a one-bit or a
// rom object) receive a copy.
class CVar;
class CFunction;
bool PassesAddress(const CVar* param);
// Fixes the answer for a parameter its function's body names: `address`
// false keeps it a copy.
void DecideAddress(const CVar& param, bool address);
// Whether the function's own body reads such parameters through their
// addresses: an inline body is bound to the caller's objects themselves.
bool ReceivesAddresses(const CFunction& function);
// The pointer type that carries such a parameter: a pointer to the type
// the reference names.
DatatypePtr PassedPointerType(const std::shared_ptr<CScope>& scope, const DatatypePtr& param_type);
// The callee's name of such a parameter reads and writes through the
// pointer: for that "*p", the pointer p (typed as the pointer); empty for
// any other operand.
OperandPtr PassedAddressOf(const OperandPtr& operand);
// Reports a const target; the caller goes on either way. `written` is the
// target as the source wrote it, whose accesses tell what lies inside a
// const object ("t.a", "*q", "s->a") from a plain one; `operand` may be
// its value.
void CheckWritableOperand(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                          const OperandPtr& written);
void CheckWritableOperand(const OperandPtr& operand, const std::shared_ptr<CScope>& scope);
// Warns at every read of a named, plain, never initialised variable (not
// inside a system function, unless in developer mode).
void WarnUninitialisedUse(const OperandPtr& operand, const std::shared_ptr<CScope>& scope);
// Loads the operand's value into a new temporary of `type` (a bit field
// read out of its byte, what a pointer reaches): the code operand of that
// load, or empty.
OperandPtr LoadIntoTemporary(const std::shared_ptr<IContext>& context,
                             const std::shared_ptr<CScope>& scope, const OperandPtr& operand,
                             const DatatypePtr& type);
// Loads the object reached through the pointer into a new temporary: the
// code operand of that load, or empty ("operand is not a pointer" for an
// operand that has no pointer type).
OperandPtr CheckPointerOperand(const std::shared_ptr<IContext>& context,
                               const std::shared_ptr<CScope>& scope, const OperandPtr& operand);
// After an operator function was expanded inline: a variable passed for a
// parameter the body initialised is initialised.
void PropagateInitialised(const OperandPtr& operand, const std::shared_ptr<CScope>& function,
                          const SCloneMap& clones);
bool IsRomOperand(const OperandPtr& operand);
// What a pointer's value points at, followed through the forms that stay
// in one object: for "&x" the answer of `object` for x, for a sum that of
// either side, for a difference that of its left; for any other value the
// answer of `value` for the pointer. The chains followed are as deep as
// the expression, which the parse bounds.
bool PointerReaches(const OperandPtr& pointer, bool (*object)(const OperandPtr&),
                    bool (*value)(const OperandPtr&));
// Whether the list holds a record the processor executes (codes 3..255 and
// 0x2000..0xEFFF), not only pseudo-operations.
bool HasMachineInstruction(const InstrList& code);

// (access value, argument index) pairs: where inside their variables the
// arguments of an inline expansion lie.
using AccessList = std::vector<std::pair<uint32_t, uint32_t>>;
// Appends (access value, index) when the operand stands for a part of a
// variable at a non-zero bit offset, also behind a code operand whose
// value is itself a code operand.
void CollectAccessValue(const OperandPtr& operand, uint32_t index, AccessList* list);

}  // namespace halcyra
}  // namespace tarvix
