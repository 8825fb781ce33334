// Translators that the walker dispatches to and that the expression,
// statement, initialiser and class parts of the translation provide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/template_arg.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class COperand;
class COpResult;
class CVar;
class CAccessPath;

COperand* TranslatePrimaryName(ParseNodeIterator node, COperand* operand, COpResult* result,
                               bool flag);
COperand* TranslateIdentifier(ParseNodeIterator node, COperand* operand, COpResult* result);
// The variable of the name when one is declared nearer than every
// enumerator of the name that the current scope sees (a Dim in a Sub named
// like an enumerator of the file): there the name is that variable, also
// where a word of the enumerator table stands. Null otherwise.
CVar* VariableHidingEnumerator(const std::string& name);
COperand* TranslatePrimaryExpression(NodeRange children, COperand* operand, COpResult* result,
                                     bool flag, bool address_mode);
COperand* TranslateBinaryExpression(int operator_index, ParseNodeIterator node,
                                    COperand* operand, COpResult* result, bool flag, bool swap);
// '&&' or '||' wanted as a condition: short-circuit jumps to the targets.
COperand* TranslateLogicalCondition(COpResult* result, ParseNodeIterator node,
                                    COperand* existing, bool mirror);
COperand* TranslateAssignment(int operator_index, ParseNodeIterator node, COperand* operand,
                              COpResult* result, bool flag);
COperand* TranslateUnaryExpression(ParseNodeIterator node, COperand* operand, COpResult* result,
                                   bool flag);
COperand* TranslateCast(ParseNodeIterator node, ParseNodeIterator end, COperand* operand,
                        COpResult* result, bool flag);
// The type a cast node names and the '*' after it; null (reported when
// `report`) when it names none.
CDataType* ReadCastType(const ParseNode& cast, bool report, uint16_t* levels);
COperand* TranslateSizeof(ParseNodeIterator node, COperand* operand, COpResult* result);
COperand* TranslateDelete(ParseNodeIterator node, COperand* operand);
COperand* TranslateConditionalExpr(ParseNodeIterator node, COperand* operand, COpResult* result);

COperand* TranslateBreak(ParseNodeIterator node, COperand* operand);
COperand* TranslateContinue(ParseNodeIterator node, COperand* operand);
COperand* TranslateReturn(ParseNodeIterator node, ParseNodeIterator next, COperand* operand);
COperand* TranslateIf(NodeRange children, COperand* operand);
COperand* TranslateWhile(ParseNodeIterator node, COperand* operand);
COperand* TranslateDoWhile(ParseNodeIterator node, COperand* operand);
COperand* TranslateFor(ParseNodeIterator node, COperand* operand);
COperand* TranslateSwitch(ParseNodeIterator node, COperand* operand);

// A struct, union or class definition; the defined type goes to *type.
COperand* TranslateStructDefinition(ParseNodeIterator node, COperand* operand,
                                    CDataType** type,
                                    const TemplArgList* template_args = nullptr);
// The same for a specifier node held elsewhere (a template's declaration).
COperand* TranslateStructNode(const ParseNode& node, COperand* operand, CDataType** type,
                              const TemplArgList* template_args);
bool ParseTemplateArgType(NodeRange children);

// Initialisers and class objects of a declared variable.
COperand* InitializeVariable(NodeRange initializer, CVar* var, COperand* code,
                             uint16_t byte_offset);
// The bytes of a rom table's initialiser: a brace list (from its '{') or
// one value; false when an element is no constant or the list is malformed.
bool RomInitializerBytes(NodeRange initializer, std::vector<uint8_t>* bytes);
COperand* ConstructDefault(CVar* var, uint16_t bit_offset, COperand* code,
                           const ParseNode& where);
// `count` objects one after the other from the variable's start (the
// elements of an array of objects).
COperand* ConstructWithArguments(CVar* var, ParseNodeIterator arguments, ParseNodeIterator end,
                                 COperand* code, const ParseNode& where, uint32_t count = 1);

}  // namespace ardix
}  // namespace tarvix
