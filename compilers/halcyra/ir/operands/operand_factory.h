// The only way operands are made: each factory builds one operand class in
// a shared pointer. Constants take the type their value needs unless one is
// given.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <boost/optional.hpp>

#include "grammar/my_position_iterator.h"
#include "ir/operands/operand_kinds.h"

namespace tarvix {
namespace halcyra {

class IParam;

// The low 32 bits, typed by the smallest unsigned type that holds them, or
// signed long for a negative value.
OperandPtr MakeIntOperand(int64_t value, const std::shared_ptr<CScope>& scope, uint32_t file,
                          uint16_t line);
OperandPtr MakeNumOperand(int64_t value, const DatatypePtr& type, uint32_t file, uint16_t line);
OperandPtr MakeFloatOperand(double value, const std::shared_ptr<CScope>& scope, uint32_t file,
                            uint16_t line);
OperandPtr MakeTypedFloatOperand(double value, const DatatypePtr& type, uint32_t file,
                                 uint16_t line);
OperandPtr MakeValueOperand(const const_value& value, const std::shared_ptr<CScope>& scope,
                            uint32_t file, uint16_t line);
OperandPtr MakeTypedValueOperand(const const_value& value, const DatatypePtr& type, uint32_t file,
                                 uint16_t line);
OperandPtr MakeBoolOperand(bool flag, const std::shared_ptr<CScope>& scope, uint32_t file,
                           uint16_t line);

OperandPtr MakeVarOperandTyped(const std::shared_ptr<CVar>& variable, const DatatypePtr& type,
                               bool written, uint32_t file, uint16_t line,
                               boost::optional<uint16_t> offset = boost::none);
OperandPtr MakeVarOperand(const std::shared_ptr<CVar>& variable, bool written, uint32_t file,
                          uint16_t line, boost::optional<uint16_t> offset = boost::none);
OperandPtr MakeParamOperand(const std::shared_ptr<IParam>& param, uint32_t file, uint16_t line);
OperandPtr MakeCodeOperand(const OperationPtr& operation, uint32_t file, uint16_t line);
OperandPtr MakeCodeOperandTyped(const OperationPtr& operation, const DatatypePtr& type,
                                uint32_t file, uint16_t line);
OperandPtr MakeTypedCodeOperand(const DatatypePtr& type, uint32_t file, uint16_t line);
OperandPtr MakeIdOperand(const std::string& name, uint32_t file, uint16_t line);
OperandPtr MakeStringOperand(const std::string& text, uint32_t file, uint16_t line);
OperandPtr MakeIndirectOperand(const DatatypePtr& type, bool written, uint32_t file,
                               uint16_t line);
OperandPtr MakeBitAccessOperand(const std::string& name, uint16_t bit, bool written,
                                uint32_t file, uint16_t line);
OperandPtr MakePostFixOperand(const OperandPtr& inner, int32_t direction, uint32_t file,
                              uint16_t line);
OperandPtr MakeAsmOperand(const my_position_iterator& begin, const my_position_iterator& end,
                          uint32_t file, uint16_t line);

// Parse positions that refer to no text: the file name of the number (from
// the scope's chain of file lists; none when unknown) and the line.
my_position_iterator MakeDeclRecord(const std::shared_ptr<CScope>& scope, uint32_t file,
                                    uint16_t line);
my_position_iterator MakeDeclRecordAt(const std::shared_ptr<CScope>& scope,
                                      const COperand& operand);
my_position_iterator MakeDeclRecordNamed(const std::string& file_name, uint16_t line);

}  // namespace halcyra
}  // namespace tarvix
