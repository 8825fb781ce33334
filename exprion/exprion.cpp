// The library's two exports. No failure may leave the library: everything
// thrown below is caught here and turned into the result 0.
#include "exprion.h"

#include <cstring>
#include <string>

#include "grammar/expression_grammar.h"
#include "values/host_callbacks.h"
#include "values/value_formatter.h"

#define EXPRION_EXPORT __attribute__((visibility("default")))

namespace {

// The text is copied whole, and errorText comes without a size, so every message thrown as const
// char* must fit, with its terminator, in the 40 bytes exprion.h asks for.
void CopyMessage(const char* message, char* error_text) {
  if (message == nullptr || error_text == nullptr) return;
  std::strcpy(error_text, message);
}

}  // namespace

extern "C" EXPRION_EXPORT int Init(int context, const EvaluatorCallbacks* callbacks) {
  return tarvix::exprion::StoreHostCallbacks(context, callbacks);
}

extern "C" EXPRION_EXPORT int Evaluate(const char* expression, char* output, int outputSize,
                                       int format, char* errorText) {
  try {
    if (expression == nullptr) return 0;
    std::string text(expression);
    const char* first = text.data();
    const char* last = first + text.size();
    const char* stop = first;
    tarvix::exprion::result value;
    // The parser succeeds once a leading part matches: "1 2" yields the value 1 with stop at the
    // 2, so comparing stop with last is what refuses leftover text.
    if (!client::parse_expression(first, last, value, &stop) || stop != last) return 0;
    std::string shown = tarvix::exprion::format_result(value, format);
    // The terminator counts as well: "#true" needs an outputSize of 6. A text that does not fit is
    // not cut; output stays as it was.
    if (output == nullptr || outputSize <= 0 || shown.size() + 1 > static_cast<size_t>(outputSize)) {
      return 0;
    }
    std::memcpy(output, shown.c_str(), shown.size() + 1);
    return 1;
  } catch (const char* message) {
    CopyMessage(message, errorText);
    return 0;
  } catch (...) {
    return 0;
  }
}
