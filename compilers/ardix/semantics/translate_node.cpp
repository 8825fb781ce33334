/*
 * Turns a run of sibling parse nodes into one operand holding the instructions generated for them.
 * TranslateNode walks the run and hands each node to TranslateOne, which picks a translator by
 * node id and threads the operand built so far through it; statements, blocks and lists come back
 * to TranslateNode for their children. The Step that returns decides whether pending code is
 * flushed, skipped over, or the walk ends. The translators also share the current scope, the error
 * count and the pre-pass mode, so a scope that is entered has to be restored and an error count
 * has to be read before the call it judges. Hooks in TranslationFlags replace the default
 * translators where they are set.
 */
#include "semantics/translate_node.h"

#include <cstdio>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "asm_common/compile_asm_line.h"
#include "codegen/operation.h"
#include "codegen/selection_frame.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "semantics/code_helpers.h"
#include "semantics/enum_translation.h"
#include "semantics/expressions/expression_entry.h"
#include "semantics/function_definition.h"
#include "semantics/function_header.h"
#include "semantics/expressions/member_access.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/pragma_handler.h"
#include "semantics/typedef_translation.h"
#include "semantics/variable_declaration.h"

namespace tarvix {
namespace ardix {

namespace {

// How one node ended: the walk goes on (with or without the flush of
// pending code), or ends with null.
enum class Step { kNext, kSkip, kFail, kReturn };

// State of one walk over siblings. `operand` belongs to the walk and is deleted when a step fails;
// `result` belongs to the caller and may be null when no value is asked for. A step may move
// `node` forward over siblings it has consumed.
struct Walk {
  ParseNodeIterator node;
  ParseNodeIterator last;
  COperand* operand = nullptr;
  COpResult* result = nullptr;
  bool flag = false;
};

COperand* EnsureOperand(COperand* operand) { return operand ? operand : NewCodeOperand(); }

// Merges a block's operand (all lists, then type and flags) into the walk's.
COperand* MergeInto(COperand* target, COperand* source) {
  // `source` is deleted here, and a null `target` is replaced by a new operand, so callers must
  // store the returned pointer and drop their own copy of `source`.
  target = EnsureOperand(target);
  MoveAllToList1(target, source);
  target->MoveCodeFrom(source);
  delete source;
  return target;
}

// Accepts null, which stands for a caller that wants no particular result.
bool IsConditionResult(const COpResult* result) {
  return result && result->kind == kResultCondition;
}

// A condition result asks for jumps to its targets, not for a value, so such an operand is left
// without the boolean mark.
void SetBooleanFlag(COperand* operand, const COpResult* result) {
  if (!IsConditionResult(result)) SetBooleanMark(operand);
}

// A translator that answered null without a counted message would let the
// statement vanish; it gets an internal error of its own.
void ReportSilentFailure(const ParseNode& node, int errors_before) {
  // `errors_before` has to be read before the translator runs. Any error counted since then means
  // the user has already been told; muted errors are not counted on, so nothing is added then
  // either.
  if (ErrorCount == errors_before && !ErrorsMuted)
    ReportInternalError(node, "failed to translate '" + BoundedText(node.text) + "'");
}

// Takes ownership: the operand is deleted, so a caller that keeps walking must set its pointer to
// null. The code goes to whichever scope is current, which is why the declaration path checks for
// the global scope first.
void AppendToGlobalCode(COperand* operand) {
  if (!operand) return;
  CurrentScope()->AppendCode(operand->list1);
  delete operand;
}

// Constant conditions end in a jump to one of the two targets.
void AppendConstantJump(COperand* operand, int64_t value, const COpResult* result,
                        const ParseNode& node) {
  // Without a condition result there are no targets, and the constant stays a plain value.
  // Otherwise zero jumps to `target1` and anything else to `target2`: a condition of 0 emits
  // INSTR_ALWAYS_FALSE to `target1`, one of 7 emits INSTR_ALWAYS_TRUE to `target2`.
  if (!IsConditionResult(result)) return;
  if (value == 0)
    operand->list1.push_back(MakeInstrAt(INSTR_ALWAYS_FALSE, 0, result->target1, node));
  else
    operand->list1.push_back(MakeInstrAt(INSTR_ALWAYS_TRUE, 0, result->target2, node));
}

COperand* DeclareVariables(ParseNodeIterator node, ParseNodeIterator end, COperand* code) {
  if (TranslationFlags().declaration) return TranslationFlags().declaration(node, end, code);
  return TranslateVariableDeclaration(node, end, code, CurrentScope(), nullptr);
}

// Handles a declaration in two shapes: a node whose leading children are declaration helpers, each
// translated in turn, or a node that is itself the declaration. Global initialisation code is
// moved out to the scope at once, while local code stays in the walk's operand.
Step TranslateDeclarationNode(Walk* walk) {
  const ParseNode& node = *walk->node;
  bool global = CurrentScope() == GlobalScope();
  // Walking twice, globals are declared by the first walk only, so that
  // functions anywhere in the unit see them.
  if (TranslationFlags().prepass) {
    // The first walk is expected to meet declarations at global level only, so a local one there
    // is an internal error; the walk still goes on.
    if (PrepassMode && !global) {
      ReportInternalError(node, "unexpected declaration at pre-pass");
      return Step::kNext;
    }
    if (!PrepassMode && global) return Step::kNext;
  }
  if (!TranslationFlags().declaration && !node.children.empty() &&
      (node.children.front().id == declaration_helper_ID ||
       node.children.front().id == call_declaration_helper_ID)) {
    // Stops at the first child that is not a helper. Each helper is passed with the end of all
    // children, because what belongs to it may follow it as siblings.
    for (auto child = node.children.begin(); child != node.children.end() &&
                                             (child->id == declaration_helper_ID ||
                                              child->id == call_declaration_helper_ID);
         ++child) {
      // Taken anew for each helper, so an error in one declaration does not hide a silent failure
      // in the next.
      int errors = ErrorCount;
      walk->operand = DeclareVariables(child, node.children.end(), walk->operand);
      if (!walk->operand) ReportSilentFailure(*child, errors);
      if (walk->operand && global) {
        AppendToGlobalCode(walk->operand);
        // The operand was deleted by the call above; null lets the next helper start a fresh one.
        walk->operand = nullptr;
      }
    }
    return Step::kNext;
  }
  int errors = ErrorCount;
  walk->operand = DeclareVariables(walk->node, walk->last, walk->operand);
  if (!walk->operand) {
    ReportSilentFailure(node, errors);
    // The operand is null here, so there is no pending code to flush and the walk continues with
    // the next sibling.
    return Step::kSkip;
  }
  if (global) {
    AppendToGlobalCode(walk->operand);
    walk->operand = nullptr;
    return Step::kSkip;
  }
  return Step::kNext;
}

// Translates the children in a scope of their own and brackets their code with open and close
// markers carrying that scope's id. Serves both compound statements (`braced`) and assembly
// statements, which have no opening brace to skip and get no destructor calls.
Step TranslateBlock(Walk* walk, bool braced) {
  const ParseNode& node = *walk->node;
  walk->operand = EnsureOperand(walk->operand);
  CScope* saved = CurrentScope();
  // The new scope has to be current before the children are translated, so that their names and
  // temporaries land in it.
  CScope* block = new CScope(AllocObjectId(), saved);
  SetCurrentScope(block);
  COperand* inner = nullptr;
  if (braced) {
    // The first child is the '{', hence begin() + 1; an empty child list must be tested first, as
    // there would be nothing to step over.
    if (!node.children.empty())
      inner = TranslateNode(NodeRange{node.children.begin() + 1, node.children.end()}, nullptr,
                            walk->flag);
  } else {
    inner = TranslateNode(ChildrenOf(node), walk->result, walk->flag);
  }
  if (inner) {
    if (braced) {
      // Destructor calls are attributed to the line of the closing brace; the last child serves
      // when no child starts with '}'.
      const ParseNode* end = &node.children.back();
      for (const ParseNode& child : node.children)
        if (TextStartsWith(child, '}')) {
          end = &child;
          break;
        }
      COperand* exit_code =
          block->GenerateDestructorCalls(nullptr, end->start.file.c_str(), end->start.line, saved);
      if (exit_code) {
        // Destructor code is added after the body and before the close marker, so it runs while
        // the block's variables still have their storage.
        MoveAllToList1(inner, exit_code);
        delete exit_code;
      }
      inner->list1.insert(inner->list1.begin(),
                          MakeInstrAt(INSTR_SCOPE_OPEN, 0, block->id, node));
    } else {
      inner->list1.insert(inner->list1.begin(),
                          MakeInstr(INSTR_SCOPE_OPEN, 0, block->id, 0, kNoFileId, kNoSourceLine));
    }
    inner->list1.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, block->id, 0, kNoFileId, kNoSourceLine));
    walk->operand = MergeInto(walk->operand, inner);
  }
  // The block's contents are merged into the enclosing scope before the block is deleted; the
  // emitted markers keep referring to its id.
  saved->MergeScope(block, true);
  delete block;
  SetCurrentScope(saved);
  return Step::kNext;
}

Step TranslateLabelDefinition(Walk* walk) {
  const ParseNode& node = *walk->node;
  const std::string& name = node.text;
  CLabel* label = CurrentScope()->AddLabel(name);
  // A null label has two causes, told apart by a lookup: the name is found when it was defined
  // before, and any other refusal is an internal error.
  if (!label) {
    if (CurrentScope()->FindLabel(name))
      ReportError(node, "label '" + BoundedText(name) + "' redefined");
    else
      ReportInternalError(node, "can't add label '" + BoundedText(name) + "'");
    return Step::kFail;
  }
  walk->operand = EnsureOperand(walk->operand);
  walk->operand->list1.push_back(MakeInstrAt(INSTR_LABEL, 0, label->id, node));
  return Step::kNext;
}

// A label already defined gives a direct jump by its id. One not yet seen, as in a forward goto,
// gets a reference whose id goes into INSTR_GOTO_UNRESOLVED, to be settled once the label is
// known.
Step TranslateGoto(Walk* walk) {
  const ParseNode& node = *walk->node;
  const std::string& name = node.text;
  walk->operand = EnsureOperand(walk->operand);
  if (CLabel* label = CurrentScope()->FindLabel(name)) {
    walk->operand->list1.push_back(MakeInstrAt(INSTR_GOTO, 0, label->id, node));
    return Step::kNext;
  }
  CLabel* ref = CurrentScope()->GetLabelRef(name);
  if (!ref) {
    // No function holds the label: a goto outside any body.
    ReportError(node, "undefined label '" + BoundedText(name) + "'");
    return Step::kNext;
  }
  walk->operand->list1.push_back(MakeInstrAt(INSTR_GOTO_UNRESOLVED, 0, ref->id, node));
  return Step::kNext;
}

// Consumes the keyword, all the assembly lines that follow it as siblings, and one closing '}' or
// ')' if present.
Step TranslateAsmBlock(Walk* walk) {
  bool marks = walk->node->id == UNDERSCORE_ASM_ID;
  ParseNodeIterator line = walk->node + 1;
  for (; line != walk->last && line->id == asm_line_ID; ++line) {
    ParseNodeIterator next = line + 1;
    // Positions are taken from the node after the line when there is one, and from the line itself
    // at the end of the run.
    const ParseNode& where = next != walk->last ? *next : *line;
    std::string message = "error in built-in assembly";
    walk->operand = CompileAsmLine(line->text, NodeFileId(where), NodeLine(where), walk->operand,
                                   message, marks);
    // The loop does not stop at a bad line: the operand is null from here, the next line starts a
    // new one, and each bad line gets its own message.
    if (!walk->operand) ReportError(where, "error in built-in assembly");
  }
  if (line != walk->last && (TextStartsWith(*line, '}') || TextStartsWith(*line, ')'))) ++line;
  // TranslateNode advances `node` after the step, so it is left on the last node consumed. For a
  // keyword at 0, lines at 1 to 3 and '}' at 4, `line` ends at 5, `node` becomes 4, and the walk
  // resumes at 5.
  walk->node = line - 1;
  return Step::kNext;
}

// The value of one element of a parenthesised list: its code runs before
// the value is read, except a postfix step, which stays in list 3 so that
// whoever reads the value reads it before the step, as outside parentheses:
// (x++) * 2 doubles the old x.
COperand* ParenthesisedValue(NodeRange range, Walk* walk) {
  COperand* value = TranslateNode(range, walk->result, walk->flag);
  if (!value) {
    ReportError(*range.first, "failed to generate expression");
    return nullptr;
  }
  // List 2 goes behind list 1 to keep execution order; list 3 is left alone on purpose.
  value->list1.insert(value->list1.end(), value->list2.begin(), value->list2.end());
  value->list2.clear();
  return value;
}

// Translates a comma list from left to right, each element in a nested scope. For a wanted (a, b),
// `a` goes through GenerateExpression for its effects and `b` through ParenthesisedValue, and the
// operand returned is that of `b`.
Step TranslateExpressionList(Walk* walk) {
  const ParseNode& node = *walk->node;
  auto child = node.children.begin();
  // A value is wanted, or the place it names: (v) = 3 stores into v.
  const bool wanted = walk->result || walk->flag;
  while (child != node.children.end()) {
    auto next = child + 1;
    // True for the last element alone: the one with no comma after it, when somebody will read the
    // result.
    const bool read_later = wanted && (next == node.children.end() ||
                                       !TextStartsWith(*next, ','));
    NestedScope nested;
    nested.Enter();
    COperand* value = read_later ? ParenthesisedValue(NodeRange{child, next}, walk)
                                 : GenerateExpression(NodeRange{child, next}, nullptr,
                                                      walk->result, walk->flag);
    if (value && wanted) {
      // A value is wanted (a parenthesised operand): the last element is
      // that value, its own operand after the code before it. It is read
      // after the list's code, so temporaries it made belong to the
      // enclosing scope: a scope of their own would end before the reader,
      // and the linker would give their storage to the next operand's
      // temporaries.
      CScope* own = CurrentScope();
      if (read_later && !own->variables.empty()) {
        // The variables are reassigned to the scope saved on entry, and no markers are emitted for
        // the nested one.
        for (CVar* var : own->variables) var->owner_scope = nested.saved()->id;
      } else {
        value = WrapInScopeMarkers(value, nullptr);
      }
      if (walk->operand) {
        // Code of the earlier elements, whichever of the three lists holds it, is put in front of
        // the new value's code. Only their effects are kept: the old operand, and with it the old
        // value, is deleted.
        InstrList before;
        for (InstrList* part :
             {&walk->operand->list1, &walk->operand->list2, &walk->operand->list3})
          before.insert(before.end(), part->begin(), part->end());
        value->list1.insert(value->list1.begin(), before.begin(), before.end());
        delete walk->operand;
      }
      walk->operand = value;
    } else if (value) {
      // Nobody reads a value here, so the element's code is simply wrapped in its scope's markers
      // and added to what the walk already holds.
      walk->operand = WrapInScopeMarkers(value, EnsureOperand(walk->operand));
    }
    nested.Leave();
    ++child;
    if (child == node.children.end() || !TextStartsWith(*child, ',')) break;
    ++child;
  }
  return Step::kNext;
}

// A literal is produced in one of two ways. Where a single-level pointer to a ROM type is wanted,
// its bytes become a constant object and the operand is a handle to it; otherwise a temporary
// array is filled byte by byte at run time and its address is the value.
Step TranslateStringLiteral(Walk* walk) {
  const ParseNode& node = *walk->node;
  std::vector<uint8_t> bytes;
  if (!GetStringLiteralBytes(node, &bytes)) {
    ReportInternalError(node, "can't get string data");
    return Step::kFail;
  }
  COpResult* result = walk->result;
  CGlobalScope* global = GlobalScope();
  if (result && result->kind == kResultTyped && IsRomType(result->data_type) &&
      result->pointer_level == 1) {
    CConstObj* object = global->AddConstObj(bytes.data(), int(bytes.size()), true);
    if (!object) {
      ReportInternalError(node, "can't get string data");
      return Step::kFail;
    }
    walk->operand = LoadRomObjectHandle(object->id, node.start, walk->operand);
    return Step::kNext;
  }
  // The array goes into the parent of the current scope when that is a CScope, so it is not tied
  // to the innermost scope. If the cast gives null the current scope keeps it, and `flag3` selects
  // the global scope.
  CScope* holder = CurrentScope();
  if (result && result->flag3)
    holder = global;
  else if (CScope* parent = dynamic_cast<CScope*>(CurrentScope()->parent))
    holder = parent;
  CVar* temp = holder->AddTempVar(GetUnsignedCharType(), 0);
  if (!temp) {
    ReportInternalError(node, "can't create temporary variable");
    return Step::kFail;
  }
  DimensionList dims{uint16_t(bytes.size())};
  temp->SetDimensions(&dims, node.start.file.c_str(), node.start.line);
  walk->operand = EnsureOperand(walk->operand);
  uint32_t file_id = NodeFileId(node);
  uint16_t line = NodeLine(node);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A zero byte takes a single clear instruction, any other byte a load into W and a store. The
    // bytes 0x41 0x00 thus cost three instructions, at offsets 0, 0 and 1.
    if (bytes[i] == 0) {
      walk->operand->list1.push_back(
          MakeInstr(INSTR_CLR_MEM, kRecordRegister, temp->id, uint16_t(i), file_id, line));
    } else {
      walk->operand->list1.push_back(
          MakeInstr(INSTR_NUM_TO_W, kRecordConstant, bytes[i], 0, file_id, line));
      walk->operand->list1.push_back(
          MakeInstr(INSTR_W_TO_MEM, kRecordRegister, temp->id, uint16_t(i), file_id, line));
    }
  }
  // This operand exists just to have its address taken. It must outlive the GenerateOperation
  // call, since the operation was built on it, and is deleted right after.
  COperand* array = NewVarOperand(temp, nullptr, 0);
  COpResult pointer(GetPointerDataType(), 0);
  CVarAddrOperation operation(array, &pointer, 0);
  COperand* address = GenerateOperation(&operation, int32_t(file_id), line);
  delete array;
  if (!address) {
    ReportInternalError(node, "can't create address object");
    return Step::kFail;
  }
  address->SetPointerLevel(int(address->pointer_level) - 1);
  // The filling instructions are already in the walk's operand, so the address code joins them
  // there before its type and flags are taken over.
  MoveAllToList1(walk->operand, address);
  walk->operand->MoveCodeFrom(address);
  delete address;
  return Step::kNext;
}

// [first, last): the literal's text without the spaces around it.
void TrimLiteral(const std::string& text, size_t* first, size_t* last) {
  *first = 0;
  *last = text.size();
  while (*first < *last && std::isspace(static_cast<unsigned char>(text[*first]))) ++*first;
  while (*last > *first && std::isspace(static_cast<unsigned char>(text[*last - 1]))) --*last;
}

// The type C gives an integer literal at the PIC widths (int 16 bits, long
// 32): a decimal one is the first of int, long and unsigned long that holds
// it, a hex, octal or binary one the first of int, unsigned int, long and
// unsigned long; a 'u' suffix leaves only the unsigned ones, an 'l' only
// the long ones. A sign written with the literal negates it in that type.
// Null for a character or boolean literal (an int by its value) and for a
// value beyond 32 bits. `value` is the node's: the reader negates the
// digits before a suffix cuts them to 32 bits, so "-5U" holds 0xFFFFFFFB.
CDataType* LiteralType(const std::string& text, int64_t value) {
  size_t first = 0, last = 0;
  TrimLiteral(text, &first, &last);
  const bool negated = first < last && text[first] == '-';
  if (first < last && (text[first] == '-' || text[first] == '+')) ++first;
  if (first == last || !std::isxdigit(static_cast<unsigned char>(text[first]))) return nullptr;
  bool is_unsigned = false, is_long = false;
  // Suffix letters are stripped from the end in any order and case, so "5UL" and "5lu" both set
  // the two flags and leave the digit 5.
  while (last > first && std::strchr("uUlL", text[last - 1])) {
    if (text[last - 1] == 'u' || text[last - 1] == 'U') is_unsigned = true;
    else is_long = true;
    --last;
  }
  if (first == last) return nullptr;
  // Negating in uint64_t is defined even for the smallest int64_t, where a signed negation would
  // overflow.
  uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
  // Undoes the cut to 32 bits: for "-5U" the value is 0xFFFFFFFB, and 0 minus that, kept to 32
  // bits, gives back the written 5.
  if (negated && (is_unsigned || is_long)) magnitude = uint32_t(uint64_t(0) - uint64_t(value));
  if (magnitude > 0xFFFFFFFFull) return nullptr;
  // The node keeps the digits without a "0x" or "0b" prefix: a literal is
  // decimal when its digits read in base 10 give its value (a hex 0x10
  // reads 10, not 16); hex and binary ones of one digit type alike.
  bool decimal = last - first == 1 || text[first] != '0';
  uint64_t read = 0;
  for (size_t i = first; decimal && i < last; ++i) {
    // The bound is tested before each multiplication, so `read` stays far below the 64-bit limit
    // however many digits there are. A hex letter ends the loop, because it is no decimal digit.
    decimal = std::isdigit(static_cast<unsigned char>(text[i])) && read <= 0xFFFFFFFFull;
    read = read * 10 + uint64_t(text[i] - '0');
  }
  decimal = decimal && read == magnitude;
  CGlobalScope* global = GlobalScope();
  if (!global) return nullptr;
  struct Candidate {
    uint16_t bits;
    bool is_signed;
    uint64_t max;
  };
  // Candidates are tried from narrowest to widest, signed before unsigned. Decimal 40000 exceeds
  // 0x7FFF, may not be an unsigned int, and becomes a 32-bit signed type; the same value as 0x9C40
  // or 40000U stops at 16 bits unsigned.
  static const Candidate kOrder[] = {
      {16, true, 0x7FFF}, {16, false, 0xFFFF}, {32, true, 0x7FFFFFFF}, {32, false, 0xFFFFFFFF}};
  for (const Candidate& c : kOrder) {
    if (is_unsigned && c.is_signed) continue;
    if (is_long && c.bits < 32) continue;
    // A decimal literal without 'u' is never an unsigned int.
    if (decimal && !is_unsigned && !c.is_signed && c.bits == 16) continue;
    if (magnitude <= c.max) return global->FindIntegerType(c.bits, c.is_signed, false);
  }
  return nullptr;
}

// An "l" suffix keeps a literal's low 32 bits as a signed number, so one
// written without a sign comes out negative when its digits do not fit a
// signed long (0x80000000L, 3000000000L). C makes such a literal an
// unsigned long: its value is those bits read unsigned, as without the
// suffix.
int64_t UnsignedLongLiteralValue(const std::string& text, int64_t value) {
  if (value >= 0) return value;
  size_t first = 0, last = 0;
  TrimLiteral(text, &first, &last);
  // A written sign is not a hex digit, so "-5L" returns here and stays -5; the correction below is
  // for unsigned spellings.
  if (first == last || !std::isxdigit(static_cast<unsigned char>(text[first]))) return value;
  if (!std::strchr("lL", text[last - 1])) return value;
  // For 3000000000L the reader leaves -1294967296; the same 32 bits read unsigned are 3000000000
  // again.
  return static_cast<int64_t>(static_cast<uint32_t>(value));
}

// A minus written with the literal ("-5U", read as one token) negates it at
// its own type, as the unary minus of the literal without it: -5U is the
// unsigned int 65531 and -0x8000 the unsigned int 0x8000, where the reader's
// value is -5 (0xFFFFFFFB after the suffix) and -32768. A literal of a
// signed type keeps the reader's value, and so does every literal of BASIC,
// which has no unsigned int of C's to negate in.
int64_t NegatedLiteralValue(const std::string& text, int64_t value, const CDataType* type) {
  if (!type || type->IsSigned() || BasicGlobalScope()) return value;
  size_t first = 0, last = 0;
  TrimLiteral(text, &first, &last);
  if (first == last || text[first] != '-') return value;
  const int bits = type->GetBitSize();
  if (bits != 16 && bits != 32) return value;
  // Cuts the value to the type's width as an unsigned number: 0xFFFFFFFB at 16 bits is 0xFFFB, or
  // 65531.
  return AtWidth(value, bits, false);
}

// Handles nodes told apart by their text: float constants, integer constants, enumerators, then
// punctuation. A node that matches none of these is an internal error.
Step TranslateDefault(Walk* walk) {
  const ParseNode& node = *walk->node;
  double float_value = 0;
  int64_t value = 0;
  if (IsFloatConstNode(node, &float_value)) {
    // A constant has to start a value. If an operand is already pending the walk fails, and
    // TranslateNode deletes that operand.
    if (walk->operand) return Step::kFail;
    // Float constants are held as the single-precision pattern the target
    // computes with.
    float single = float(float_value);
    int32_t bits = 0;
    // Copies the bit pattern, not the number: 1.0 is stored as 0x3F800000.
    std::memcpy(&bits, &single, sizeof bits);
    walk->operand = NewConstOperand(bits, GetFloatType(), 0);
    // Truth is tested on the number, since negative zero is false although its bit pattern is not
    // 0.
    AppendConstantJump(walk->operand, float_value != 0, walk->result, node);
    return Step::kNext;
  }
  if (IsIntConstNode(node, &value)) {
    if (walk->operand) return Step::kFail;
    // The order matters: the sign of an 'l' literal is corrected first because LiteralType judges
    // the value, and the negation comes last because it needs the type found.
    value = UnsignedLongLiteralValue(node.text, value);
    CDataType* written = LiteralType(node.text, value);
    value = NegatedLiteralValue(node.text, value, written);
    walk->operand = NewConstOperand(int32_t(value), GetConstantType(value), 0);
    // The operand's own type comes from the value, so the type the spelling asks for is recorded
    // beside it; it is null when LiteralType finds none.
    if (walk->operand) walk->operand->written_type = written;
    AppendConstantJump(walk->operand, value, walk->result, node);
    return Step::kNext;
  }
  CDataType* enum_type = nullptr;
  if (!node.text.empty() &&
      CurrentScope()->FindEnumElement(TrimmedText(node), nullptr, &value, &enum_type)) {
    // Unlike a numeric constant, an enumerator replaces whatever operand was pending.
    delete walk->operand;
    walk->operand = NewConstOperand(int32_t(value), enum_type, 0);
    AppendConstantJump(walk->operand, value, walk->result, node);
    return Step::kNext;
  }
  // A semicolon passes without a flush, so code in lists 2 and 3 stays where it is; a comma ends
  // the walk and returns what has been built.
  if (TextStartsWith(node, ';')) return Step::kSkip;
  if (TextStartsWith(node, ',')) return Step::kReturn;
  if (TextStartsWith(node, '?')) {
    // The pending operand is the condition, translated by the earlier siblings of the '?'.
    walk->operand = TranslateConditionalExpr(walk->node, walk->operand, walk->result);
    return Step::kNext;
  }
  // With errors muted the failure is passed on without a message.
  if (ErrorsMuted) return Step::kFail;
  char text[96];
  std::snprintf(text, sizeof text, "%d", node.id);
  ReportInternalError(node, std::string("Don't know how to handle node with ID: ") + text + " (" +
                                BoundedText(node.text) + ")\n");
  return Step::kFail;
}

// The expression translators that end the walk when they fail.
Step ExpressionStep(Walk* walk, COperand* produced, int errors, bool boolean) {
  // Stored even when null: the previous operand was handed to the translator, and TranslateNode
  // deletes whatever the walk still holds on failure.
  walk->operand = produced;
  if (!produced) {
    (void)errors;
    ReportError(*walk->node, "failed to generate expression");
    return Step::kFail;
  }
  if (boolean) SetBooleanFlag(produced, walk->result);
  return Step::kNext;
}

Step UnknownOperation(const ParseNode& node) {
  ReportError(node, "unknown operation '" + BoundedText(node.text) + "'");
  return Step::kFail;
}

// A bare name that is a member of the method's object: true when it was,
// with the step to take in `step`.
bool MemberOfThisStep(Walk* walk, Step* step) {
  // `handled` separates the two meanings of a null result: not a member, where the walk is left
  // untouched for the next translator, and a member that failed, which is an error.
  bool handled = false;
  COperand* member =
      TranslateMemberOfThis(walk->node, walk->operand, walk->result, walk->flag, &handled);
  if (!handled) return false;
  walk->operand = member;
  *step = Step::kNext;
  if (!member) {
    ReportError(*walk->node, "error in member '" + BoundedText(walk->node->text) + "'");
    *step = Step::kFail;
  }
  return true;
}

// Dispatches one node. Cases return their own Step; a `break` means the node is not dealt with
// here, or not allowed in this language, and passes it to TranslateDefault.
Step TranslateOne(Walk* walk) {
  const ParseNode& node = *walk->node;
  // Read before any translator runs, so that ReportSilentFailure can tell whether the translator
  // reported something itself.
  int errors = ErrorCount;
  switch (node.id) {
    case identifier_ID: {
      // Only a method has members to reach by their bare names.
      Step step;
      // A name starting with ':' is explicitly qualified, so it bypasses the object's members and
      // goes straight to the ordinary lookup.
      if (TranslationFlags().classes && (node.text.empty() || node.text[0] != ':') &&
          MemberOfThisStep(walk, &step))
        return step;
      walk->operand = TranslatePrimaryName(walk->node, walk->operand, walk->result, walk->flag);
      if (!walk->operand) ReportSilentFailure(node, errors);
      // The walk goes on even after a null, so later siblings are still translated and can report
      // their own errors.
      return Step::kNext;
    }
    case string_literal_ID:
      if (TranslationFlags().string_literal) {
        delete walk->operand;
        walk->operand = TranslationFlags().string_literal(walk->node);
        if (!walk->operand) {
          ReportInternalError(node, "can't get string data");
          return Step::kFail;
        }
        // The hook's operand replaces the pending one and is the whole result, so the remaining
        // siblings are not visited.
        return Step::kReturn;
      }
      return TranslateStringLiteral(walk);
    case BREAK_ID:
    case CONTINUE_ID:
      walk->operand = node.id == BREAK_ID ? TranslateBreak(walk->node, walk->operand)
                                          : TranslateContinue(walk->node, walk->operand);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case RETURN_ID:
    case return_statement_ID: {
      ParseNodeIterator next = walk->node + 1;
      walk->operand = TranslateReturn(walk->node, next, walk->operand);
      if (!walk->operand) {
        ReportError(node, "failed to generate expression");
        return Step::kFail;
      }
      return Step::kNext;
    }
    case GOTO_ID:
      return TranslateGoto(walk);
    case ASM_ID:
    case UNDERSCORE_ASM_ID:
      return TranslateAsmBlock(walk);
    case TEMPLATE_ID:
      if (!TranslationFlags().templates_allowed) break;
      if (!ParseTemplateArgType(ChildrenOf(node))) {
        ReportError(node, "error in template definition");
        return Step::kFail;
      }
      return Step::kNext;
    case enumerator_ID: {
      // In a method a member of its class hides an enumerator of the name.
      Step step;
      if (TranslationFlags().classes && MemberOfThisStep(walk, &step)) return step;
      walk->operand = TranslateIdentifier(walk->node, walk->operand, walk->result);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    }
    // The same numbering as in OperatorIndexOf: 50 gives 16, 51 gives 17 and 52 gives 18.
    case 50:
    case 51:
    case 52:
      return ExpressionStep(walk,
                            TranslateBinaryExpression(16 + (node.id - 50), walk->node,
                                                      walk->operand, walk->result, walk->flag,
                                                      false),
                            errors, true);
    case 56: {  // exit
      ParseNodeIterator next = walk->node + 1;
      // The keyword counts only when DO or FOR follows. It then acts as a break, and moving `node`
      // to that second keyword keeps it from being translated by itself.
      if (next != walk->last && (next->id == DO_ID || next->id == FOR_ID)) {
        walk->operand = TranslateBreak(walk->node, walk->operand);
        walk->node = next;
      } else {
        ReportError(node, "unexpected 'exit' keyword");
      }
      return Step::kNext;
    }
    case DELETE_ID:
    case delete_statement_ID:
      if (!TranslationFlags().delete_allowed) break;
      walk->operand = TranslateDelete(node.children.begin(), walk->operand);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case assignment_expression_ID:
    case additive_expression_ID:
    case relational_expression_ID:
    case equality_expression_ID:
    case and_expression_ID:
    case inclusive_or_expression_ID:
    case exclusive_or_expression_ID:
    case logical_and_expression_ID:
    case logical_or_expression_ID:
    case shift_expression_ID:
    case multiplicative_expression_ID: {
      bool swap = false;
      // For '>' and '>=' the index is that of '<' and '<=' with `swap` set, so a > b is generated
      // as b < a. Assignments do not set it.
      int index = OperatorIndexOf(node, &swap);
      if (index < 0) return UnknownOperation(node);
      COperand* produced =
          node.id == assignment_expression_ID
              ? TranslateAssignment(index, walk->node, walk->operand, walk->result, walk->flag)
              : TranslateBinaryExpression(index, walk->node, walk->operand, walk->result,
                                          walk->flag, swap);
      // Comparisons and logical operations yield truth values and get the boolean mark;
      // arithmetic, shifts, bitwise operations and assignments do not.
      bool boolean = node.id == relational_expression_ID || node.id == equality_expression_ID ||
                     node.id == logical_and_expression_ID ||
                     node.id == logical_or_expression_ID;
      return ExpressionStep(walk, produced, errors, boolean);
    }
    case primary_expression_ID: {
      bool handled = false;
      COperand* member = TranslationFlags().classes
                             ? TranslateMemberOfThis(walk->node, walk->operand, walk->result,
                                                     walk->flag, &handled)
                             : nullptr;
      // The member attempt is given the node itself, the ordinary path its children; the latter is
      // taken only when the former did not claim the node.
      if (handled) {
        walk->operand = member;
        if (!member) {
          std::string name = node.children.empty() ? node.text : node.children.front().text;
          ReportError(node, "can't handle member '" + BoundedText(name) + "'");
          return Step::kFail;
        }
        return Step::kNext;
      }
      return ExpressionStep(walk,
                            TranslatePrimaryExpression(ChildrenOf(node), walk->operand,
                                                       walk->result, walk->flag, false),
                            errors, false);
    }
    case expression_ID:
      return TranslateExpressionList(walk);
    case selection_statement_ID:
      walk->operand = TranslationFlags().if_statement
                          ? TranslationFlags().if_statement(ChildrenOf(node), walk->operand)
                          : TranslateIf(ChildrenOf(node), walk->operand);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case statement_ID:
    case statement_list_ID:
    case expression_root_ID: {
      // The children are walked without the outer result, since a statement yields no value. A
      // null answer leaves the pending operand as it was.
      COperand* inner = TranslateNode(ChildrenOf(node), nullptr, walk->flag);
      if (inner) walk->operand = MergeInto(walk->operand, inner);
      return Step::kNext;
    }
    case declaration_ID:
    case declaration_helper_ID:
    case call_declaration_helper_ID:
    case static_declaration_ID:
      return TranslateDeclarationNode(walk);
    case typedef_ID:
      walk->operand = TranslateTypedef(walk->node, walk->operand);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case function_def_ID:
    case member_function_def_ID:
      // During the pre-pass a null answer is accepted, so a definition that gives nothing in that
      // walk does not end it.
      if (!TranslateFunctionDefinition(walk->node, nullptr, true) && !PrepassMode) {
        ReportSilentFailure(node, errors);
        return Step::kFail;
      }
      return Step::kNext;
    case entry_ID: {
      COperand* inner = TranslateNode(ChildrenOf(node), nullptr, false);
      AppendToGlobalCode(inner);
      return Step::kNext;
    }
    case compound_statement_ID:
      return TranslateBlock(walk, true);
    case unary_expression_ID:
      return ExpressionStep(walk,
                            TranslateUnaryExpression(walk->node, walk->operand, walk->result,
                                                     walk->flag),
                            errors, false);
    case while_loop_statement_ID:
    case do_while_loop_statement_ID:
      if (node.id == while_loop_statement_ID)
        walk->operand = TranslationFlags().while_loop
                            ? TranslationFlags().while_loop(walk->node, walk->operand)
                            : TranslateWhile(walk->node, walk->operand);
      else
        walk->operand = TranslationFlags().do_loop
                            ? TranslationFlags().do_loop(walk->node, walk->operand)
                            : TranslateDoWhile(walk->node, walk->operand);
      if (!walk->operand) ReportError(node, "error in 'while' loop statement");
      return Step::kNext;
    case for_loop_statement_ID: {
      NestedScope nested;
      nested.Enter();
      COperand* loop = TranslationFlags().for_loop
                           ? TranslationFlags().for_loop(walk->node, walk->operand)
                           : TranslateFor(walk->node, walk->operand);
      // The markers are added while the loop's scope is still current, so Leave() has to come
      // after; variables of the loop header live in that scope.
      walk->operand = loop ? WrapInScopeMarkers(loop, loop) : nullptr;
      nested.Leave();
      if (!loop) ReportError(node, "error in 'for' loop statement");
      return Step::kNext;
    }
    case switch_statement_ID:
      walk->operand = TranslationFlags().select_case
                          ? TranslationFlags().select_case(walk->node, walk->operand)
                          : TranslateSwitch(walk->node, walk->operand);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case struct_definition_ID:
      if (TranslationFlags().prepass) {
        // Walking twice, global types are defined by the first walk only.
        if (PrepassMode && CurrentScope() != GlobalScope()) {
          ReportInternalError(node, "unexpected declaration at pre-pass");
          return Step::kNext;
        }
        // The mirror of the test above: the second walk skips global definitions because the first
        // one has made them, and still translates local ones.
        if (!PrepassMode && CurrentScope() == GlobalScope()) return Step::kNext;
      }
      walk->operand = TranslationFlags().struct_definition
                          ? TranslationFlags().struct_definition(walk->node, walk->operand)
                          : TranslateStructDefinition(walk->node, walk->operand, nullptr);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case sizeof_expression_ID:
      walk->operand = TranslateSizeof(walk->node, walk->operand, walk->result);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case cast_statement_ID:
      walk->operand = TranslateCast(walk->node, walk->last, walk->operand, walk->result,
                                    walk->flag);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case function_pointer_declaration_ID:
      walk->operand = TranslateDeclaration(walk->node, walk->operand, CurrentScope(), true,
                                           nullptr);
      if (!walk->operand) ReportSilentFailure(node, errors);
      return Step::kNext;
    case asm_statement_ID:
      // Walking twice, top-level assembly is emitted by the first walk, in
      // order among the global initialisations.
      if (TranslationFlags().prepass && !PrepassMode && CurrentScope() == GlobalScope())
        return Step::kNext;
      return TranslateBlock(walk, false);
    case pragma_ID:
      // Skipped in the first walk, so that walking twice does not apply a directive twice.
      if (PrepassMode) return Step::kNext;
      if (!HandlePragma(node)) {
        ReportError(node, "error in pragma directive");
        return Step::kFail;
      }
      return Step::kNext;
    case enum_statement_ID:
      // Walking twice, a global enumeration is defined by the first walk,
      // before the global declarations that name it.
      if (PrepassMode) {
        if (CurrentScope() != GlobalScope()) {
          ReportInternalError(node, "unexpected declaration at pre-pass");
          return Step::kNext;
        }
      } else if (TranslationFlags().prepass && CurrentScope() == GlobalScope()) {
        return Step::kNext;
      }
      if (!TranslateEnum(ChildrenOf(node))) ReportError(node, "error in enum declaration");
      return Step::kNext;
    case function_decl_ID: {
      HeaderOutputs outputs;
      // Preset to the end of the children before either header translator gets the structure.
      outputs.end = node.children.end();
      CFunction* declared =
          TranslationFlags().function_header
              ? TranslationFlags().function_header(walk->node, &outputs)
              : TranslateFunctionHeader(walk->node, node.children.begin(), node.children.end(),
                                        &outputs, nullptr);
      if (!declared) {
        ReportSilentFailure(node, errors);
        return Step::kFail;
      }
      return Step::kNext;
    }
    case function_call_ID: {
      // The call node is passed as a range of one, not as its children. The count is read again
      // right here so that the internal error below appears only if the call reported nothing.
      const int errors = ErrorCount;
      walk->operand = TranslatePrimaryExpression(NodeRange{walk->node, walk->node + 1},
                                                 walk->operand, walk->result, walk->flag, false);
      if (!walk->operand) {
        ReportInternalErrorUnlessReported(errors, node, "failed to generate function call");
        return Step::kFail;
      }
      return Step::kNext;
    }
    case label_ID:
      return TranslateLabelDefinition(walk);
    default:
      break;
  }
  return TranslateDefault(walk);
}

}  // namespace

// Maps an operator node to the index the expression translators take, or -1 when its text does not
// fit the node's kind. `swap` is cleared first and set by '>' and '>=' alone.
int OperatorIndexOf(const ParseNode& node, bool* swap) {
  *swap = false;
  std::string text = OperatorText(node);
  char first = text.empty() ? '\0' : text[0];
  switch (node.id) {
    case assignment_expression_ID: {
      static const char* const kCompound[] = {"+=", "-=", "&=", "|=",  "^=",
                                              "<<=", ">>=", "*=", "/=", "%="};
      if (first == '=') return 0;
      // The index is the table position plus one, as 0 is plain assignment: "+=" is 1 and "%=" is
      // 10. The order of the table is therefore part of the numbering, and the bound must match
      // its length.
      for (int i = 0; i < 10; ++i)
        if (text == kCompound[i]) return i + 1;
      return -1;
    }
    case additive_expression_ID:
      return first == '+' ? 11 : first == '-' ? 12 : -1;
    case inclusive_or_expression_ID:
    case and_expression_ID:
    case exclusive_or_expression_ID:
      return first == '|' ? 13 : first == '&' ? 14 : first == '^' ? 15 : -1;
    case 50:
    case 51:
    case 52:
      return 16 + (node.id - 50);
    case logical_and_expression_ID:
    case logical_or_expression_ID:
      return text == "&&" ? 16 : text == "||" ? 17 : -1;
    case shift_expression_ID:
      return text == "<<" ? 19 : text == ">>" ? 20 : -1;
    case relational_expression_ID:
    case equality_expression_ID:
      // Inside a comparison a single "=" means equality, and "<>" is accepted for "!="; in an
      // assignment node the same "=" gives 0.
      if (text == "==" || text == "=") return 21;
      if (text == "!=" || text == "<>") return 22;
      if (text == "<") return 23;
      // The comma expression sets `swap` and then returns the index after it.
      if (text == ">") return *swap = true, 23;
      if (text == "<=") return 24;
      if (text == ">=") return *swap = true, 24;
      return -1;
    case multiplicative_expression_ID: {
      if (first == '/') return 25;
      std::string lower = text;
      // The word is lowered first, so "MOD" and "Mod" are taken as '%'.
      for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
      if (first == '%' || lower == "mod") return 26;
      if (first == '*') return 27;
      return -1;
    }
    default:
      return -1;
  }
}

namespace {
// Points into the parse tree without owning it, so it is good only as long as that tree. It is
// shared by nested walks, each of which overwrites it.
const ParseNode* last_walk_failure = nullptr;
}  // namespace

const ParseNode* LastWalkFailure() { return last_walk_failure; }

// Returns the operand for the whole range, owned by the caller. Null means an empty range, a
// failed step, or nodes that left no operand; LastWalkFailure() gives the node in the failed case.
COperand* TranslateNode(NodeRange range, COpResult* result, bool flag) {
  last_walk_failure = nullptr;
  if (range.empty()) return nullptr;
  Walk walk;
  walk.last = range.last;
  walk.result = result;
  walk.flag = flag;
  for (walk.node = range.first; walk.node != range.last; ++walk.node) {
    Step step = TranslateOne(&walk);
    if (step == Step::kFail) {
      delete walk.operand;
      // Set after the nested walks have returned, so while a failure passes outwards the outer
      // walk's node replaces the inner one.
      last_walk_failure = &*walk.node;
      return nullptr;
    }
    // A step may have survived a failed walk inside it; clearing here keeps that inner node from
    // being taken for a failure of this walk.
    last_walk_failure = nullptr;
    if (step == Step::kReturn) return walk.operand;
    // Between siblings, pending code is moved to list 1, list 2 before list 3, so a postfix step
    // such as x++ is complete before the next node runs. After the last node the lists stay apart,
    // because the reader of the value still has to place its read before list 3.
    if (step == Step::kNext && walk.operand && walk.node + 1 != range.last) {
      walk.operand->MoveCode(walk.operand, 2, 1);
      walk.operand->MoveCode(walk.operand, 3, 1);
    }
  }
  return walk.operand;
}

}  // namespace ardix
}  // namespace tarvix
