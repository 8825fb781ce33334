#include "linker/writers/casm_writer.h"

#include <cctype>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

#include "linker/model/object_model.h"
#include "linker/opcodes/opcode.h"
#include "platform/platform.h"

namespace tarvix {
namespace linker {

namespace fs = std::filesystem;

namespace {

const uint32_t kNoSourceFile = 0xFFFFFFFF;
const char kSlashLine[] = "////////////////////////////////////////\n";

// "C:\..." or "C:/...": a name from another system, never a file here.
bool IsDriveName(const std::string& name) {
  return name.size() >= 4 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
         (name[2] == '\\' || name[2] == '/');
}

bool LiesUnder(const fs::path& file, const fs::path& folder) {
  auto f = file.begin();
  for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
    if (d->empty()) continue;  // a trailing separator
    if (f == file.end() || *f != *d) return false;
  }
  return true;
}

}  // namespace

CasmSourceFiles::CasmSourceFiles(const std::vector<std::string>& allowed_folders) {
  for (const std::string& folder : allowed_folders) {
    std::error_code error;
    fs::path real = fs::canonical(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (!error) roots_.push_back(real.string());
  }
}

bool CasmSourceFiles::Read(const std::string& name, std::string* text) {
  if (name.empty() || IsDriveName(name)) return false;
  std::error_code error;
  const fs::path real = fs::canonical(platform::NormaliseSeparators(name), error);
  if (error || !fs::is_regular_file(real, error) || error) return false;
  bool allowed = false;
  for (const std::string& root : roots_) allowed = allowed || LiesUnder(real, root);
  return allowed && platform::ReadWholeFile(real.string(), text);
}

void WriteCasmFile(std::ostream& out, const std::vector<COPCODE*>& elements,
                   const std::list<std::unique_ptr<CObjSrcFile>>& source_files, CasmSources& sources) {
  std::cout << "Building CASM file\n";
  std::map<uint32_t, std::map<uint32_t, std::vector<COPCODE*>>> by_line;
  for (COPCODE* element : elements)
    by_line[element->position.Get().file_id][element->position.Get().line].push_back(element);

  std::set<uint32_t> missing;
  for (const auto& file : source_files) {
    auto lines = by_line.find(file->id);
    if (file->id == kNoSourceFile || lines == by_line.end()) continue;
    std::string text;
    if (!sources.Read(file->path, &text)) {
      missing.insert(file->id);
      continue;
    }
    std::istringstream in(text);
    for (uint32_t n = 1;; ++n) {
      std::string line;
      const bool read = static_cast<bool>(std::getline(in, line));
      if (!line.empty() && line.back() == '\r') line.pop_back();
      out << line << "\n";
      auto found = lines->second.find(n);
      if (found != lines->second.end() && !found->second.empty()) {
        for (COPCODE* element : found->second) element->WriteText(out, true, true);
        out << "\n";
      }
      if (!read) break;
    }
  }

  out << kSlashLine << "// Code with no source :-)\n" << kSlashLine;
  const COPCODE* previous = nullptr;
  for (COPCODE* element : elements) {
    const uint32_t file_id = element->position.Get().file_id;
    if (file_id != kNoSourceFile && !missing.count(file_id)) continue;
    if (previous &&
        static_cast<int64_t>(element->address()) - (static_cast<int64_t>(previous->address()) + previous->size()) > 1)
      out << "\n";
    element->WriteText(out, true, true);
    previous = element;
  }
}

}  // namespace linker
}  // namespace tarvix
