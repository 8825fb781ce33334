/*
 * Wraps the construction of each operand class in a function returning a shared pointer, which the
 * operands need because their generation calls shared_from_this. Constants pass through a few
 * layers: a const_value is split into integer or double, a type is chosen from the scope or taken
 * from the caller, and a CNumOperand is built. Missing scopes, variables and parameters are
 * tolerated and lead to null types or variables. The last functions build position records that
 * carry just a file name and a line.
 */
#include "ir/operands/operand_factory.h"

#include <mutex>
#include <set>

#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// Gives null when there is no scope or no global scope, so the constant is then built untyped.
DatatypePtr GlobalType(const std::shared_ptr<CScope>& scope, const char* name) {
  auto global = scope ? scope->get_global_scope() : nullptr;
  return global ? global->find_type(name, false) : nullptr;
}

// File names of position records that refer to no text live as long as the
// process, like the names of the parsed files.
const char* InternFileName(const std::string& name) {
  // A std::set never moves its elements on insertion, so the returned pointer stays valid as more
  // names arrive. A repeated name yields the pointer of the first insertion. The mutex is needed
  // because the set is shared by all callers.
  static std::mutex lock;
  static std::set<std::string> names;
  std::lock_guard<std::mutex> hold(lock);
  return names.insert(name).first->c_str();
}

}  // namespace

OperandPtr MakeIntOperand(int64_t value, const std::shared_ptr<CScope>& scope, uint32_t file,
                          uint16_t line) {
  // The stored value is the low 32 bits read as signed, while the type is looked up from a
  // separate number. For 0xFFFFFFFF the operand stores -1 but asks for the type of 4294967295; for
  // -1 it also stores -1 but asks with all 64 bits set, so the lookup can tell the two apart.
  const int64_t stored = static_cast<int32_t>(static_cast<uint32_t>(value));
  const uint64_t asked = value < 0 ? static_cast<uint64_t>(stored)
                                   : static_cast<uint64_t>(static_cast<uint32_t>(value));
  DatatypePtr type = scope ? scope->find_constant_type(asked) : nullptr;
  return MakeNumOperand(stored, type, file, line);
}

OperandPtr MakeNumOperand(int64_t value, const DatatypePtr& type, uint32_t file, uint16_t line) {
  return std::make_shared<CNumOperand>(const_value(value), type, file, line);
}

OperandPtr MakeFloatOperand(double value, const std::shared_ptr<CScope>& scope, uint32_t file,
                            uint16_t line) {
  return MakeTypedFloatOperand(value, GlobalType(scope, "float"), file, line);
}

OperandPtr MakeTypedFloatOperand(double value, const DatatypePtr& type, uint32_t file,
                                 uint16_t line) {
  return std::make_shared<CNumOperand>(const_value(value), type, file, line);
}

OperandPtr MakeValueOperand(const const_value& value, const std::shared_ptr<CScope>& scope,
                            uint32_t file, uint16_t line) {
  // The pointer form of boost::get returns null when the variant holds another type, which makes
  // it the test for an integer. The reference form below would throw on a mismatch, but is reached
  // only for the double.
  if (const int64_t* integer = boost::get<int64_t>(&value))
    return MakeIntOperand(*integer, scope, file, line);
  return MakeFloatOperand(boost::get<double>(value), scope, file, line);
}

OperandPtr MakeTypedValueOperand(const const_value& value, const DatatypePtr& type, uint32_t file,
                                 uint16_t line) {
  if (const int64_t* integer = boost::get<int64_t>(&value))
    return MakeNumOperand(*integer, type, file, line);
  return MakeTypedFloatOperand(boost::get<double>(value), type, file, line);
}

// The flag becomes the integer 1 or 0, typed by the global scope's bool type.
OperandPtr MakeBoolOperand(bool flag, const std::shared_ptr<CScope>& scope, uint32_t file,
                           uint16_t line) {
  return MakeNumOperand(flag ? 1 : 0, GlobalType(scope, "bool"), file, line);
}

OperandPtr MakeVarOperandTyped(const std::shared_ptr<CVar>& variable, const DatatypePtr& type,
                               bool written, uint32_t file, uint16_t line,
                               boost::optional<uint16_t> offset) {
  auto operand = std::make_shared<CVarOperand>(variable, type, written, file, line);
  // An offset of 0 is not the same as no offset: it still marks an operand of an array variable as
  // an array element. Without an offset neither the mark nor the offset is touched.
  if (offset) {
    if (variable && !variable->is_not_array()) operand->set_array_element(true);
    operand->set_offset(*offset);
  }
  return operand;
}

OperandPtr MakeVarOperand(const std::shared_ptr<CVar>& variable, bool written, uint32_t file,
                          uint16_t line, boost::optional<uint16_t> offset) {
  // The variable's own type is used, and a null variable gives an operand with neither variable
  // nor type.
  return MakeVarOperandTyped(variable, variable ? variable->get_type() : nullptr, written, file,
                             line, offset);
}

OperandPtr MakeParamOperand(const std::shared_ptr<IParam>& param, uint32_t file, uint16_t line) {
  std::shared_ptr<CVar> variable = param ? param->get_var() : nullptr;
  // A parameter operand is created as written, so this factory suits a parameter that receives a
  // value; to read one, use MakeVarOperand with written false.
  return MakeVarOperandTyped(variable, variable ? variable->get_type() : nullptr, true, file,
                             line);
}

OperandPtr MakeCodeOperand(const OperationPtr& operation, uint32_t file, uint16_t line) {
  // The type is left null here; use MakeCodeOperandTyped when it is already known.
  return std::make_shared<CCodeOperand>(operation, nullptr, file, line);
}

OperandPtr MakeCodeOperandTyped(const OperationPtr& operation, const DatatypePtr& type,
                                uint32_t file, uint16_t line) {
  return std::make_shared<CCodeOperand>(operation, type, file, line);
}

OperandPtr MakeTypedCodeOperand(const DatatypePtr& type, uint32_t file, uint16_t line) {
  // With no operation the operand is its own value, so the caller supplies the code itself.
  return std::make_shared<CCodeOperand>(nullptr, type, file, line);
}

OperandPtr MakeIdOperand(const std::string& name, uint32_t file, uint16_t line) {
  return std::make_shared<CIdOperand>(name, file, line);
}

OperandPtr MakeStringOperand(const std::string& text, uint32_t file, uint16_t line) {
  return std::make_shared<CStringOperand>(text, file, line);
}

OperandPtr MakeIndirectOperand(const DatatypePtr& type, bool written, uint32_t file,
                               uint16_t line) {
  return std::make_shared<CIndirectOperand>(type, written, file, line);
}

OperandPtr MakeBitAccessOperand(const std::string& name, uint16_t bit, bool written,
                                uint32_t file, uint16_t line) {
  return std::make_shared<CBitAccessOperand>(name, bit, written, file, line);
}

OperandPtr MakePostFixOperand(const OperandPtr& inner, int32_t direction, uint32_t file,
                              uint16_t line) {
  return std::make_shared<CPostFixOperand>(inner, direction, file, line);
}

OperandPtr MakeAsmOperand(const my_position_iterator& begin, const my_position_iterator& end,
                          uint32_t file, uint16_t line) {
  return std::make_shared<CAsmOperand>(begin, end, file, line);
}

my_position_iterator MakeDeclRecord(const std::shared_ptr<CScope>& scope, uint32_t file,
                                    uint16_t line) {
  my_position_iterator record;
  // The record holds a bare pointer to the name and does not own it. Without a scope the name is
  // null, but the line is still set.
  record.file_name = scope ? scope->get_file_name(file) : nullptr;
  record.line = line;
  return record;
}

my_position_iterator MakeDeclRecordAt(const std::shared_ptr<CScope>& scope,
                                      const COperand& operand) {
  return MakeDeclRecord(scope, operand.get_source_file(), operand.get_source_line());
}

my_position_iterator MakeDeclRecordNamed(const std::string& file_name, uint16_t line) {
  my_position_iterator record;
  // The argument may be a temporary string, so the record has to point at the interned copy
  // instead of at the argument's buffer.
  record.file_name = InternFileName(file_name);
  record.line = line;
  return record;
}

}  // namespace halcyra
}  // namespace tarvix
