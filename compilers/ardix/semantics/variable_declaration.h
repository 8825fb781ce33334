// Declaration statements: the type once, then each declarator's variable
// with its storage, dimensions, fixed address and initial value.
#pragma once

#include <cstdint>

#include "model/template_arg.h"
#include "semantics/data_type_resolution.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class COperand;
class CVar;
class CVarContainer;

// Returns `code` (a new code operand when null) with the declaration's code
// appended, or null after an error (`code` is then destroyed). A static
// member's qualifier written with a class template's arguments ("box<T>::")
// names `instance`, the instance whose member is defined.
COperand* TranslateVariableDeclaration(ParseNodeIterator node, ParseNodeIterator end,
                                       COperand* code, CVarContainer* container,
                                       const TemplArgList* template_args,
                                       CDataType* instance = nullptr);

// One variable of `type` at pointer `level` and of the dimensions `dims`,
// named by `name_node`, with the declarator parts (fixed address,
// initializer) in [parts, last), as a declaration of that type would declare
// it; returns as TranslateVariableDeclaration does.
COperand* TranslateDeclarator(const ParseNode& declaration, ParseNodeIterator name_node,
                              ParseNodeIterator parts, ParseNodeIterator last, CDataType* type,
                              uint16_t level, const StorageWords& words,
                              const DimensionList& dims, COperand* code,
                              CVarContainer* container);

// Whether a second declaration of `old_var` is accepted; reports why not.
bool CheckRedeclaration(const ParseNode& name_node, CDataType* type, uint16_t pointer_level,
                        bool is_static, bool is_const, bool is_extern, CVar* old_var);

// The class bytes of the objects of a class among the members of the
// object at `bit_offset` of `var` (through it when it is a pointer), its
// base parts' members included, at any depth and in each element of a
// member array; null when one failed.
COperand* InitMemberObjects(CVar* var, CDataType* type, uint32_t bit_offset, COperand* code,
                            const char* file, int line);

// '= 0' into every element of a static variable (the variable itself when
// it is no array), appended to *code (made when null); false when an
// assignment fails.
bool ZeroStatic(CVar* var, COperand** code, const ParseNode& where);

// The number of top-level elements of the brace initialiser after a
// declarator's dimensions, or -1.
int CountInitializerElements(NodeRange rest);

}  // namespace ardix
}  // namespace tarvix
