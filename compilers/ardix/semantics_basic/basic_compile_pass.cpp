#include "semantics_basic/basic_compile_pass.h"

#include <pthread.h>

#include "codegen/instr_template.h"
#include "codegen/optimizer/jump_optimizer.h"
#include "codegen/optimizer/optimization_level.h"
#include "driver/compile_file.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "driver/driver_environment.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/instr_description.h"
#include "model/operand.h"
#include "model/scope.h"
#include "semantics/code_helpers.h"
#include "semantics/expressions/trial_cache.h"
#include "semantics/object_lifetime.h"
#include "semantics/translate_node.h"
#include "semantics_basic/basic_declaration.h"
#include "semantics_basic/basic_function_header.h"
#include "semantics_basic/basic_loops.h"
#include "semantics_basic/basic_selection.h"
#include "semantics_basic/basic_string_links.h"
#include "semantics_basic/basic_type_resolution.h"
#include "semantics_basic/basic_struct_definition.h"

namespace tarvix {
namespace ardix {

namespace {

const size_t kTranslateStackBytes = 512u * 1024u * 1024u;

// The top-level code the second walk gave back, for the -dev listing.
InstrList& ReturnedCode() {
  static InstrList code;
  return code;
}

void ListReturnedCode() {
  for (const SInstr& record : ReturnedCode()) FormatInstrDescription(record);
}

// The unit's top-level elements: the entry node's children, or the one
// element a unit of one element is.
NodeRange TopLevel(const UnitParse* unit) {
  if (unit->nodes.size() == 1 && unit->nodes.front().id == entry_ID)
    return ChildrenOf(unit->nodes.front());
  return {unit->nodes.begin(), unit->nodes.end()};
}

// A top-level element that fails without any message would leave the
// later ones untranslated and the object written as if complete.
COperand* WalkTopLevel(NodeRange top) {
  int errors = ErrorCount;
  COperand* code = TranslateNode(top, nullptr, false);
  const ParseNode* failed = LastWalkFailure();
  if (failed && ErrorCount == errors)
    ReportInternalError(*failed, "failed to translate '" + BoundedText(TrimmedText(*failed)) + "'");
  return code;
}

// A literal is an operand of its own that the string links read.
COperand* StringLiteralOperand(ParseNodeIterator node) {
  std::vector<uint8_t> bytes;
  if (!GetStringLiteralBytes(*node, &bytes)) return nullptr;
  std::string text(bytes.begin(), bytes.end());
  size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return NewStringOperand(text, CurrentScope()->FindDataType("string", nullptr));
}

// Types defined in the walk leave no value behind them.
COperand* DefineTypeStatement(ParseNodeIterator node, COperand* code) {
  code = TranslateBasicStructDefinition(node, code, nullptr);
  if (code) code->data_type = nullptr;
  return code;
}

void RunBasicTranslation(const UnitParse* unit) {
  SetOptimizationLevel(Settings().OptimizationLevel);
  // The PIC12/16 and BASIC builds select from the templates the 14-bit cores run.
  const BuildVariant& build = CurrentVariant();
  SelectTemplatesOfBuild(build.pic16, build.front_end == FrontEnd::Basic);
  SetLongPromotion(Settings().LongPromotion != 0);
  ClearTrialTranslations();
  ObjectLifetimeServicesScope object_lifetime;
  NodeRange top = TopLevel(unit);

  // Every function and global is known before any body is translated.
  ReturnedCode().clear();
  PrepassMode = true;
  // A unit of one top-level element has no entry node to take the code of
  // its first walk (top-level assembly).
  COperand* declared = WalkTopLevel(top);
  PrepassMode = false;
  if (declared && GlobalScope()) GlobalScope()->AppendCode(declared->FlattenCode()->list1);
  delete declared;
  COperand* rest = WalkTopLevel(top);
  if (rest) {
    rest->FlattenCode();
    while (OptimizeJumps(&rest->list1)) {
    }
    ReturnedCode() = rest->list1;
    if (GlobalScope()) GlobalScope()->AppendCode(rest->list1);
    delete rest;
  }
  if (GlobalScope())
    while (OptimizeJumps(&GlobalScope()->code)) {
    }
  ClearTrialTranslations();
}

void* BasicTranslationThread(void* argument) {
  RunBasicTranslation(static_cast<const UnitParse*>(argument));
  return nullptr;
}

}  // namespace

void UseBasicTranslation() {
  FrontEndFlags& flags = TranslationFlags();
  flags.delete_allowed = false;
  flags.templates_allowed = false;
  flags.prepass = true;
  flags.overloads = false;
  flags.classes = false;
  flags.return_needs_value = false;
  flags.function_header = RegisterBasicFunction;
  flags.declaration = TranslateBasicDeclaration;
  flags.struct_definition = DefineTypeStatement;
  flags.while_loop = TranslateBasicWhile;
  flags.do_loop = TranslateBasicDoLoop;
  flags.for_loop = TranslateBasicFor;
  flags.if_statement = TranslateBasicIf;
  flags.select_case = TranslateBasicSelectCase;
  flags.string_literal = StringLiteralOperand;
  flags.cast_type = BasicCastType;
  InstallBasicStringLinks();
}

void TranslateBasicUnit(UnitParse& unit) {
  UseBasicTranslation();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kTranslateStackBytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, BasicTranslationThread,
                     &unit) != 0) {
    pthread_attr_destroy(&attributes);
    RunBasicTranslation(&unit);  // no thread to be had: the caller's stack
    return;
  }
  pthread_attr_destroy(&attributes);
  pthread_join(thread, nullptr);
}

void InstallBasicUnitTranslator() {
  SetUnitTranslator(TranslateBasicUnit);
  SetGlobalCodeLister(ListReturnedCode);
}

}  // namespace ardix
}  // namespace tarvix
