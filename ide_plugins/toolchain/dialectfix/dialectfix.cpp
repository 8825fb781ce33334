// The converter the IDE loads: the application object and the two exports.
// The exports leave the module state alone, so that the target header is
// looked for beside the host program.
#include <string>
#include <vector>

#include "convert_file.h"
#include "cstring.h"
#include "module.h"

#define DIALECTFIX_EXPORT extern "C" __attribute__((visibility("default")))

UILAYER_MODULE(nullptr)

namespace {

class CDialectfixApp : public CWinApp {
 public:
  CDialectfixApp() : CWinApp(nullptr) {}
};

CDialectfixApp the_app;

}  // namespace

DIALECTFIX_EXPORT int IsSupported(const char* path, const char* toolchain, CString* question) {
  if (!path || !toolchain) return 0;
  try {
    bool question_due = false;
    bool found = dialectfix::detect_dialect(path, toolchain, &question_due);
    if (question_due && question) *question = dialectfix::kConversionQuestion;
    return found ? 1 : 0;
  } catch (...) {
    // Nothing crosses the library boundary; no answer is a "no".
    return 0;
  }
}

DIALECTFIX_EXPORT int ConvertFile(const char* path, CString* converted_path, CStringList* messages,
                                  const char* target) {
  if (!path || !converted_path || !messages || !target) return 0;
  try {
    *converted_path = path;
    std::vector<std::string> lines;
    bool converted = dialectfix::convert_file(path, target, &lines);
    for (const std::string& line : lines) messages->AddTail(line.c_str());
    return converted ? 1 : 0;
  } catch (...) {
    return 0;
  }
}
