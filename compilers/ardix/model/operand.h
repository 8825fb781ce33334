// Operands: what the translator and the code generator pass between
// expression nodes (a variable, a constant, generated code or a string
// literal) with its type, pointer level and the instructions generated so
// far; and the result descriptor an operation is asked to fill.
#pragma once

#include <cstdint>
#include <string>

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CVar;

enum OperandKind : uint32_t {
  kOperandVar = 0,
  kOperandConst = 1,
  kOperandCode = 2,
  kOperandString = 3,
};

// Every class of the family has the same fields; the subclasses only replace
// virtual operations.
class COperand {
 public:
  COperand(uint32_t kind, CDataType* type, uint16_t byte_offset, uint16_t pointer_level);
  // A plain COperand copy of any operand; the scratch word starts at 0.
  COperand(const COperand& other);
  COperand& operator=(const COperand&) = delete;
  virtual ~COperand();

  // The type as messages show it.
  virtual std::string GetText() const;
  virtual uint16_t GetBitSize() const;
  virtual bool IsSigned() const;

  // Own pointer level plus the type's own (one level for a string instead).
  uint16_t GetPointerLevel() const;
  // A level with bit 15 set (negative) is stored as 0.
  void SetPointerLevel(int level);

  // List 1, 2 or 3; null for any other number.
  InstrList* GetCodeList(int number);
  // Appends a label record (code 272, kind 0, the label id as operand) to
  // list 1, 2 or 3; false, and nothing appended, for any other number.
  bool AddLineInfo(uint32_t label_id, uint32_t file_id, uint16_t line, int list_number);
  // Appends the source's list 1 to list 1, empties it and takes over the
  // source's type (or `type` when given), pointer level and access flags.
  bool MoveCodeFrom(COperand* source, CDataType* type = nullptr);
  // Appends the source's list `from` to this operand's list `to`.
  bool MoveCode(COperand* source, int from, int to);
  // Lists 1, 2 and 3 in that order; stops at the first move that fails.
  bool MoveAllCode(COperand* source);

  // The variable of a variable operand, null for every other kind.
  CVar* GetVar() const { return kind == kOperandVar ? var : nullptr; }
  // Only for constant operands: callers test the kind first.
  int64_t GetConstValue() const { return value; }

  // Empties list 1, 2 or 3, or all three for 0.
  void ClearCode(int selector);
  // Appends list 2, then list 3, to list 1; returns this operand.
  COperand* FlattenCode();

  // Every record of list 1, as the -dev listing shows it.
  void PrintCode() const;

  // Owned by the operation layer: created, cleared and copied here only.
  uint16_t work_word1 = 0;
  uint16_t work_word2 = 0;
  std::string text;
  CVar* var = nullptr;
  int64_t value = 0;
  InstrList list1;
  InstrList list2;
  InstrList list3;
  uint16_t byte_offset;
  CDataType* data_type;
  uint16_t pointer_level;
  // Travel with the type and pointer level; the translator's: the first
  // marks an l-value, the second a value reached through FSR.
  uint8_t access_flag1 = 0;
  uint8_t access_flag2 = 0;
  // The value is already 0 or 1 (a comparison or logical result).
  uint8_t boolean_flag = 0;
  // A constant's type as C has it, from its literal's base and suffix or
  // from its cast: `data_type` is only the smallest type that holds the
  // value, and the operators whose outcome depends on C's type ('/', '%',
  // '~') ask for this one. Null for the constants the compiler makes.
  CDataType* written_type = nullptr;
  // Not taken over by the copy constructor; the operation layer's.
  uint32_t scratch_word = 0;
  uint8_t array_flag = 0;
  uint8_t work_flag1 = 0;
  uint8_t work_flag2 = 0;
  uint8_t work_flag3 = 1;
  uint32_t kind;
  uint16_t counter = 0;

 protected:
  // The type's size at a total pointer level.
  uint16_t BitSizeAtLevel(uint32_t level) const;
};

class CVarOperand : public COperand {
 public:
  CVarOperand(CVar* variable, CDataType* type, uint16_t byte_offset, uint16_t pointer_level);
  uint16_t GetBitSize() const override;
};

class CConstOperand : public COperand {
 public:
  CConstOperand(int64_t value, CDataType* type, uint16_t byte_offset);
};

class CCodeOperand : public COperand {
 public:
  CCodeOperand(CDataType* type, uint16_t byte_offset);
};

class CStringOperand : public COperand {
 public:
  CStringOperand(const std::string& literal, CDataType* type);
  std::string GetText() const override;
};

// Creation. Each returns a new operand; the caller owns it.
COperand* NewVarOperand(CVar* variable, CDataType* type, uint16_t byte_offset);
// The value is taken as a signed 32-bit number, narrowed to the type, and a
// plain integer type is then replaced by the smallest that holds the value.
COperand* NewConstOperand(int32_t value, CDataType* type, uint16_t byte_offset);
COperand* NewCodeOperand(uint16_t value = 0);
COperand* NewCodeOperandOfType(CDataType* type, uint16_t value);
COperand* NewStringOperand(const std::string& literal, CDataType* type);

// The result descriptor the translator hands to an operation.
enum OpResultKind : uint32_t {
  kResultTyped = 0,
  kResultCondition = 1,
  kResultFromOperands = 2,
};

class COpResult {
 public:
  COpResult() = default;
  COpResult(CDataType* type, uint16_t pointer_level) { InitType(type, pointer_level); }

  // A typed value (kind 0); the flags are cleared.
  void InitType(CDataType* type, uint16_t pointer_level);
  // A result of that kind without type: level 0, flags cleared.
  void InitKind(uint32_t kind);
  // A condition result (kind 1) jumping to the two targets.
  void InitTargets(uint32_t target1, uint32_t target2);
  // The operand's type and own pointer level, kind 0; the third flag marks a
  // static variable.
  void InitFromOperand(const COperand* operand);
  void SetKind(uint32_t new_kind) { kind = new_kind; }
  // The data pointer's size at a non-zero total level, else the type's size.
  uint16_t GetBitSize() const;

  uint32_t kind = kResultTyped;
  CDataType* data_type = nullptr;
  uint16_t pointer_level = 0;
  uint32_t target1 = 0;
  uint32_t target2 = 0;
  // The operation layer's.
  uint8_t flag1 = 0;
  uint8_t flag2 = 0;
  uint8_t flag3 = 0;
};

}  // namespace ardix
}  // namespace tarvix
