#include "semantics_basic/basic_compile_pass.h"

#include <pthread.h>

#include "codegen/optimizer/jump_optimizer.h"
#include "codegen/instr_template.h"
#include "codegen/optimizer/optimization_level.h"
#include "driver/compile_file.h"
#include "driver/compiler_settings.h"
#include "driver/driver_environment.h"
#include "model/global_scope.h"
#include "model/instr_description.h"
#include "model/operand.h"
#include "semantics/expressions/trial_cache.h"
#include "semantics/object_lifetime.h"
#include "semantics/translate_node.h"
#include "semantics_basic/basic_declaration.h"
#include "semantics_basic/basic_function_header.h"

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

void RunBasicTranslation(const UnitParse* unit) {
  SetOptimizationLevel(Settings().OptimizationLevel);
  // The PIC12/16 and BASIC builds select from the templates the 14-bit cores run.
  const BuildVariant& build = CurrentVariant();
  SetActiveTemplateSet(TemplateSetOfBuild(build.pic16, build.front_end == FrontEnd::Basic));
  SetLongPromotion(Settings().LongPromotion != 0);
  ClearTrialTranslations();
  ObjectLifetimeServicesScope object_lifetime;
  NodeRange top{unit->nodes.begin(), unit->nodes.end()};

  // Every function and global is known before any body is translated.
  ReturnedCode().clear();
  PrepassMode = true;
  // A unit of one top-level element has no entry node to take the code of
  // its first walk (top-level assembly).
  COperand* declared = TranslateNode(top, nullptr, false);
  PrepassMode = false;
  if (declared && GlobalScope()) GlobalScope()->AppendCode(declared->FlattenCode()->list1);
  delete declared;
  COperand* rest = TranslateNode(top, nullptr, false);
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
  flags.function_header = RegisterBasicFunction;
  flags.declaration = TranslateBasicDeclaration;
}

void TranslateBasicUnit(const UnitParse& unit) {
  UseBasicTranslation();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kTranslateStackBytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, BasicTranslationThread,
                     const_cast<UnitParse*>(&unit)) != 0) {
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
