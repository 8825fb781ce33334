/*
 * Decides whether anything a source includes, directly or through other headers, is newer than a
 * given time. ScanIncludes strips comments, applies conditional directives line by line, and
 * resolves and recurses into each active include. The definitions and the condition stack live in
 * the shared ScanContext, so nested scans work on the same state.
 */
#include "include_scan.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "file_time.h"
#include "platform/platform.h"
#include "source_preprocessor.h"

namespace tarvix {
namespace make {

namespace {

bool IsScannedExtension(const std::string& ext) {
  static const char* const kExtensions[] = {"c", "cpp", "c++", "cc", "h", "hpp"};
  for (const char* e : kExtensions)
    if (ext == e) return true;
  return false;
}

bool ReadText(const std::string& path, std::string* text) {
  std::ifstream in(platform::NormaliseSeparators(path), std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

// The name as written comes before the include directories. If nothing is found the bare name is
// returned, and the caller skips it as missing.
std::string ResolveInclude(const ScanContext& context, const std::string& name) {
  std::time_t ignored;
  if (ReadFileTime(name, &ignored) != FileState::Missing) return name;
  for (const std::string& dir : context.include_dirs) {
    char last = dir.back();
    std::string candidate = dir + (last == '/' || last == '\\' ? "" : "/") + name;
    if (ReadFileTime(candidate, &ignored) != FileState::Missing) return candidate;
  }
  return name;
}

}  // namespace

std::string FileExtension(const std::string& path) {
  size_t component = path.find_last_of("/\\");
  size_t dot = path.rfind('.');
  // A dot in a directory name does not count: "a.b/c" has no extension.
  if (dot == std::string::npos || (component != std::string::npos && dot < component)) return "";
  std::string ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

bool ScanIncludes(ScanContext& context, const std::string& path, std::time_t time, int depth) {
  // Bounds the recursion, so headers that include each other come to an end.
  if (depth < 1) return false;
  if (!IsScannedExtension(FileExtension(path))) return false;
  std::string text;
  if (!ReadText(path, &text)) return false;
  // Bytes above 127 (a UTF-8 name in a comment) are kept, not a reason to
  // give up on the file.
  std::vector<std::string> lines;
  if (!SplitSourceLines(RemoveComments(text), &lines)) return false;

  context.conditions.Clear();
  context.defines.Reset();
  for (const std::string& line : lines) {
    // Directives are applied inside inactive blocks too; otherwise the #endif closing such a block
    // would be missed.
    if (ApplyDirective(line, context.defines, context.conditions)) continue;
    if (!context.conditions.IsActive()) continue;
    std::string name;
    if (!ParseIncludeLine(line, &name)) continue;
    std::string file = ResolveInclude(context, name);
    std::time_t file_time;
    if (ReadFileTime(file, &file_time) != FileState::Exists) continue;
    // The time stays that of the outermost call at every depth. An equal time is not newer.
    if (IsNewer(file_time, time)) return true;
    ConditionStack saved = context.conditions;
    bool newer = ScanIncludes(context, file, time, depth - 1);
    // The nested scan cleared the shared stack, so the blocks open around this include are put
    // back.
    context.conditions = saved;
    if (newer) return true;
  }
  return false;
}

}  // namespace make
}  // namespace tarvix
