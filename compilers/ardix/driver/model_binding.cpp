#include "driver/model_binding.h"

#include "driver/build_variant.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "driver/driver_environment.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

class DriverReporter : public ModelReporter {
 public:
  void PrintError(const std::string& text) override { ardix::PrintError(text); }
  void PrintInternalError(const std::string& text) override { ardix::PrintInternalError(text); }
  void ReportErrorAt(const std::string& file, int line, const std::string& text) override {
    ardix::ReportErrorAt(file, line, text);
  }
  void ReportInternalErrorAt(const std::string& file, int line, const std::string& text) override {
    ardix::ReportInternalErrorAt(file, line, text);
  }
};

}  // namespace

void BindModelToDriver() {
  static DriverReporter reporter;
  const CompilerSettings& settings = Settings();
  ModelSettings& model = GetModelSettings();
  model.PointerSize = settings.PointerSize;
  model.IndexSize = settings.IndexSize;
  model.EnhancedCore = settings.ExtendedCore;
  model.Pic16Build = CurrentVariant().pic16;
  model.TgxDirectory = settings.TgxDirectory;
  model.TargetName = settings.TargetName;
  if (CurrentVariant().front_end == FrontEnd::C) model.CompilerId = container::kCompilerArdix;
  model.Classes = CurrentVariant().front_end != FrontEnd::C;
  // Zorbel objects name their built-in types in BASIC; the id tells the
  // linker's reader so.
  if (CurrentVariant().front_end == FrontEnd::Basic) model.CompilerId = container::kCompilerZorbel;
  SetModelReporter(&reporter);
}

CompilationUnit::CompilationUnit() {
  // Data and configuration words belong to the file that named them.
  GetModelSettings().ConfigurationData.clear();
  ResetObjectIdCounter();
  SetBasicGlobalScope(CurrentVariant().front_end == FrontEnd::Basic);
  global_scope_ = std::make_unique<CGlobalScope>(AllocObjectId());
}

CompilationUnit::~CompilationUnit() = default;

}  // namespace ardix
}  // namespace tarvix
