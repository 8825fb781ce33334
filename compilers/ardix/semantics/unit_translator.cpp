#include "semantics/unit_translator.h"

#include <pthread.h>

#include "codegen/instr_template.h"
#include "codegen/optimizer/optimization_level.h"
#include "driver/compiler_settings.h"
#include "driver/compile_file.h"
#include "driver/driver_environment.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/function_definition.h"
#include "semantics/object_lifetime.h"
#include "semantics/template_translation.h"
#include "semantics/translate_node.h"
#include "semantics/translation_context.h"
#include "semantics/expressions/trial_cache.h"

namespace tarvix {
namespace ardix {

namespace {

const size_t kTranslateStackBytes = 512u * 1024u * 1024u;

struct TranslationJob {
  const UnitParse* unit;
  TreeReshaper reshape;
  UnitParse* own;  // reshaped in place instead of copied
};

void RunTranslation(const UnitParse* unit) {
  SetOptimizationLevel(Settings().OptimizationLevel);
  // The PIC12/16 and BASIC builds select from the templates the 14-bit cores run.
  const BuildVariant& build = CurrentVariant();
  SelectTemplatesOfBuild(build.pic16, build.front_end == FrontEnd::Basic);
  SetLongPromotion(Settings().LongPromotion != 0);
  // The C build has no classes (nor their objects to release) and no overloads.
  const bool c_only = CurrentVariant().front_end == FrontEnd::C;
  TranslationFlags().delete_allowed = !c_only;
  TranslationFlags().overloads = !c_only;
  TranslationFlags().classes = !c_only;
  ClearTrialTranslations();
  ForgetClassTemplateMembers();
  ObjectLifetimeServicesScope object_lifetime;
  COperand* rest = TranslateNode(NodeRange{unit->nodes.begin(), unit->nodes.end()}, nullptr, false);
  // A unit of one top-level element has no entry node to take its code.
  if (rest && GlobalScope()) GlobalScope()->AppendCode(rest->FlattenCode()->list1);
  delete rest;
  ClearTrialTranslations();
  ForgetClassTemplateMembers();
  ReportBodilessInlineFunctions();
}

// The reshaped copy is made, walked and released on this stack too: each
// of these recurses once per tree level.
void RunJob(const TranslationJob* job) {
  if (job->own) {
    if (job->reshape) job->reshape(&job->own->nodes);
    RunTranslation(job->own);
    return;
  }
  if (!job->reshape) {
    RunTranslation(job->unit);
    return;
  }
  UnitParse reshaped = *job->unit;
  job->reshape(&reshaped.nodes);
  RunTranslation(&reshaped);
}

void* TranslationThread(void* argument) {
  RunJob(static_cast<const TranslationJob*>(argument));
  return nullptr;
}

void RunJobOnLargeStack(TranslationJob job) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kTranslateStackBytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, TranslationThread, &job) != 0) {
    pthread_attr_destroy(&attributes);
    RunJob(&job);  // no thread to be had: the caller's stack
    return;
  }
  pthread_attr_destroy(&attributes);
  pthread_join(thread, nullptr);
}

}  // namespace

void TranslateUnit(const UnitParse& unit, TreeReshaper reshape) {
  RunJobOnLargeStack(TranslationJob{&unit, reshape, nullptr});
}

void TranslateUnitInPlace(UnitParse* unit, TreeReshaper reshape) {
  RunJobOnLargeStack(TranslationJob{unit, reshape, unit});
}

void InstallUnitTranslator() {
  SetUnitTranslator([](UnitParse& unit) { TranslateUnit(unit); });
}

}  // namespace ardix
}  // namespace tarvix
