/*
 * Prints the source files that have code, with the generated code under its lines, then a closing
 * section for the rest. WriteCasmFile sorts the elements by file and line, walks each file's text
 * beside its run of elements, and notes the files it could not read; their code goes to the
 * closing section in the original element order. CasmSourceFiles decides by real path which files
 * may be read.
 */
#include "linker/writers/casm_writer.h"

#include <algorithm>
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

// Compares whole path components, so /a/project2 does not lie under /a/project. Both paths must
// already be canonical, or a ".." would be matched as a name.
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
    // An empty name means the working folder. A folder that cannot be resolved is dropped, and
    // with no roots left Read refuses every file.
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
  // The elements by source file and line, each line's in their order.
  struct Placed {
    uint64_t key;  // file id, line
    COPCODE* element;
    uint32_t file_id() const { return static_cast<uint32_t>(key >> 32); }
    uint32_t line() const { return static_cast<uint32_t>(key & 0xFFFFFFFF); }
  };
  std::vector<Placed> by_line;
  by_line.reserve(elements.size());
  for (COPCODE* element : elements) {
    const SourcePos pos = element->position.Get();
    by_line.push_back({uint64_t(pos.file_id) << 32 | pos.line, element});
  }
  std::stable_sort(by_line.begin(), by_line.end(),
                   [](const Placed& a, const Placed& b) { return a.key < b.key; });

  std::set<uint32_t> missing;
  for (const auto& file : source_files) {
    const auto of_file = [](const Placed& a, uint32_t id) { return a.file_id() < id; };
    auto at = std::lower_bound(by_line.begin(), by_line.end(), file->id, of_file);
    // A file without code is skipped unread, so it is neither printed nor counted as missing.
    if (file->id == kNoSourceFile || at == by_line.end() || at->file_id() != file->id) continue;
    std::string text;
    if (!sources.Read(file->path, &text)) {
      missing.insert(file->id);
      continue;
    }
    size_t start = 0;
    for (uint32_t n = 1;; ++n) {
      // The lines as getline splits them: the last one ends the text.
      const size_t end = text.find('\n', start);
      const bool read = start < text.size();
      size_t length = read ? (end == std::string::npos ? text.size() : end) - start : 0;
      if (length > 0 && text[start + length - 1] == '\r') --length;
      out.write(text.data() + start, static_cast<std::streamsize>(length));
      out << "\n";
      start = end == std::string::npos ? text.size() : end + 1;
      while (at != by_line.end() && at->file_id() == file->id && at->line() < n) ++at;
      if (at != by_line.end() && at->file_id() == file->id && at->line() == n) {
        for (; at != by_line.end() && at->file_id() == file->id && at->line() == n; ++at)
          at->element->WriteText(out, true, true);
        out << "\n";
      }
      if (!read) break;
    }
  }

  out << kSlashLine << "// Code with no source :-)\n" << kSlashLine;
  const COPCODE* previous = nullptr;
  for (COPCODE* element : elements) {
    const uint32_t file_id = element->position.Get().file_id;
    // Code is printed here if it has no file or its file was unreadable; code of a file absent
    // from source_files is neither and stays out.
    if (file_id != kNoSourceFile && !missing.count(file_id)) continue;
    // Signed 64-bit arithmetic keeps a step back to a lower address negative, so only a forward
    // gap of more than one unit adds an empty line.
    if (previous &&
        static_cast<int64_t>(element->address()) - (static_cast<int64_t>(previous->address()) + previous->size()) > 1)
      out << "\n";
    element->WriteText(out, true, true);
    previous = element;
  }
}

}  // namespace linker
}  // namespace tarvix
