// The operator classes of the intermediate representation. The mechanical
// families (one-operand operators, is-tests, the eighteen two-operand value
// operators, the eleven assignments) are made from one template per family
// and a traits record per class; each alias is a type of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ir/operations/operation.h"
#include "ir/operations/result_types.h"
#include "ir/statistics.h"

namespace tarvix {
namespace halcyra {

// Operations here hold their input operands through shared pointers and answer the questions
// IOperation asks of them: source position, dump text, result type and clone. The base classes
// keep the operands and differ in whether an input is merely read or is marked as written. For a
// mechanical operator, TOperation joins such a base to a tag; its virtual methods hand the tag's
// constants to the FamilyDump and FamilyResultType overloads, which the compiler picks by base
// class. Operators that carry data beyond their operands are written out by hand. Cloning always
// goes through a constructor taking the source, a clone map and a scope, and what that constructor
// shares, copies or drops differs between classes.
class CVar;

// One input operand; reports its operand's source position.
class CUnaryOperation : public IOperation {
 public:
  CUnaryOperation(const char* name, OperandPtr operand);
  OperandPtr GetOperand() const;
  void SetOperand(OperandPtr operand);
  uint32_t get_source_file() const override;
  uint16_t get_source_line() const override;

 protected:
  // The clone path, called from the constructors of derived classes. A copy made before generation
  // holds the same operand pointer as its source, so a change made inside that operand is seen by
  // both operations, while SetOperand on one leaves the other alone. Classes that write `using
  // CUnaryOperation::CUnaryOperation` inherit this constructor too, still protected.
  CUnaryOperation(const CUnaryOperation& source, SCloneMap& clones, const ScopePtr& scope);

 private:
  OperandPtr operand_;
};

// ++ and --.
class CFixOperation : public CUnaryOperation {
 public:
  using CUnaryOperation::CUnaryOperation;
};

// isenum, isclass, isunion, isfptr.
class CIsOperation : public CUnaryOperation {
 public:
  using CUnaryOperation::CUnaryOperation;
};

// Left and right input operands, both present.
class CBinaryOperation : public IOperation {
 public:
  // Throws a std::string, not a std::exception, when either operand is null, so a handler has to
  // catch std::string to see it. The text names CBinaryOperation whichever operator was being
  // built.
  CBinaryOperation(const char* name, OperandPtr left, OperandPtr right);
  OperandPtr GetLeft() const;
  OperandPtr GetRight() const;
  void SetLeft(OperandPtr operand);
  void SetRight(OperandPtr operand);
  uint32_t get_source_file() const override;
  uint16_t get_source_line() const override;

 protected:
  // The copy gets an id of its own but, before generation, points at the very operands of the
  // source.
  CBinaryOperation(const CBinaryOperation& source, SCloneMap& clones,
                   const ScopePtr& scope);

 private:
  OperandPtr left_, right_;
};

// A left operand that is written and a right operand that is read.
class CBinaryLValueOperation : public IOperation {
 public:
  // Unlike CBinaryOperation this accepts null operands, which the setters can fill in later. The
  // flags are set on the operands themselves: left becomes written, and right is cleared even if
  // it was marked written before.
  CBinaryLValueOperation(const char* name, OperandPtr left, OperandPtr right);
  OperandPtr GetLeft() const;
  OperandPtr GetRight() const;
  // Marks the new operand as written. The first operand stored in an empty slot is also registered
  // with the operation, but a replacement is not: after two SetLeft calls on an operation built
  // with nulls, get_operands() still has one entry while GetLeft() returns the second operand.
  void SetLeft(OperandPtr operand);
  void SetRight(OperandPtr operand);
  uint32_t get_source_file() const override;
  uint16_t get_source_line() const override;
  // Separates real assignments from the pointer accesses, which also write their left operand.
  // Code that needs to know whether the left side is written must not rely on this answer.
  virtual bool is_assignment() const = 0;

 protected:
  CBinaryLValueOperation(const CBinaryLValueOperation& source, SCloneMap& clones,
                         const ScopePtr& scope);

 private:
  // `written` is the flag the operand is given, true for the left slot and false for the right.
  // Since the flag lives in the operand, one operand object placed in both slots cannot carry both
  // states.
  void Store(OperandPtr* field, OperandPtr operand, bool written);
  OperandPtr left_, right_;
};

// The common base of plain and compound assignments. It is a class of its own so that the
// FamilyDump and FamilyResultType overloads can tell assignments from the pointer accesses, which
// derive directly from CBinaryLValueOperation.
class CAssignLValueOperation : public CBinaryLValueOperation {
 public:
  using CBinaryLValueOperation::CBinaryLValueOperation;
  // An int rather than a bool; the pointer access CDerefFromOperation, which does not override it,
  // answers 0.
  int is_assignment_family() const override { return 1; }
  bool is_assignment() const override { return true; }
};

// ---- The traits of the mechanical families ---------------------------------

struct SOperatorTraits {
  // Not unique: Sub and Negation are both "operator-", Mul and Deref both "operator*". Tell
  // operations apart by class, not by this text.
  const char* name;  // the operator function that implements it
  // Two-operand value operators leave this empty because their dump prints nothing. Assignment
  // texts carry their own spaces: " <<= " between x and y gives "x <<= y", and with both operands
  // null only the operator text remains.
  const char* dump;  // after the indentation (unary), or between the operands
  // With Inc's text "++ " and an indentation of 4, the dump is four spaces, "++ " and a line feed.
  // Rows for two-operand operators leave it false.
  bool newline;      // the unary dump ends with a line feed
  // True for Add and Assign alone. Setting it in another row is enough to have that class counted,
  // since SCountedOperation reads it from the tag.
  bool counted;      // counted in the operation statistics
  EResultRule result = EResultRule::kNone;
};

namespace traits {
// Each row makes one struct whose only content is a constant record. `result` is pasted after
// `EResultRule::`, so a row gives the bare enumerator. The struct serves as a type: two rows with
// equal contents would still yield unrelated TOperation classes, which is what lets a dynamic cast
// tell CAddOperation from CSubOperation.
#define TARVIX_OPERATOR(Tag, name, dump, newline, counted, result)                         \
  struct Tag {                                                                              \
    static constexpr SOperatorTraits kTraits{name, dump, newline, counted, EResultRule::result}; \
  };
TARVIX_OPERATOR(Address, "operator&", "&", false, false, kNone)
TARVIX_OPERATOR(Deref, "operator*", "*", false, false, kNone)
TARVIX_OPERATOR(Logicalnot, "operator!", "!", false, false, kBool)
TARVIX_OPERATOR(Bitwisenot, "operator~", "~", false, false, kOperand)
TARVIX_OPERATOR(Negation, "operator-", "-", false, false, kNegation)
TARVIX_OPERATOR(Inc, "operator++", "++ ", true, false, kNone)
TARVIX_OPERATOR(Dec, "operator--", "-- ", true, false, kNone)
TARVIX_OPERATOR(Isenum, "isenum", "isenum(  )", false, false, kNone)
TARVIX_OPERATOR(Isclass, "isclass", "isclass(  )", false, false, kNone)
TARVIX_OPERATOR(Isunion, "isunion", "isunion(  )", false, false, kNone)
TARVIX_OPERATOR(Isfptr, "isfptr", "isfptr(  )", false, false, kNone)
TARVIX_OPERATOR(Add, "operator+", "", false, true, kSum)
TARVIX_OPERATOR(Sub, "operator-", "", false, false, kSum)
TARVIX_OPERATOR(Mul, "operator*", "", false, false, kProduct)
TARVIX_OPERATOR(Div, "operator/", "", false, false, kQuotient)
TARVIX_OPERATOR(Rem, "operator%", "", false, false, kQuotient)
TARVIX_OPERATOR(Bitwiseand, "operator&", "", false, false, kCommon)
TARVIX_OPERATOR(Bitwiseor, "operator|", "", false, false, kCommon)
TARVIX_OPERATOR(Bitwisexor, "operator^", "", false, false, kCommon)
TARVIX_OPERATOR(Leftshift, "operator<<", "", false, false, kLeftShift)
TARVIX_OPERATOR(Rightshift, "operator>>", "", false, false, kLeft)
TARVIX_OPERATOR(Less, "operator<", "", false, false, kBool)
TARVIX_OPERATOR(Lessequ, "operator<=", "", false, false, kBool)
TARVIX_OPERATOR(More, "operator>", "", false, false, kBool)
TARVIX_OPERATOR(Moreequ, "operator>=", "", false, false, kBool)
TARVIX_OPERATOR(Equ, "operator==", "", false, false, kBool)
TARVIX_OPERATOR(Nequ, "operator!=", "", false, false, kBool)
TARVIX_OPERATOR(Logicaland, "operator&&", "", false, false, kBool)
TARVIX_OPERATOR(Logicalor, "operator||", "", false, false, kBool)
TARVIX_OPERATOR(Assign, "operator=", " = ", false, true, kNone)
TARVIX_OPERATOR(AssignAdd, "operator+=", " += ", false, false, kNone)
TARVIX_OPERATOR(AssignSub, "operator-=", " -= ", false, false, kNone)
TARVIX_OPERATOR(AssignMul, "operator*=", " *= ", false, false, kNone)
TARVIX_OPERATOR(AssignDiv, "operator/=", " /= ", false, false, kNone)
TARVIX_OPERATOR(AssignRem, "operator%=", " %= ", false, false, kNone)
TARVIX_OPERATOR(AssignBitwiseand, "operator&=", " &= ", false, false, kNone)
TARVIX_OPERATOR(AssignBitwiseor, "operator|=", " |= ", false, false, kNone)
TARVIX_OPERATOR(AssignBitwisexor, "operator^=", " ^= ", false, false, kNone)
TARVIX_OPERATOR(AssignLeftshift, "operator<<=", " <<= ", false, false, kNone)
TARVIX_OPERATOR(AssignRightshift, "operator>>=", " >>= ", false, false, kNone)
#undef TARVIX_OPERATOR
}  // namespace traits

// The dump texts of the mechanical families: a unary operator prints its
// text after the indentation, a two-operand value operation nothing, an
// assignment its operands around its operator text.
std::string FamilyDump(const CUnaryOperation& operation, const SOperatorTraits& traits,
                       uint16_t indent);
// Gives an empty string whatever the indentation, so an add dumped at 4 prints not even its
// spaces.
std::string FamilyDump(const CBinaryOperation& operation, const SOperatorTraits& traits,
                       uint16_t indent);
// Ignores the indentation: `x = y` dumped at 4 starts in the first column. Null operands print as
// nothing.
std::string FamilyDump(const CAssignLValueOperation& operation, const SOperatorTraits& traits,
                       uint16_t indent);

// These overloads give TOperation a single call that compiles for its different bases. An
// operation on CFixOperation or CIsOperation lands here through its conversion to CUnaryOperation.
inline DatatypePtr FamilyResultType(const CUnaryOperation& operation, EResultRule rule,
                                    const IOperation::ScopePtr& scope) {
  return unary_result_type(operation, rule, scope);
}
inline DatatypePtr FamilyResultType(const CBinaryOperation& operation, EResultRule rule,
                                    const IOperation::ScopePtr& scope) {
  return binary_result_type(operation, rule, scope);
}
// Assignments have no rule to apply, so callers get a null type and must be ready for it; the rule
// in the traits row has no effect here.
inline DatatypePtr FamilyResultType(const CAssignLValueOperation&, EResultRule,
                                    const IOperation::ScopePtr&) {
  return nullptr;
}

// Counts the live objects of the counted classes.
template <class Tag>
class SCountedOperation {
 protected:
  // Construction and destruction must stay paired, or the live count drifts. The class holds no
  // data and its destructor is protected and not virtual, so it can only be used as a base.
  SCountedOperation() { Add(); }
  // Written out because an implicit copy constructor would not count, while the copy's destructor
  // would still subtract one.
  SCountedOperation(const SCountedOperation&) { Add(); }
  ~SCountedOperation() {
    // The condition is a constant of the tag, so uncounted classes never touch the statistics at
    // run time.
    if (Tag::kTraits.counted) OperationStatistics().Remove();
  }

 private:
  static void Add() {
    if (Tag::kTraits.counted) OperationStatistics().Add();
  }
};

// The order of the bases matters: Base is built first, so when CBinaryOperation throws on a null
// operand the counter has not been raised and its destructor does not run. With the bases swapped
// the count would rise and fall again, which could still push up the recorded maximum.
template <class Base, class Tag>
class TOperation final : public Base, private SCountedOperation<Tag> {
 public:
  // Takes as many operands as the base constructor wants, by value, and moves them on; a wrong
  // number fails to compile inside the base call. The name is supplied here, so callers pass
  // operands only.
  template <class... Inputs>
  explicit TOperation(Inputs... inputs) : Base(Tag::kTraits.name, std::move(inputs)...) {}
  // Public because make_shared calls it from clone(). It also fits the variadic template above,
  // but a non-template constructor wins when the conversions are equally good. Passing `source` to
  // SCountedOperation counts the copy as a live object.
  TOperation(const TOperation& source, SCloneMap& clones, const IOperation::ScopePtr& scope)
      : Base(source, clones, scope), SCountedOperation<Tag>(source) {}

  std::shared_ptr<IOperation> clone(SCloneMap& clones,
                                    const IOperation::ScopePtr& scope) override {
    // Uses the concrete type, so a copy made through an IOperation pointer keeps its class. Ten
    // live adds and one assign count as 11; cloning an add makes 12.
    return std::make_shared<TOperation>(*this, clones, scope);
  }
  std::string dump(uint16_t indent) const override {
    return FamilyDump(*this, Tag::kTraits, indent);
  }
  DatatypePtr get_result_type(const IOperation::ScopePtr& scope) const override {
    return FamilyResultType(*this, Tag::kTraits.result, scope);
  }
  // Decided by the tag, not by the name or result rule: `&&` and `||` answer true, while `&` and
  // `|` answer false.
  bool is_short_circuit() const override {
    return std::is_same<Tag, traits::Logicaland>::value ||
           std::is_same<Tag, traits::Logicalor>::value;
  }
};

using CAddressOperation = TOperation<CUnaryOperation, traits::Address>;
using CDerefOperation = TOperation<CUnaryOperation, traits::Deref>;
using CLogicalnotOperation = TOperation<CUnaryOperation, traits::Logicalnot>;
using CBitwisenotOperation = TOperation<CUnaryOperation, traits::Bitwisenot>;
using CNegationOperation = TOperation<CUnaryOperation, traits::Negation>;
using CIncOperation = TOperation<CFixOperation, traits::Inc>;
using CDecOperation = TOperation<CFixOperation, traits::Dec>;
using CIsenumOperation = TOperation<CIsOperation, traits::Isenum>;
using CIsclassOperation = TOperation<CIsOperation, traits::Isclass>;
using CIsunionOperation = TOperation<CIsOperation, traits::Isunion>;
using CIsfptrOperation = TOperation<CIsOperation, traits::Isfptr>;
using CAddOperation = TOperation<CBinaryOperation, traits::Add>;
using CSubOperation = TOperation<CBinaryOperation, traits::Sub>;
using CMulOperation = TOperation<CBinaryOperation, traits::Mul>;
using CDivOperation = TOperation<CBinaryOperation, traits::Div>;
using CRemOperation = TOperation<CBinaryOperation, traits::Rem>;
using CBitwiseandOperation = TOperation<CBinaryOperation, traits::Bitwiseand>;
using CBitwiseorOperation = TOperation<CBinaryOperation, traits::Bitwiseor>;
using CBitwisexorOperation = TOperation<CBinaryOperation, traits::Bitwisexor>;
using CLeftshiftOperation = TOperation<CBinaryOperation, traits::Leftshift>;
using CRightshiftOperation = TOperation<CBinaryOperation, traits::Rightshift>;
using CLessOperation = TOperation<CBinaryOperation, traits::Less>;
using CLessequOperation = TOperation<CBinaryOperation, traits::Lessequ>;
using CMoreOperation = TOperation<CBinaryOperation, traits::More>;
using CMoreequOperation = TOperation<CBinaryOperation, traits::Moreequ>;
using CEquOperation = TOperation<CBinaryOperation, traits::Equ>;
using CNequOperation = TOperation<CBinaryOperation, traits::Nequ>;
using CLogicalandOperation = TOperation<CBinaryOperation, traits::Logicaland>;
using CLogicalorOperation = TOperation<CBinaryOperation, traits::Logicalor>;
using CAssignOperation = TOperation<CAssignLValueOperation, traits::Assign>;
using CAssignAddOperation = TOperation<CAssignLValueOperation, traits::AssignAdd>;
using CAssignSubOperation = TOperation<CAssignLValueOperation, traits::AssignSub>;
using CAssignMulOperation = TOperation<CAssignLValueOperation, traits::AssignMul>;
using CAssignDivOperation = TOperation<CAssignLValueOperation, traits::AssignDiv>;
using CAssignRemOperation = TOperation<CAssignLValueOperation, traits::AssignRem>;
using CAssignBitwiseandOperation = TOperation<CAssignLValueOperation, traits::AssignBitwiseand>;
using CAssignBitwiseorOperation = TOperation<CAssignLValueOperation, traits::AssignBitwiseor>;
using CAssignBitwisexorOperation = TOperation<CAssignLValueOperation, traits::AssignBitwisexor>;
using CAssignLeftshiftOperation = TOperation<CAssignLValueOperation, traits::AssignLeftshift>;
using CAssignRightshiftOperation = TOperation<CAssignLValueOperation, traits::AssignRightshift>;

// The pointer accesses: both "operator*", neither an assignment.
class CDerefFromOperation final : public CBinaryLValueOperation {
 public:
  // The written operand comes first and becomes the left one, as in an assignment; swapping the
  // arguments would compile and mark the wrong operand as written.
  CDerefFromOperation(OperandPtr written, OperandPtr read);
  CDerefFromOperation(const CDerefFromOperation& source, SCloneMap& clones,
                      const ScopePtr& scope);
  bool is_assignment() const override { return false; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;
};

// Shares its name with CDerefFromOperation and the one-operand CDerefOperation, so the class is
// what identifies it. In a dump it can be recognised by its text: at indentation 2 it prints two
// spaces and "copy_from*".
class CDerefToOperation final : public CBinaryLValueOperation {
 public:
  CDerefToOperation(OperandPtr written, OperandPtr read);
  CDerefToOperation(const CDerefToOperation& source, SCloneMap& clones,
                    const ScopePtr& scope);
  bool is_assignment() const override { return false; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;
};

class CSizeofOperation final : public CUnaryOperation {
 public:
  // `underscore_form` selects the spelling in the dump: 1 gives "_sizeof(  )" and 0 gives "sizeof(
  // )". The operand is not printed, and a clone keeps the form.
  CSizeofOperation(OperandPtr operand, int32_t underscore_form);
  CSizeofOperation(const CSizeofOperation& source, SCloneMap& clones,
                   const ScopePtr& scope);
  int32_t underscore_form() const { return underscore_form_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  const int32_t underscore_form_;
};

class CCastOperation final : public CUnaryOperation {
 public:
  // `written_volatile`: the target type was written with volatile (as the
  // name of a type parameter bound to a volatile argument), which the plain
  // type it stands for does not carry; it points at volatile to overloads.
  CCastOperation(OperandPtr operand, DatatypePtr target_type, bool written_volatile = false);
  CCastOperation(const CCastOperation& source, SCloneMap& clones, const ScopePtr& scope);
  DatatypePtr GetTargetType() const { return target_type_; }
  bool is_written_volatile() const { return written_volatile_; }
  // The type of a cast is known from construction, so neither the operand nor the scope is
  // consulted. It is null if the cast was built with a null target type.
  DatatypePtr get_result_type(const ScopePtr&) const override { return target_type_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  const DatatypePtr target_type_;
  const bool written_volatile_;
};

// The text of a data type as messages show it, which the data-type family
// provides; a cast prints its target type through it.
using DatatypeTextFunction = std::string (*)(const IDatatype& type, uint16_t indent);
// A plain function pointer carries no state, so only a free function, a static method or a lambda
// without captures fits. It takes the type by reference, which leaves a cast without a target type
// nothing to pass.
void SetDatatypeTextFunction(DatatypeTextFunction function);

class CIndexOperation final : public CUnaryOperation {
 public:
  CIndexOperation(OperandPtr indexed, std::vector<OperandPtr> indexes);
  // Treats its inputs differently: the indexed operand is shared with the source, while the index
  // operands are cloned and get ids of their own. For a[i, 2] the copy points at the same `a` but
  // holds a new `i` and a new `2`.
  CIndexOperation(const CIndexOperation& source, SCloneMap& clones, const ScopePtr& scope);
  // Returns a copy of the vector. Adding or removing entries in it does not change the operation,
  // although the operands it points at are the operation's own.
  std::vector<OperandPtr> GetIndexes() const;
  // Prints the indentation alone, three spaces at 3, with neither the indexed operand nor the
  // indexes.
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  std::vector<OperandPtr> indexes_;
};

// Control-flow keywords with a position of their own.
class CBreakOperation final : public IOperation {
 public:
  // There is no operand to take a position from, so the caller supplies it, and it cannot change
  // afterwards.
  CBreakOperation(uint32_t file, uint16_t line);
  CBreakOperation(const CBreakOperation& source, SCloneMap& clones, const ScopePtr& scope);
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  const uint32_t file_;
  const uint16_t line_;
};

// Kept apart from CBreakOperation although it has the same shape, so that the two can be told
// apart by type as well as by name.
class CContinueOperation final : public IOperation {
 public:
  CContinueOperation(uint32_t file, uint16_t line);
  CContinueOperation(const CContinueOperation& source, SCloneMap& clones,
                     const ScopePtr& scope);
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  const uint32_t file_;
  const uint16_t line_;
};

class CReturnOperation final : public IOperation {
 public:
  CReturnOperation(uint32_t file, uint16_t line, bool interrupt);
  // The position belongs to the return itself and is not taken from the value.
  CReturnOperation(OperandPtr value, uint32_t file, uint16_t line, bool interrupt);
  // Before generation the copy shares the value operand with its source; position and interrupt
  // flag are carried over.
  CReturnOperation(const CReturnOperation& source, SCloneMap& clones, const ScopePtr& scope);
  OperandPtr GetValue() const;
  bool is_interrupt() const { return interrupt_; }
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  // The value goes on a line of its own, one column deeper: at indentation 2, returning v prints "
  // return", then "   v", each ended by a line feed. Without a value only the first line appears.
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  OperandPtr value_;
  const uint32_t file_;
  const uint16_t line_;
  const bool interrupt_;
};

// condition ? true value : false value. Its result type is set by its own
// generation; a copy keeps only that.
class CTernaryOperation final : public IOperation {
 public:
  CTernaryOperation(OperandPtr condition, OperandPtr true_value, OperandPtr false_value);
  // Leaves the three operands null in the copy, so code that walks a cloned ternary must expect
  // null from their getters.
  CTernaryOperation(const CTernaryOperation& source, SCloneMap& clones,
                    const ScopePtr& scope);
  OperandPtr GetCondition() const;
  OperandPtr GetTrueValue() const;
  OperandPtr GetFalseValue() const;
  void SetCondition(OperandPtr operand);
  void SetTrueValue(OperandPtr operand);
  void SetFalseValue(OperandPtr operand);
  // Has to be called before the result type is of use; the type is stored, not worked out from the
  // two values. The same pointer is passed on to clones.
  void SetResultType(DatatypePtr type);
  DatatypePtr get_result_type(const ScopePtr& scope) const override;
  uint32_t get_source_file() const override;
  uint16_t get_source_line() const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  OperandPtr condition_, true_value_, false_value_;
  DatatypePtr result_type_;
};

// scope::member: the qualifying scope or type is a data type (scopes are).
class CNamespaceOperation final : public IOperation {
 public:
  // Both the member and the scope may be null; SetScope can supply the scope later.
  CNamespaceOperation(OperandPtr member, DatatypePtr scope_or_type, uint32_t file, uint16_t line);
  CNamespaceOperation(const CNamespaceOperation& source, SCloneMap& clones,
                      const ScopePtr& scope);
  OperandPtr GetMember() const;
  DatatypePtr GetScope() const;
  void SetScope(DatatypePtr scope_or_type);
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  // Ignores the indentation. With a null scope nothing stands before the colons, so member m gives
  // "::m", and a null member gives "::?".
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  OperandPtr member_;
  DatatypePtr scope_;
  const uint32_t file_;
  const uint16_t line_;
};

// object.member or object->member (access kind 1).
class CMemberOperation final : public IOperation {
 public:
  CMemberOperation(OperandPtr object, std::string member, uint32_t file, uint16_t line,
                   int32_t access_kind);
  CMemberOperation(const CMemberOperation& source, SCloneMap& clones, const ScopePtr& scope);
  OperandPtr GetObject() const;
  // Null until SetObjectType has been called, and FindMember depends on it: set the type before
  // looking up the member.
  DatatypePtr GetObjectType() const;
  void SetObjectType(DatatypePtr type);
  std::string GetMemberName() const { return member_; }
  // The member the access names in its object's aggregate; empty before the
  // object type is known or when it is no aggregate.
  std::shared_ptr<CVar> FindMember() const;
  // Affects more than the dump shows: an access of kind 1 is still printed with a dot, as "s.m".
  int32_t access_kind() const { return access_kind_; }
  // Replaces the object operand; the index is not used.
  void SetOp(OperandPtr operand, int index) override;
  uint32_t get_source_file() const override { return file_; }
  uint16_t get_source_line() const override { return line_; }
  std::string dump(uint16_t indent) const override;
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override;

 private:
  // Not entered in the list that get_operands() returns, which stays empty even after SetOp. Code
  // that visits operands through that list has to ask GetObject() as well.
  OperandPtr object_;
  DatatypePtr object_type_;
  const std::string member_;
  const uint32_t file_;
  const uint16_t line_;
  const int32_t access_kind_;
};

}  // namespace halcyra
}  // namespace tarvix
