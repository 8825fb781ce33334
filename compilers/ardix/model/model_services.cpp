#include "model/model_services.h"

#include <cstdio>

namespace tarvix {
namespace ardix {

namespace {

class StderrReporter : public ModelReporter {
 public:
  void PrintError(const std::string& text) override { Line("error: " + text); }
  void PrintInternalError(const std::string& text) override {
    Line("internal error: " + text);
  }
  void ReportErrorAt(const std::string& file, int line, const std::string& text) override {
    Line(file + "(" + std::to_string(line) + "): error: " + text);
  }
  void ReportInternalErrorAt(const std::string& file, int line,
                             const std::string& text) override {
    Line(file + "(" + std::to_string(line) + "): internal error: " + text);
  }

 private:
  static void Line(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
  }
};

StderrReporter g_fallback_reporter;
ModelReporter* g_reporter = nullptr;
TranslatorServices* g_translator_services = nullptr;

}  // namespace

ModelReporter::~ModelReporter() = default;
TranslatorServices::~TranslatorServices() = default;

COperand* TranslatorServices::GenerateConstructorCall(CVar*, CDataType*, uint16_t, COperand* code,
                                                      const char*, int) {
  return code;
}

COperand* TranslatorServices::GenerateHighPointerCode(CVar*, const char*, int) { return nullptr; }

void TranslatorServices::OptimizeBuiltMethod(CFunction*, const std::function<void()>& append_exit,
                                             const std::function<void()>& close) {
  append_exit();
  close();
}

ModelSettings& GetModelSettings() {
  static ModelSettings settings;
  return settings;
}

VariantRoutines& GetVariantRoutines() {
  static VariantRoutines routines;
  return routines;
}

void SetModelReporter(ModelReporter* reporter) { g_reporter = reporter; }

ModelReporter& Reporter() { return g_reporter ? *g_reporter : g_fallback_reporter; }

void SetTranslatorServices(TranslatorServices* services) { g_translator_services = services; }

TranslatorServices* GetTranslatorServices() { return g_translator_services; }

}  // namespace ardix
}  // namespace tarvix
