#include "grammar/statement/untaken_arms.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "driver/print_manager.h"
#include "grammar/remembered_class.h"
#include "grammar/statement/kept_arm_records.h"
#include "grammar/types/plaintype_actions.h"
#include "ir/object_id.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/constant.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/scope_shape.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

// A constant as C holds it: an integer with whether its type, once
// promoted, is unsigned, or a floating value.
struct SConstant {
  bool real = false;
  double number = 0;
  int64_t integer = 0;
  bool is_unsigned = false;
  unsigned bits = 16;  // of the promoted type
};

constexpr int64_t kIntMin = -32768;
constexpr int64_t kIntMax = 32767;

bool PlainInteger(const IDatatype& type) {
  return type.get_kind() == kPlainKind && !type.is_pointer() && !type.is_reference();
}

// Unsigned once promoted: an unsigned type of int's width or wider (24
// bits included, which C has no rule for: a negative number is never
// compared with one here).
bool PromotesUnsigned(const IDatatype& type) {
  return PlainInteger(type) && !type.is_signed() && type.get_size() >= 16;
}

unsigned PromotedBits(const IDatatype& type) {
  return PlainInteger(type) && type.get_size() > 16 ? type.get_size() : 16;
}

bool Evaluate(const OperandPtr& operand, SConstant* out, int depth);

// Whether the read going on may depend on the instance's value arguments.
bool& ValuesReadable() {
  thread_local bool values = false;
  return values;
}

bool Number(const CNumOperand& operand, SConstant* out) {
  bool is_constant = false;
  const const_value value = operand.get_const_value(&is_constant);
  if (!is_constant) return false;
  if (const double* real = boost::get<double>(&value)) {
    out->real = true;
    out->number = *real;
    return true;
  }
  const int64_t integer = boost::get<int64_t>(value);
  // A decimal of more than 31 bits would be unsigned long.
  if (integer < std::numeric_limits<int32_t>::min() ||
      integer > std::numeric_limits<int32_t>::max())
    return false;
  out->integer = integer;
  out->bits = integer < kIntMin || integer > kIntMax ? 32 : 16;
  const DatatypePtr source = operand.get_source_type();
  if (!source) return true;
  if (source->get_kind() == kFloatingKind) {
    out->real = true;
    out->number = double(integer);
    return true;
  }
  if (!PlainInteger(*source)) return false;
  out->is_unsigned = PromotesUnsigned(*source);
  out->bits = PromotedBits(*source);
  return !(out->is_unsigned && integer < 0);
}

// A value parameter of the instance being read, as code generation finds
// the name: the argument's value in the parameter's type, in a read that
// may depend on it (one that is never copied for other values).
bool BoundValue(const COperand& operand, SConstant* out) {
  if (!ValuesReadable()) return false;
  const std::shared_ptr<IContext> context = current_instance_context();
  const ConstantPtr bound = context ? context->find_bound_constant(operand.get_name()) : nullptr;
  const boost::optional<const_value> held = bound ? bound->get_value() : boost::none;
  if (!held) return false;
  const int64_t* integer = boost::get<int64_t>(&*held);
  const DatatypePtr type = bound->get_type();
  if (!integer || !type || *integer < std::numeric_limits<int32_t>::min() ||
      *integer > std::numeric_limits<int32_t>::max())
    return false;
  if (type->get_kind() != kBoolKind && type->get_kind() != kBitKind && !PlainInteger(*type))
    return false;
  out->integer = *integer;
  out->is_unsigned = PromotesUnsigned(*type);
  out->bits = PromotedBits(*type);
  return !(out->is_unsigned && *integer < 0);
}

bool Cast(const CCastOperation& cast, SConstant* out, int depth) {
  SConstant value;
  const DatatypePtr target = cast.GetTargetType();
  if (!target || !Evaluate(cast.GetOperand(), &value, depth)) return false;
  const uint16_t kind = target->get_kind();
  if (kind == kFloatingKind) {
    out->real = true;
    out->number = value.real ? value.number : double(value.integer);
    return true;
  }
  // A pointer takes the number as an unsigned integer of its width does.
  const bool pointer = kind == kPlainKind && target->is_pointer() && !target->is_reference();
  if (!(PlainInteger(*target) || pointer || kind == kBoolKind || kind == kBitKind)) return false;
  const const_value cut = convert_constant(
      value.real ? const_value(value.number) : const_value(value.integer), target);
  const int64_t* integer = boost::get<int64_t>(&cut);
  if (!integer) return false;
  out->integer = *integer;
  out->is_unsigned = pointer ? !target->is_signed() && target->get_size() >= 16
                             : PromotesUnsigned(*target);
  out->bits = pointer || !PlainInteger(*target) || target->get_size() <= 16 ? 16
                                                                          : target->get_size();
  return true;
}

bool Truth(const SConstant& value) { return value.real ? value.number != 0 : value.integer != 0; }

SConstant Boolean(bool value) {
  SConstant result;
  result.integer = value ? 1 : 0;
  return result;
}

// The operations a condition is evaluated through, told apart by class.
enum class EOp : uint8_t {
  kOther, kCast, kNot, kNegation, kAnd, kOr, kEqu, kNequ, kLess, kLessequ, kMore, kMoreequ,
  kAdd, kSub, kMul, kBitAnd, kBitOr, kBitXor, kRightShift, kLeftShift
};

template <class Operation>
bool Is(const IOperation& operation) {
  return dynamic_cast<const Operation*>(&operation) != nullptr;
}

EOp ClassOf(const IOperation& operation) {
  if (Is<CCastOperation>(operation)) return EOp::kCast;
  if (Is<CLogicalnotOperation>(operation)) return EOp::kNot;
  if (Is<CNegationOperation>(operation)) return EOp::kNegation;
  if (Is<CLogicalandOperation>(operation)) return EOp::kAnd;
  if (Is<CLogicalorOperation>(operation)) return EOp::kOr;
  if (Is<CEquOperation>(operation)) return EOp::kEqu;
  if (Is<CNequOperation>(operation)) return EOp::kNequ;
  if (Is<CLessOperation>(operation)) return EOp::kLess;
  if (Is<CLessequOperation>(operation)) return EOp::kLessequ;
  if (Is<CMoreOperation>(operation)) return EOp::kMore;
  if (Is<CMoreequOperation>(operation)) return EOp::kMoreequ;
  if (Is<CAddOperation>(operation)) return EOp::kAdd;
  if (Is<CSubOperation>(operation)) return EOp::kSub;
  if (Is<CMulOperation>(operation)) return EOp::kMul;
  if (Is<CBitwiseandOperation>(operation)) return EOp::kBitAnd;
  if (Is<CBitwiseorOperation>(operation)) return EOp::kBitOr;
  if (Is<CBitwisexorOperation>(operation)) return EOp::kBitXor;
  if (Is<CRightshiftOperation>(operation)) return EOp::kRightShift;
  if (Is<CLeftshiftOperation>(operation)) return EOp::kLeftShift;
  return EOp::kOther;
}

bool Unary(const CUnaryOperation& operation, EOp op, SConstant* out, int depth) {
  SConstant value;
  if (!Evaluate(operation.GetOperand(), &value, depth)) return false;
  if (op == EOp::kNot) {
    *out = Boolean(!Truth(value));
    return true;
  }
  if (value.real) {
    *out = value;
    out->number = -value.number;
    return true;
  }
  if (value.is_unsigned || value.integer > kIntMax + 1) return false;
  *out = value;
  out->integer = -value.integer;
  return true;
}

// A comparison that C makes in an unsigned type with a negative operand,
// or one of a floating value and an integer beyond a double's exact range,
// is no comparison of the numbers themselves: left alone.
bool Compared(const SConstant& a, const SConstant& b, int* order) {
  if (a.real || b.real) {
    const double x = a.real ? a.number : double(a.integer);
    const double y = b.real ? b.number : double(b.integer);
    if (x != x || y != y) return false;
    *order = x < y ? -1 : x > y ? 1 : 0;
    return true;
  }
  if ((a.integer < 0 && b.is_unsigned) || (b.integer < 0 && a.is_unsigned)) return false;
  *order = a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
  return true;
}

bool Binary(const CBinaryOperation& operation, EOp op, SConstant* out, int depth) {
  SConstant a, b;
  if (!Evaluate(operation.GetLeft(), &a, depth) || !Evaluate(operation.GetRight(), &b, depth))
    return false;
  int order = 0;
  switch (op) {
    case EOp::kAnd:
      *out = Boolean(Truth(a) && Truth(b));
      return true;
    case EOp::kOr:
      *out = Boolean(Truth(a) || Truth(b));
      return true;
    case EOp::kEqu:
    case EOp::kNequ:
    case EOp::kLess:
    case EOp::kLessequ:
    case EOp::kMore:
    case EOp::kMoreequ:
      if (!Compared(a, b, &order)) return false;
      *out = Boolean(op == EOp::kEqu       ? order == 0
                     : op == EOp::kNequ    ? order != 0
                     : op == EOp::kLess    ? order < 0
                     : op == EOp::kLessequ ? order <= 0
                     : op == EOp::kMore    ? order > 0
                                           : order >= 0);
      return true;
    default:
      break;
  }
  // Integer arithmetic only where no width or signedness can change the
  // number: operands and result within int's range, and never below zero
  // with an unsigned operand.
  if (a.real || b.real) return false;
  out->real = false;
  out->is_unsigned = a.is_unsigned || b.is_unsigned;
  out->bits = a.bits > b.bits ? a.bits : b.bits;
  int64_t value = 0;
  switch (op) {
    case EOp::kAdd:
      value = a.integer + b.integer;
      break;
    case EOp::kSub:
      value = a.integer - b.integer;
      break;
    case EOp::kMul:
      value = a.integer * b.integer;
      break;
    case EOp::kBitAnd:
    case EOp::kBitOr:
    case EOp::kBitXor:
      // Of numbers not below zero, in any width that holds them.
      if (a.integer < 0 || b.integer < 0) return false;
      out->integer = op == EOp::kBitAnd  ? a.integer & b.integer
                     : op == EOp::kBitOr ? a.integer | b.integer
                                         : a.integer ^ b.integer;
      return true;
    case EOp::kRightShift:
    case EOp::kLeftShift:
      // In the left operand's type; no count of its width or more.
      if (a.integer < 0 || b.integer < 0 || b.integer >= int64_t(a.bits)) return false;
      out->is_unsigned = a.is_unsigned;
      out->bits = a.bits;
      if (op == EOp::kRightShift) {
        out->integer = a.integer >> b.integer;
        return true;
      }
      if (a.integer > kIntMax || b.integer > 14) return false;
      out->integer = a.integer << b.integer;
      return out->integer <= kIntMax;
    default:
      return false;
  }
  if ((out->is_unsigned && (a.integer < 0 || b.integer < 0 || value < 0)) ||
      a.integer < kIntMin || a.integer > kIntMax || b.integer < kIntMin || b.integer > kIntMax ||
      value < kIntMin || value > kIntMax)
    return false;
  out->integer = value;
  return true;
}

bool Evaluate(const OperandPtr& operand, SConstant* out, int depth) {
  if (!operand || depth > 64) return false;
  const std::type_info& kind = typeid(*operand);
  if (kind == typeid(CNumOperand)) return Number(static_cast<const CNumOperand&>(*operand), out);
  if (kind == typeid(CIdOperand)) return BoundValue(*operand, out);
  if (kind != typeid(CCodeOperand)) return false;
  const std::shared_ptr<IOperation> operation =
      static_cast<const CCodeOperand&>(*operand).get_operation();
  if (!operation) return false;
  // A condition has hundreds of operations of a few classes.
  const EOp op =
      remembered_class(*operation, [](const IOperation& object) { return ClassOf(object); });
  switch (op) {
    case EOp::kOther:
      return false;
    case EOp::kCast:
      return Cast(static_cast<const CCastOperation&>(*operation), out, depth + 1);
    case EOp::kNot:
    case EOp::kNegation:
      return Unary(static_cast<const CUnaryOperation&>(*operation), op, out, depth + 1);
    default:
      return Binary(static_cast<const CBinaryOperation&>(*operation), op, out, depth + 1);
  }
}

// What a read of an arm's text left where it was read: the scopes from the
// arm's statement out to the function, the function's owner and the file.
std::vector<SScopeShape> ShapesAround(std::shared_ptr<CScope> scope) {
  std::vector<SScopeShape> shapes;
  const FunctionPtr function = scope ? scope->get_function() : nullptr;
  for (int steps = 0; scope && steps < 256; ++steps) {
    shapes.emplace_back(*scope);
    if (function && scope.get() == function.get()) break;
    scope = scope->get_parent();
  }
  if (function)
    if (const std::shared_ptr<CScope> owner = function->get_parent()) shapes.emplace_back(*owner);
  if (const std::shared_ptr<CScope> global = scope ? scope->get_global_scope() : nullptr)
    shapes.emplace_back(*global);
  return shapes;
}

// The arm that pass_over_untaken_arm found, for take_untaken_arm.
struct SPendingArm {
  const char* begin = nullptr;
  const char* end = nullptr;
  uint32_t ids = 0;
  std::shared_ptr<CScope> scope;
};

struct SArmRead {
  const char* end = nullptr;
  uint32_t ids = 0;
  bool usable = true;
};

struct SOpenRead {
  const char* begin = nullptr;
  uint32_t first_id = 0;
  uint32_t messages = 0;
  uint32_t lookups = 0;
  std::vector<SScopeShape> shapes;
  bool noted = false;  // a read that may be noted
  std::vector<std::string> outer;  // names read outside the arm's function
  bool outer_overflow = false;       // more of them than are kept
};

// The arms read on this thread, by where their text begins in the file's
// text; for one file (its global scope) at a time.
struct SArmReads {
  std::weak_ptr<CScope> global;
  std::unordered_map<const char*, SArmRead> reads;
  std::vector<SOpenRead> open;
  SPendingArm pending;
  bool active = false;
};

SArmReads& arm_reads() {
  thread_local SArmReads reads;
  return reads;
}

// The thread's records for the file of `scope`, begun afresh for another.
SArmReads& reads_for(const scope_arg& scope) {
  SArmReads& reads = arm_reads();
  std::shared_ptr<CScope> global = scope->get_global_scope();
  if (reads.global.lock() != global) {
    reads.reads.clear();
    reads.global = global;
  }
  return reads;
}

bool InIdRange() { return SetThreadObjectId(PeekThreadObjectId()); }

// The names an arm's read may find outside its function and still be kept
// for later compiles (kept_arm_records).
constexpr size_t kMostOuterNames = 64;

}  // namespace

ScopedUntakenArms::ScopedUntakenArms(bool values)
    : saved_active_(arm_reads().active), saved_values_(ValuesReadable()) {
  arm_reads().active = true;
  ValuesReadable() = values;
}

ScopedUntakenArms::~ScopedUntakenArms() {
  arm_reads().active = saved_active_;
  ValuesReadable() = saved_values_;
}

bool condition_never_true(const OperandPtr& condition) {
  SConstant value;
  return Evaluate(condition, &value, 0) && !Truth(value);
}

bool pass_over_untaken_arm(statement_context& arm, const position_range& at) {
  SArmReads& reads = arm_reads();
  reads.pending = SPendingArm();
  if (!reads.active || !arm.scope || !arm.true_scope || arm.expressions.empty() || !InIdRange())
    return false;
  SArmReads& file = reads_for(arm.scope);
  const char* const begin = at.begin().position;
  auto found = file.reads.find(begin);
  const char* end = nullptr;
  uint32_t ids = 0;
  if (found != file.reads.end()) {
    if (!found->second.usable) return false;
    end = found->second.end;
    ids = found->second.ids;
  } else if (!find_kept_arm(begin, arm.scope, &end, &ids)) {
    // Neither read in this compile nor in one before it with the same text.
    return false;
  }
  if (!condition_never_true(arm.expressions.back())) return false;
  reads.pending = SPendingArm{begin, end, ids, arm.true_scope};
  return true;
}

const char* take_untaken_arm(const char* first, const char* last) {
  SArmReads& reads = arm_reads();
  const SPendingArm pending = std::move(reads.pending);
  reads.pending = SPendingArm();
  if (!pending.scope || pending.begin != first || pending.end < first || pending.end > last)
    return nullptr;
  SkipObjectIds(pending.ids);
  pending.scope->set_unread_branch();
  return pending.end;
}

void begin_arm_read(const statement_context& arm, const position_range& at) {
  SArmReads& reads = arm_reads();
  SOpenRead read;
  read.begin = at.begin().position;
  if (reads.active && arm.scope && InIdRange()) {
    read.noted = true;
    read.first_id = PeekThreadObjectId();
    // A text read before is only compared with that read.
    if (reads_for(arm.scope).reads.count(read.begin) == 0) {
      read.messages = messages_on_this_thread();
      read.lookups = bound_value_lookups();
      read.shapes = ShapesAround(arm.scope);
    }
  }
  reads.open.push_back(std::move(read));
}

void note_outer_name(const std::string& name) {
  for (SOpenRead& read : arm_reads().open) {
    if (!read.noted || read.outer_overflow) continue;
    if (std::find(read.outer.begin(), read.outer.end(), name) != read.outer.end()) continue;
    if (read.outer.size() == kMostOuterNames)
      read.outer_overflow = true;
    else
      read.outer.push_back(name);
  }
}

void abandon_arm_read() {
  SArmReads& reads = arm_reads();
  if (!reads.open.empty()) reads.open.pop_back();
}

void end_arm_read(const statement_context& arm, const position_range& text) {
  SArmReads& reads = arm_reads();
  if (reads.open.empty()) return;
  SOpenRead read = std::move(reads.open.back());
  reads.open.pop_back();
  if (!read.noted || !arm.scope || text.begin().position != read.begin) return;
  const char* end = text.end().position;
  const uint32_t ids = PeekThreadObjectId() - read.first_id;
  SArmReads& file = reads_for(arm.scope);
  auto found = file.reads.find(read.begin);
  if (found != file.reads.end()) {
    // Another read of the same text: it must take what the first took.
    if (found->second.end != end || found->second.ids != ids) {
      found->second.usable = false;
      drop_kept_arm(read.begin);
    }
    return;
  }
  std::vector<SScopeShape> after = ShapesAround(arm.scope);
  // The arm's scope joined its statement's scope; nothing else may have.
  if (!after.empty() && after.front().units > 0) --after.front().units;
  const bool steady = read.messages == messages_on_this_thread() &&
                      read.lookups == bound_value_lookups() && read.shapes == after &&
                      std::memchr(read.begin, '"', size_t(end - read.begin)) == nullptr;
  file.reads.emplace(read.begin, SArmRead{end, ids, steady});
  if (!steady)
    drop_kept_arm(read.begin);
  else if (!read.outer_overflow)
    keep_arm(read.begin, end, ids, arm.scope, std::move(read.outer));
}

}  // namespace halcyra
}  // namespace tarvix
