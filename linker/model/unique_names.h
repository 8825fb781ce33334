// Length-limited assembly names of variables and functions, unique per text.
#pragma once

#include <map>
#include <string>

namespace tarvix {
namespace linker {

class CUniqueNames {
 public:
  // A text longer than the limit becomes its first (limit - 6) characters,
  // "_" and a five-digit number that is the same for the same text.
  std::string Shorten(const std::string& text, size_t limit);
  // The assembly name of one overload: name, "_" and the overload number.
  std::string MakeFunctionName(const std::string& name, const std::string& signature);

 private:
  std::string Form(const std::string& text, size_t limit, int counter) const;

  std::map<std::string, int> text_counters_;
  int next_counter_ = 0;
  std::map<std::string, std::string> signature_names_;
  std::map<std::string, int> overload_counters_;
};

CUniqueNames& UniqueNames();

// An output name that the assembler reads back as one symbol: the characters
// that object names may hold and assembly symbols may not ('~' of a
// destructor, '$' between a class and its static member, ':' of a qualified
// name, the '^', '<', ',', '>' and blanks of a template instance's decorated
// name) become '?', which no source name holds.
void MakeAssemblerSafe(std::string& name);

inline std::string ShortenName(const std::string& text, size_t max) { return UniqueNames().Shorten(text, max); }
inline std::string OverloadName(const std::string& name, const std::string& key) {
  return UniqueNames().MakeFunctionName(name, key);
}

}  // namespace linker
}  // namespace tarvix
