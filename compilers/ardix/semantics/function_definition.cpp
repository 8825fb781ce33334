/*
 * Translates function definitions into instruction lists. TranslateFunctionDefinition reads an
 * optional class qualifier, has the header declared, then decides by the next node: ':' and '='
 * are checked first, ';' leaves a declaration, '{' leads to CompileBody. CompileBody lays out the
 * start record, prologue and body, then hands the exit and closing steps to the body passes. When
 * a front end supplies its own header reader, that path replaces the qualifier and header
 * handling. Inline declarations without a body wait in a shared list until
 * ReportBodilessInlineFunctions empties it.
 */
#include "semantics/function_definition.h"

#include <vector>

#include "codegen/optimizer/function_optimizer.h"
#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimization_level.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/heap_builtins.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/code_helpers.h"
#include "semantics/function_header.h"
#include "semantics/statements/goto_check.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/pragma_handler.h"
#include "semantics/translate_node.h"
#include "semantics/expressions/trial_cache.h"

namespace tarvix {
namespace ardix {

namespace {

// Inline functions declared with ';': reported at the unit's end when they
// never got a body.
FunctionBodyOptimizer body_optimizer = nullptr;

// The function is only referred to, so it must still exist when the unit's end is reported.
struct PendingInline {
  CFunction* function;
  ParseNode where;  // the declaration, without its children
};
std::vector<PendingInline>& PendingInlines() {
  static std::vector<PendingInline> pending;
  return pending;
}

// The pending optimisation values apply to exactly one definition.
class OptimizeScope {
 public:
  // Saves the current values before any pending one replaces them; -1 means nothing is pending.
  // With level 3 in force and 0 pending, this definition is compiled at 0 and the destructor
  // passes 3 back, whichever return is taken.
  OptimizeScope() {
    CompilerSettings& s = Settings();
    saved_level_ = s.OptimizationLevel;
    saved_promotion_ = s.LongPromotion;
    if (s.PendingOptimizationLevel != -1) s.OptimizationLevel = s.PendingOptimizationLevel;
    if (s.PendingLongPromotion != -1) s.LongPromotion = s.PendingLongPromotion;
    SetOptimizationLevel(s.OptimizationLevel);  // the expansion filters read it too
    SetLongPromotion(s.LongPromotion != 0);
  }
  ~OptimizeScope() { RestoreOptimizeSettings(saved_level_, saved_promotion_); }

 private:
  int saved_level_;
  int saved_promotion_;
};

// Builds function->code from start to end. The node at body_start is itself skipped, and `last` is
// the end of the definition's children. Callers make sure that body_start is a real node before
// `last`.
void CompileBody(CFunction* function, ParseNodeIterator body_start, ParseNodeIterator last,
                 const ParseNode& definition, const HeaderOutputs& header) {
  function->source_file = header.file_id;
  function->source_line = header.line;
  for (size_t i = 0; i < function->GetParamCount(); ++i) function->GetParam(i)->assigned = true;

  ParseNodeIterator close = last - 1;
  // The first node starting with '}' ends the body; without one, the last child does. Its start
  // becomes the source position of the function's exit code.
  for (ParseNodeIterator it = body_start; it != last; ++it)
    if (TextStartsWith(*it, '}')) {
      close = it;
      break;
    }
  SourcePosition exit_position = close->start;

  CScope* saved = CurrentScope();
  // Names in the body are looked up from the function's own scope. It stays current through the
  // passes as well, since the closing steps run inside them.
  SetCurrentScope(function);
  // A body translated again (a template instance) sees other types and
  // variables than the trials of its last translation.
  ClearTrialTranslations();
  ParseNodeIterator first = body_start + 1;
  // For "{ }" the closing node equals `first`, so the range is empty; the comparison also keeps it
  // from running backwards.
  COperand* body = TranslateNode(NodeRange{first, close > first ? close : first}, nullptr, false);
  // Labels are resolved in the body's own lists, before those are copied into the function's code.
  if (body) function->ResolveLabels(body);

  InstrList& code = function->code;
  code.push_back(MakeInstr(INSTR_FUNCTION_START, 0, function->id, 0, kNoFileId, kNoSourceLine));
  bool low = false;
  // Interrupt handlers save the context directly after the start record, ahead of the prologue and
  // the body. `low` is filled by the name test and passed on inverted.
  if (IsInterruptName(function->name, &low)) {
    const ParseNode& first_token = first != last ? *first : definition;
    AddContextSaveInstr(&code, NodeFileId(first_token), NodeLine(first_token), !low);
  }
  if (function->prologue)
    for (InstrList* part :
         {&function->prologue->list1, &function->prologue->list2, &function->prologue->list3})
      code.insert(code.end(), part->begin(), part->end());
  uint32_t empty_scope = 0;
  if (body) {
    // The three lists are joined in this order, which is the order the instructions will have in
    // the function.
    for (InstrList* part : {&body->list1, &body->list2, &body->list3})
      code.insert(code.end(), part->begin(), part->end());
  } else {
    // A body that yields no operand still gets a scope record pair. The id is kept so that
    // close_function can emit the matching close.
    empty_scope = AllocObjectId();
    code.push_back(MakeInstr(INSTR_SCOPE_OPEN, 0, empty_scope, 0, kNoFileId, kNoSourceLine));
  }
  // The optimiser's order of passes, with the exit and the closing records
  // of the definition between them.
  FunctionBodySteps steps;
  // Both steps capture locals of this function by reference, so the passes must run them before
  // RunFunctionBodyPasses returns and must not keep them.
  steps.append_function_exit = [&] { AppendFunctionExit(&code, function, exit_position); };
  // The empty scope closes before the function's end record. Unused labels are removed last, after
  // gotos have been resolved, because a goto may still need its label until then. A replacement
  // optimiser that skips this step leaves `defined` false, and the function then counts as having
  // no body.
  steps.close_function = [&] {
    if (!body)
      code.push_back(MakeInstr(INSTR_SCOPE_CLOSE, 0, empty_scope, 0, kNoFileId, kNoSourceLine));
    code.push_back(MakeInstr(INSTR_FUNCTION_END, 0, function->id, 0, kNoFileId, kNoSourceLine));
    MarkHeapTargetedInstrs(function->name, &code);
    function->defined = true;
    ResolveGotoLabel(function);
    function->RemoveUnusedLabels();
  };
  RunFunctionBodyPasses(function, steps);
  SetCurrentScope(saved);

  // A placeholder data operand that still has operand 0 after the passes marks an expression that
  // could not be completed. One error per function is enough, so the scan stops at the first.
  for (const SInstr& record : code) {
    if (HasDataOperand(record.code) && record.kind == kRecordPlaceholder && record.operand == 0) {
      ReportErrorAt(GlobalScope()->GetFileName(record.file_id), record.line, "error in expression");
      break;
    }
  }
  delete body;
}

// A definition whose header the front end reads: the body follows the
// header directly and ends before the definition's closing node.
CFunction* DefineWithFrontEndHeader(ParseNodeIterator node) {
  const ParseNode& definition = *node;
  HeaderOutputs header;
  // Preset to the end, so a header reader that never moves it is caught by the test for a missing
  // end below.
  header.end = definition.children.end();
  CFunction* function = TranslationFlags().function_header(node, &header);
  if (!function || PrepassMode) return function;
  if (function->defined) {
    ReportError(definition, "Function '" + function->name + "' already has a body");
    return nullptr;
  }
  ParseNodeIterator last = definition.children.end();
  // A header end at the first child is refused too, because the call below steps one node back
  // from it.
  if (header.end == definition.children.begin() || header.end == last) {
    ReportInternalError(definition, "function definition without an end");
    return nullptr;
  }
  // The body is translated from the node after the one given.
  CompileBody(function, header.end - 1, last, definition, header);
  return function;
}

}  // namespace

// Returns null after a reported error or when the header gives no function. The result may be a
// mere declaration, or a function known from before. Settings are put back on every return by the
// OptimizeScope.
CFunction* TranslateFunctionDefinition(ParseNodeIterator node, CDataType* class_type, bool body) {
  OptimizeScope optimize;
  if (TranslationFlags().function_header) return DefineWithFrontEndHeader(node);
  const ParseNode& definition = *node;
  // A constructor's initialiser list makes its ':' the definition's top
  // node, the header below it.
  if (TextStartsWith(definition, ':')) {
    ReportError(definition, "explicit constructor calls are not supported");
    return nullptr;
  }
  ParseNodeIterator it = definition.children.begin();
  ParseNodeIterator last = definition.children.end();
  if (it != last && it->id == scope_qualifier_ID) {
    std::string qualifier = TrimmedText(*it);
    if (!it->children.empty()) {
      // "box<T>::": a class template's method, defined for the instance
      // given.
      if (!class_type) {
        ReportError(*it, "invalid class name '" + BoundedText(qualifier) + "'");
        return nullptr;
      }
    } else if (qualifier == "::") {
      if (class_type) {
        ReportInternalError(*it, "unexpected :: in front of the method name");
        return nullptr;
      }
    } else {
      // The qualifier must name a class visible from the current scope. If the caller already gave
      // a class, both must be the same one.
      CDataType* found = CurrentScope()->FindDataType(qualifier, nullptr);
      if (!found || (class_type && found != class_type)) {
        ReportError(*it, "invalid class name '" + BoundedText(qualifier) + "'");
        return nullptr;
      }
      class_type = found;
    }
    ++it;
  }
  HeaderOutputs header;
  CFunction* function = TranslateFunctionHeader(node, it, last, &header, class_type);
  if (!function) return nullptr;
  // In the prepass only the header matters; the body is left unread.
  if (PrepassMode) return function;

  it = header.end;
  if (it == last) return function;
  if (TextStartsWith(*it, ':')) {
    if (it + 1 == last)
      ReportError(*it, "unexpected end of tokens after ':' at function start");
    else
      ReportError(*it, "explicit constructor calls are not supported");
    return nullptr;
  }
  if (TextStartsWith(*it, '=')) {
    ParseNodeIterator equals = it;
    ++it;
    if (it == last) {
      ReportError(*equals, "unexpected end of tokens after '=' at function start");
      return nullptr;
    }
    int64_t value = 0;
    if (!IsIntConstNode(*it, &value)) {
      ReportError(*equals, "unexpected tokens after '=' at function start");
      return nullptr;
    }
    // Only "= 0" is accepted, and it marks the function pure virtual. At least one more node, such
    // as ';', must follow the constant.
    if (value != 0) {
      ReportError(*equals, "unexpected constant after '=' at function start");
      return nullptr;
    }
    function->pure_virtual = true;
    ++it;
    if (it == last) {
      ReportError(*(it - 1), "unexpected end of tokens after '=' at function start");
      return nullptr;
    }
  }
  // Callers that pass false get the declaration alone, but a "= 0" has been recorded by now.
  if (!body) return function;
  if (TextStartsWith(*it, ';')) {
    // A function that already has its body needs no reminder. An inline declaration repeated
    // before the body adds one entry each time; the report sorts out duplicates.
    if (function->inline_body_id != 0 && !function->defined) {
      ParseNode where = definition;
      where.children.clear();
      PendingInlines().push_back({function, where});
    }
    return function;
  }
  if (TextStartsWith(*it, '{')) {
    if (it + 1 == last) {
      ReportInternalError(*it, "unexpected end of tokens after '{' at function start");
      return nullptr;
    }
    // Tested before anything is generated, so a second body leaves the code of the first
    // untouched.
    if (function->defined) {
      if (function->owner_class)
        ReportError(definition, "Method '" + function->owner_class->GetText(0) +
                                    "::" + function->name + "' already has a body");
      else
        ReportError(definition, "Function '" + function->name + "' already has a body");
      return nullptr;
    }
    if (CDataType* owner = function->owner_class) {
      // A written constructor (destructor) also constructs (destroys) the
      // members and bases.
      CScope* saved = CurrentScope();
      // The generated calls are made with the function as current scope, as its body will be. The
      // old scope is back before CompileBody saves it for itself.
      SetCurrentScope(function);
      owner->GenerateMemberConstructorCalls(definition.start.file.c_str(),
                                            int(NodeLine(definition)), function);
      owner->GenerateMemberDestructorCalls(definition.start.file.c_str(),
                                           int(NodeLine(definition)), function);
      SetCurrentScope(saved);
    }
    CompileBody(function, it, last, definition, header);
    return function;
  }
  ReportInternalError(*it, "unexpected tokens after function start (neither '{' nor ';')");
  return nullptr;
}

// Takes the place of the steps after the header for a template instance. It neither tests
// function->defined nor applies pending optimisation values, so both are up to the caller.
bool CompileInstanceBody(CFunction* function, const ParseNode& definition,
                         const HeaderOutputs& header) {
  ParseNodeIterator last = definition.children.end();
  ParseNodeIterator it = header.end;
  if (it == last || !TextStartsWith(*it, '{') || it + 1 == last) return false;
  CompileBody(function, it, last, definition, header);
  return true;
}

void SetFunctionBodyOptimizer(FunctionBodyOptimizer optimizer) { body_optimizer = optimizer; }

void RunFunctionBodyPasses(CFunction* function, const FunctionBodySteps& steps) {
  (body_optimizer ? body_optimizer : OptimizeFunctionBody)(function, steps);
}

void ReportBodilessInlineFunctions() {
  std::vector<PendingInline> pending;
  // The swap empties the shared list, so nothing is carried over into the next unit.
  pending.swap(PendingInlines());
  std::vector<CFunction*> reported;
  for (const PendingInline& entry : pending) {
    // A body given later in the unit settles the entry. Otherwise each function is reported once,
    // at its first recorded declaration.
    if (entry.function->defined) continue;
    bool seen = false;
    for (CFunction* f : reported) seen = seen || f == entry.function;
    if (seen) continue;
    reported.push_back(entry.function);
    ReportError(entry.where,
                "Declared inline function '" + entry.function->name + "' without a body");
  }
}

}  // namespace ardix
}  // namespace tarvix
