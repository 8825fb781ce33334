/*
 * Turns declaration nodes into variables of a scope or container, together with the instructions
 * that initialise them. TranslateBasicDeclaration walks the groups of a statement and hands them
 * one at a time to TranslateBasicVariableDeclaration, which resolves the type, adds or finds the
 * variable, sets its storage flags and then picks one of three layouts by what follows the name.
 * Null means failure throughout, so a declaration that needs no code still yields an empty
 * operand. At global scope the instructions of a group move into the global scope's own code;
 * elsewhere they collect in the operand passed along.
 */
#include "semantics_basic/basic_declaration.h"

#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/enum_translation.h"
#include "semantics/statements/static_guard.h"
#include "semantics/statements/statement_support.h"
#include "semantics/translate_node.h"
#include "semantics/variable_declaration.h"
#include "semantics_basic/basic_initializer.h"
#include "semantics_basic/basic_type_resolution.h"

namespace tarvix {
namespace ardix {

namespace {

bool IsDeclarator(const ParseNode& node) {
  return node.id == declaration_helper_ID || node.id == call_declaration_helper_ID;
}

// The constant of one address part; floats are no address.
bool AddressPart(ParseNodeIterator node, int64_t* value) {
  // The operand serves just to read the constant and is deleted here. `*value` is written on
  // success alone, so callers must test the result first.
  COperand* operand = TranslateNode(NodeRange{node, node + 1}, nullptr, false);
  bool constant = operand && operand->kind == kOperandConst && operand->data_type &&
                  !(operand->data_type->GetBaseType() &&
                    operand->data_type->GetBaseType()->float_flag);
  if (constant) *value = operand->GetConstValue();
  delete operand;
  return constant;
}

// The "@ address[.bit]" node of a declarator into the variable.
// An array may lie in the enhanced core's linear range; a scalar may not.
bool SetFixedAddress(const ParseNode& fixed, CVar* var, bool has_dimensions) {
  auto it = fixed.children.begin();
  auto end = fixed.children.end();
  // An empty node has no first child to report at, so the node itself stands in.
  const ParseNode& at = it != end ? *it : fixed;
  std::string failed = "failed to set fixed address for variable '" +
                       BoundedText(var->GetOriginalName()) + "'";
  if (it != end) ++it;
  if (it == end) {
    ReportError(at, failed);
    return false;
  }
  ParseNodeIterator byte = it;
  ParseNodeIterator rest = it + 1;
  ParseNodeIterator rest_end = end;
  // The address may be wrapped in an expression node. Byte part, dot and bit are then its children
  // instead of siblings of the "@", and both iterators and the end must move to that list
  // together.
  if (it->id == primary_expression_ID && !it->children.empty()) {
    byte = it->children.begin();
    rest = byte + 1;
    rest_end = it->children.end();
  }
  int64_t address = 0;
  if (!AddressPart(byte, &address)) {
    ReportError(at, failed);
    return false;
  }
  int32_t fixed_address = int32_t(uint16_t(address));
  bool bit_variable = var->GetDataType()->GetBitSize() == 1;
  if (rest != rest_end && rest->id == DOT_ID) {
    ++rest;
    if (rest == rest_end) {
      ReportInternalError(at, "unexpected end of fixed address");
      return false;
    }
    int64_t bit = 0;
    // A bit number past 7 would silently name a bit of a later byte.
    if (!AddressPart(rest, &bit) || bit < 0 || bit > 7) {
      ReportError(at, failed);
      return false;
    }
    if (bit_variable) {
      // A bit variable is addressed in bits: 5.3 becomes 5 * 8 + 3 = 43. The largest result, 65535
      // * 8 + 7 = 524287, needs more than 16 bits, hence the 32-bit variable.
      fixed_address = int32_t(uint16_t(address) * 8 + bit);
    } else {
      ReportWarning(at, "bit offset of fixed address used for non-bit variable (ignored)", -1);
    }
  }
  var->SetAddress(fixed_address, has_dimensions);
  return true;
}

}  // namespace

COperand* TranslateBasicVariableDeclaration(ParseNodeIterator first, ParseNodeIterator last,
                                            COperand* code, CVarContainer* container) {
  bool is_extern = false;
  bool is_static = false;
  ParseNodeIterator it = first;
  if (it != last && it->id == basic::kExtern) {
    is_extern = true;
    ++it;
  } else if (it != last && it->id == basic::kStatic) {
    is_static = true;
    ++it;
  }
  if (it == last) return Fail(code);
  const ParseNode& declarator = *it;
  ParseNodeIterator after = it + 1;
  // Only the node directly behind the declarator counts, because `last` may lie beyond further
  // groups of the same statement.
  bool has_initializer = after != last && after->id == initializer_ID;

  BasicStorage words;
  DimensionList type_dims;
  ParseNodeIterator pos;
  // Leaves `pos` at the node behind the type, which is taken as the name. Dimensions that belong
  // to the type itself, as in String(n), arrive separately in `type_dims`.
  CDataType* type = ResolveBasicDataType(ChildrenOf(declarator), &pos, &words, true, &type_dims);
  if (!type) return Fail(code);
  ParseNodeIterator end = declarator.children.end();
  if (pos == end) return Fail(code);
  const ParseNode& name_node = *pos;
  std::string name = TrimmedText(name_node);

  // An enumerator of this scope already has the name (a member of a Type
  // has names of its own).
  if (container == CurrentScope() && IsEnumeratorOfScope(CurrentScope(), name)) {
    ReportError(name_node, "variable '" + BoundedText(name) + "' already exists");
    return Fail(code);
  }
  // Null means the name could not be added. The branch below then separates a clash with the
  // current function's name, a real redeclaration and any other refusal.
  CVar* var = container->AddVar(name, type, 0, nullptr, nullptr);
  if (var) {
    var->SetAllocated(!is_extern);
  } else {
    CFunction* function = CurrentScope()->GetFunction();
    if (function && function->name == name) {
      ReportError(name_node, "variable name can't match name of the current function");
      return Fail(code);
    }
    CVar* old = container->FindVar(name, nullptr, true, nullptr);
    // The lookup can return a variable owned by another scope; that one is not being redeclared
    // and must not be altered here.
    if (!old || old->owner_scope != container->id) {
      ReportError(name_node, "can't add variable '" + BoundedText(name) + "'");
      return Fail(code);
    }
    if (!CheckRedeclaration(name_node, type, 0, is_static, false, is_extern, old))
      return Fail(code);
    // A compatible redeclaration goes on with the existing variable, so flags, dimensions, address
    // and initialiser below apply to that object.
    var = old;
  }
  CFunction* function = CurrentScope()->GetFunction();
  if (is_static && function && function->inline_body_id != 0) {
    ReportError(name_node, "error in '" + BoundedText(var->GetOriginalName()) +
                               "', static variables inside inline functions not allowed");
    return Fail(code);
  }
  var->SetStatic(is_static);
  // An extern mark that is already set stays, even when this declaration has no extern keyword.
  if (!(var->attributes & kVarExtern)) var->SetExtern(is_extern);
  var->SetAttrBit3(words.is_volatile);
  var->is_const = false;
  if (words.is_volatile) var->assigned = true;
  var->source_file = NodeFileId(name_node);
  var->source_line = NodeLine(name_node);
  const char* file = name_node.start.file.c_str();
  int line = name_node.start.line;

  bool zero_statics = is_static && Settings().InitUninitializedStatics;
  bool in_function = CurrentScope() != GlobalScope();
  StaticGuard guard;
  // A static inside a function must be initialised once and not on every call, so its code goes
  // behind a guard. Global code needs none, and `guard` stays unopened there.
  auto guard_head = [&]() {
    if (in_function)
      EmitStaticGuardPrologue(&guard, var, &code, NodeFileId(name_node), NodeLine(name_node));
  };
  auto initialize = [&]() -> bool {
    var->is_const = false;
    // The result replaces `code` even when it is null. Nothing is left to destroy then, which is
    // why callers return nullptr directly, while a failed zero() is followed by Fail(code).
    code = TranslateBasicInitializer(ChildrenOf(*after), var, code, 0);
    if (!code) {
      ReportError(*after, "failed to initialize variable '" + BoundedText(name) + "'");
      return false;
    }
    var->assigned = true;
    return true;
  };
  auto zero = [&]() -> bool {
    guard_head();
    if (!ZeroStatic(var, &code, declarator)) {
      ReportError(declarator, "failed to initialize variable '" + BoundedText(name) + "'");
      return false;
    }
    var->assigned = true;
    return true;
  };

  // What follows the name selects the layout: nothing is A, a lone dimension node is B, anything
  // else has to be a fixed address, C.
  ++pos;
  DimensionList dims;
  bool bit_type = type->GetBitSize() == 1;
  if (pos == end) {
    // A: a scalar, or a String(n).
    if (!type_dims.empty()) var->SetDimensions(&type_dims, file, line);
    if (zero_statics && !zero()) return Fail(code);
    if (has_initializer) {
      if (zero_statics) guard_head();
      if (!initialize()) return nullptr;
    }
  } else if (pos->id == array_def_ID && pos + 1 == end) {
    // B: an array without an address.
    if (!ReadBasicDimensions(*pos, bit_type, false, declarator, &dims)) return Fail(code);
    // The name's dimensions come first and the type's last. With {4} from the name and {11} from a
    // string type the variable gets {4, 11}, four strings of 11.
    dims.insert(dims.end(), type_dims.begin(), type_dims.end());
    var->SetDimensions(&dims, file, line);
    if (has_initializer) {
      if (zero_statics) guard_head();
      if (!initialize()) return nullptr;
    } else if (zero_statics) {
      bool sized = true;
      // A zero dimension means the size is not known, so there is no extent to clear and zeroing
      // is skipped.
      for (uint16_t d : dims) sized = sized && d != 0;
      if (sized && !zero()) return Fail(code);
    }
  } else {
    // C: a fixed address, behind the name or the dimensions.
    if (pos->id == array_def_ID) {
      if (!ReadBasicDimensions(*pos, bit_type, false, declarator, &dims)) return Fail(code);
      ++pos;
    }
    if (pos == end || pos->id != basic::kFixedAddress) return Fail(code);
    dims.insert(dims.end(), type_dims.begin(), type_dims.end());
    // The address is set before the dimensions, so the flag has to say that this is an array.
    if (!SetFixedAddress(*pos, var, !dims.empty())) return Fail(code);
    if (!dims.empty()) var->SetDimensions(&dims, file, line);
    bool zero_dimension = false;
    // Evaluated before the initialiser runs: at a fixed address a zero dimension stays an error
    // even if the initialiser would supply the size.
    for (uint16_t d : var->GetDimensions()) zero_dimension = zero_dimension || d == 0;
    if (has_initializer) {
      if (zero_statics) guard_head();
      if (!initialize()) return nullptr;
    } else if (zero_statics && !zero_dimension && !zero()) {
      return Fail(code);
    }
    if (zero_dimension) {
      ReportError(declarator, "array with undefined or zero dimension");
      return Fail(code);
    }
  }
  // The guard is closed behind all initialisation code of the variable, so this has to remain the
  // last step.
  if (guard.guard) {
    if (!code) code = NewCodeOperand();
    EmitStaticGuardEpilogue(guard, code, NodeFileId(name_node), NodeLine(name_node));
  }
  return code ? code : NewCodeOperand();
}

COperand* TranslateBasicDeclaration(ParseNodeIterator node, ParseNodeIterator end,
                                    COperand* code) {
  auto starts_group = [](const ParseNode& child) {
    return IsDeclarator(child) || child.id == basic::kExtern || child.id == basic::kStatic;
  };
  // Without a group inside, the node is itself the declarator, and its siblings up to `end` may
  // hold its initialiser.
  if (node->children.empty() || !starts_group(node->children.front()))
    return TranslateBasicVariableDeclaration(node, end, code, CurrentScope());
  bool global = CurrentScope() == GlobalScope();
  bool failed = false;
  auto last = node->children.end();
  for (auto child = node->children.begin(); child != last && starts_group(*child);) {
    // Remembering the count shows whether a failed group reported anything; if not, an internal
    // error is raised so that the failure is not silent.
    int errors = ErrorCount;
    // Passing null instead of `code` keeps a failing group from destroying the instructions of
    // earlier ones, and lets the loop go on to report errors in later groups.
    COperand* declared = TranslateBasicVariableDeclaration(child, last, nullptr, CurrentScope());
    if (!declared) {
      failed = true;
      if (ErrorCount == errors && !ErrorsMuted)
        ReportInternalError(*child, "failed to translate '" + BoundedText(child->text) + "'");
    } else if (global) {
      GlobalScope()->AppendCode(declared->list1);
      delete declared;
    } else {
      if (!code) code = NewCodeOperand();
      MoveAllToList1(code, declared);
      delete declared;
    }
    // Steps over exactly what the call above consumed: keyword, declarator, initialiser. For
    // static, declarator, initialiser, declarator the first pass moves three nodes and the second
    // one.
    if (child->id == basic::kExtern || child->id == basic::kStatic) ++child;
    if (child != last) ++child;
    if (child != last && child->id == initializer_ID) ++child;
  }
  if (failed) return Fail(code);
  return code ? code : NewCodeOperand();
}

}  // namespace ardix
}  // namespace tarvix
