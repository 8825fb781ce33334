#include "linker/model/unique_names.h"

#include <algorithm>
#include <cctype>

#include "linker/model/text_helpers.h"

namespace tarvix {
namespace linker {

void MakeAssemblerSafe(std::string& name) {
  static const std::string kSymbolPunctuation = "_?.@#";
  for (char& c : name) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x80 && !std::isalnum(byte) && kSymbolPunctuation.find(c) == std::string::npos)
      c = '?';
  }
}

CUniqueNames& UniqueNames() {
  static CUniqueNames names;
  return names;
}

std::string CUniqueNames::Form(const std::string& text, size_t limit, int counter) const {
  size_t keep = limit > 6 ? limit - 6 : 0;
  return text.substr(0, keep) + "_" + HexText(static_cast<uint32_t>(counter) & 0xFFFFF, 5, false);
}

std::string CUniqueNames::Shorten(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text;
  auto known = text_counters_.find(text);
  int counter = known != text_counters_.end() ? known->second : next_counter_++;
  std::string result = Form(text, limit, counter);
  // A shortened name must not read like another original text.
  while (text_counters_.count(result)) {
    counter = next_counter_++;
    result = Form(text, limit, counter);
  }
  text_counters_[text] = counter;
  return result;
}

std::string CUniqueNames::MakeFunctionName(const std::string& name, const std::string& signature) {
  if (name == "main" || name == "interrupt" || name == "interrupt_low") return name;
  std::string key = name + signature;
  auto known = signature_names_.find(key);
  if (known != signature_names_.end()) return known->second;
  auto last = overload_counters_.find(name);
  int number = last == overload_counters_.end() ? 0 : last->second + 1;
  overload_counters_[name] = number;
  std::string result = name + "_" + HexText(static_cast<uint32_t>(number), 5, false);
  MakeAssemblerSafe(result);
  result = Shorten(result, 16);
  signature_names_[key] = result;
  return result;
}

}  // namespace linker
}  // namespace tarvix
