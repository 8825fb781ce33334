#include "grammar/statement/kept_arm_records.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <map>
#include <utility>
#include <vector>

#include "grammar/keyword_table.h"
#include "platform/platform.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

constexpr const char* kHeading = "tarvix halcyra arm records 1";
constexpr const char* kExtension = ".arms";
// The files of the keys used last are kept: a few targets and command lines.
constexpr size_t kKeptFiles = 32;
// More than the system header's arms for any target.
constexpr size_t kMostRecords = 65536;

struct SKeptArm {
  uint32_t length = 0;
  uint32_t ids = 0;
  std::vector<std::string> outer;  // names its read found outside its function
};

// Where the body of a function template of the text ends, counted from its
// opening brace: its length, the line ends in it and whether its last byte
// is a carriage return (what passing over it leaves the iterator with).
struct SKeptBody {
  uint32_t length = 0;
  uint32_t lines = 0;
  bool after_cr = false;
  bool operator==(const SKeptBody& other) const {
    return length == other.length && lines == other.lines && after_cr == other.after_cr;
  }
};

// Ordered, so that a file lists them by place.
struct SRecords {
  std::map<uint32_t, SKeptArm> arms;     // by where the arm begins
  std::map<uint32_t, SKeptBody> bodies;  // by where the body begins
};

struct SKeptArms {
  bool active = false;
  const char* text = nullptr;
  size_t lead = 0;  // the text ahead of the source's own
  std::string path;
  std::string key;
  SRecords records;
  std::unordered_set<uint32_t> dropped;  // arms whose records go
  bool changed = false;
  std::unordered_set<std::string_view> source_words;
  // Bit n of shapes[c]: a source word begins with c and is n bytes long
  // (31: longer); most words of an arm are told apart by it unhashed.
  uint32_t shapes[128] = {};
  // What find_kept_arm answered for the records asked about in this compile.
  std::unordered_map<uint32_t, bool> passable;
  // What the file's globals are of each source word asked about.
  std::unordered_map<std::string_view, int> globals;
};

SKeptArms& kept() {
  thread_local SKeptArms arms;
  return arms;
}

std::string& run_options() {
  static std::string options;
  return options;
}

bool is_word_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool is_word_char(char c) { return is_word_start(c) || (c >= '0' && c <= '9'); }

// The bytes of words: 1 a digit, 2 a letter, '_' or '$'.
struct SWordBytes {
  unsigned char kind[256] = {};
  SWordBytes() {
    for (int c = 0; c < 256; ++c)
      kind[c] = c >= '0' && c <= '9' ? 1 : is_word_start(static_cast<char>(c)) ? 2 : 0;
  }
};
const SWordBytes kWordBytes;

// Each name-like word of [at, end): numbers (with their suffixes) are none.
template <typename Each>
bool each_word(const char* at, const char* end, Each each) {
  const unsigned char* const kind = kWordBytes.kind;
  while (at < end) {
    const unsigned char first = kind[static_cast<unsigned char>(*at)];
    if (first == 0) {
      ++at;
      continue;
    }
    const char* const word = at;
    while (++at < end && kind[static_cast<unsigned char>(*at)] != 0) {
    }
    if (first == 2 && !each(std::string_view(word, size_t(at - word)))) return false;
  }
  return true;
}

// Whether a global of the file other than a variable has the name: a type
// (a tag, an alias), a function, a template, a named constant or an enum's
// element. The source's globals are all declared before the first arm is
// read (instances' bodies are read by code generation); what code
// generation adds are instances of templates, which bear their names.
bool names_other_global(SKeptArms& arms, const CScope& global, std::string_view word) {
  int& kind = arms.globals[word];
  if (kind == 0) {
    const std::string name(word);
    kind = global.find_type(name.c_str(), false) || !global.find_functions(name, false).empty() ||
                   !global.find_templates(name, false, 0).empty() ||
                   global.find_named_constant(name) || global.has_enum_element(name)
               ? 2
               : 1;
  }
  return kind == 2;
}

bool is_source_word(const SKeptArms& arms, std::string_view word) {
  const unsigned char first = static_cast<unsigned char>(word[0]);
  if (first >= 128 || !(arms.shapes[first] >> std::min<size_t>(word.size(), 31) & 1u)) return false;
  return arms.source_words.count(word) != 0;
}

// Whether the arm's text, read in `scope`, may read what the source
// declares: a word of the source that names a global other than a
// variable, or a name the arm's own read found among the globals or not at
// all (`outer`: the variables it reads are hidden by none of its function).
bool names_source_word(SKeptArms& arms, const std::shared_ptr<CScope>& scope, const char* begin,
                       const char* end, const std::vector<std::string>& outer) {
  for (const std::string& name : outer)
    if (is_source_word(arms, name)) return true;
  std::shared_ptr<CScope> global;
  return !each_word(begin, end, [&](std::string_view word) {
    if (!is_source_word(arms, word)) return true;
    if (!global && scope) global = scope->get_global_scope();
    return global && !names_other_global(arms, *global, word);
  });
}

std::string hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

uint64_t digest(std::string_view text) { return std::hash<std::string_view>()(text); }

// The compiler program itself, by the build id its linker gave it (a digest
// of the whole program): another build may read a text otherwise. Taken
// from the program's own headers in memory, not from its file, whose name
// is that of a launcher's when one runs it (a profiler, an emulator).
std::string program_identity() {
  std::string identity;
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* out) -> int {
        // The first object is the program.
        for (ElfW(Half) k = 0; k < info->dlpi_phnum; ++k) {
          const ElfW(Phdr)& header = info->dlpi_phdr[k];
          if (header.p_type != PT_NOTE) continue;
          const char* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
          const char* const end = at + header.p_memsz;
          while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* name = at + sizeof(ElfW(Nhdr));
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            const char* next = desc + ((note->n_descsz + 3) & ~3u);
            if (next > end) break;
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0 && note->n_descsz > 0) {
              std::string& text = *static_cast<std::string*>(out);
              for (uint32_t b = 0; b < note->n_descsz; ++b) {
                char digits[3];
                std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(desc[b]));
                text += digits;
              }
              return 1;
            }
            at = next;
          }
        }
        return 1;
      },
      &identity);
  return identity;
}

// Where the source's own text begins: the line marker of its first line.
size_t source_start(const char* text, size_t size, const std::string& source) {
  if (source.empty() || source.find_first_of("\"\\\n\r") != std::string::npos) return 0;
  const std::string marker = "#line 1 \"" + source + "\"";
  const std::string_view whole(text, size);
  for (size_t at = whole.find(marker); at != std::string_view::npos;
       at = whole.find(marker, at + 1)) {
    const size_t after = at + marker.size();
    if ((at == 0 || whole[at - 1] == '\n') &&
        (after == size || whole[after] == '\n' || whole[after] == '\r'))
      return at;
  }
  return 0;
}

bool parse_number(std::string_view* text, uint64_t* value, uint64_t most) {
  size_t at = 0;
  *value = 0;
  while (at < text->size() && (*text)[at] >= '0' && (*text)[at] <= '9') {
    *value = *value * 10 + uint64_t((*text)[at] - '0');
    if (*value > most || at > 20) return false;
    ++at;
  }
  if (at == 0) return false;
  text->remove_prefix(at);
  return true;
}

// `count` numbers of at most 32 bits, one space between each two.
bool parse_numbers(std::string_view* text, uint64_t* values, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) {
      if (text->empty() || (*text)[0] != ' ') return false;
      text->remove_prefix(1);
    }
    if (!parse_number(text, &values[k], UINT32_MAX)) return false;
  }
  return true;
}

// The records of a file written for `key`, or false for anything that is
// not such a file, whole and unchanged.
bool read_records(const std::string& path, const std::string& key, size_t lead, SRecords* records) {
  // The records steer the parse: only a file of the user's own that nobody
  // else may write (in a folder nobody else may enter).
  std::string contents;
  if (!platform::OwnFile(path) || !platform::ReadWholeFile(path, &contents)) return false;
  std::string_view text(contents);
  const std::string head = std::string(kHeading) + "\nkey " + key + "\n";
  if (text.substr(0, head.size()) != head) return false;
  text.remove_prefix(head.size());
  const size_t tail = text.rfind("end ");
  if (tail == std::string_view::npos || (tail > 0 && text[tail - 1] != '\n')) return false;
  std::string_view lines = text.substr(0, tail);
  std::string_view end = text.substr(tail + 4);
  uint64_t count = 0;
  if (!parse_number(&end, &count, kMostRecords) || end != " " + hex(digest(lines)) + "\n")
    return false;
  SRecords read;
  while (!lines.empty()) {
    if (lines[0] == '=') {
      // A body: "=offset length lines cr".
      lines.remove_prefix(1);
      uint64_t body[4];
      if (!parse_numbers(&lines, body, 4) || body[3] > 1 || lines.empty() || lines[0] != '\n')
        return false;
      lines.remove_prefix(1);
      if (body[1] < 2 || body[0] + body[1] > lead || body[2] > body[1]) return false;
      read.bodies[uint32_t(body[0])] =
          SKeptBody{uint32_t(body[1]), uint32_t(body[2]), body[3] != 0};
      continue;
    }
    // An arm: "offset length ids", then the names its read found outside
    // its function, if any.
    uint64_t fields[3];
    if (!parse_numbers(&lines, fields, 3) || lines.empty()) return false;
    const uint64_t offset = fields[0], length = fields[1], ids = fields[2];
    SKeptArm arm{uint32_t(length), uint32_t(ids), {}};
    if (lines[0] == ' ') {
      const size_t stop = lines.find('\n');
      if (stop == std::string_view::npos) return false;
      std::string_view names = lines.substr(1, stop - 1);
      lines.remove_prefix(stop);
      while (!names.empty()) {
        const size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        if (name.empty() || !is_word_start(name[0]) ||
            !std::all_of(name.begin(), name.end(), is_word_char))
          return false;
        arm.outer.emplace_back(name);
        names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
      }
    }
    if (lines.empty() || lines[0] != '\n') return false;
    lines.remove_prefix(1);
    if (length == 0 || offset + length > lead) return false;
    read.arms[uint32_t(offset)] = std::move(arm);
  }
  if (read.arms.size() + read.bodies.size() != count) return false;
  *records = std::move(read);
  return true;
}

std::string records_text(const std::string& key, const SRecords& records) {
  std::string lines;
  for (const auto& body : records.bodies)
    lines += "=" + std::to_string(body.first) + " " + std::to_string(body.second.length) + " " +
             std::to_string(body.second.lines) + " " + (body.second.after_cr ? "1" : "0") + "\n";
  for (const auto& arm : records.arms) {
    lines += std::to_string(arm.first) + " " + std::to_string(arm.second.length) + " " +
             std::to_string(arm.second.ids);
    for (size_t k = 0; k < arm.second.outer.size(); ++k)
      lines += (k == 0 ? " " : ",") + arm.second.outer[k];
    lines += "\n";
  }
  return std::string(kHeading) + "\nkey " + key + "\n" + lines + "end " +
         std::to_string(records.arms.size() + records.bodies.size()) + " " + hex(digest(lines)) +
         "\n";
}

void write_changes(SKeptArms& arms) {
  const size_t slash = arms.path.rfind('/');
  const std::string folder = arms.path.substr(0, slash);
  if (!platform::OwnPrivateFolder(folder)) return;
  // Records another compile wrote meanwhile are kept beside this one's.
  SRecords merged;
  if (read_records(arms.path, arms.key, arms.lead, &merged)) {
    for (const uint32_t offset : arms.dropped) merged.arms.erase(offset);
    for (const auto& arm : arms.records.arms) merged.arms[arm.first] = arm.second;
    for (const auto& body : arms.records.bodies) merged.bodies[body.first] = body.second;
  } else {
    merged = arms.records;
  }
  if (merged.arms.size() + merged.bodies.size() > kMostRecords) return;
  // Renamed over the record file: a reader finds the old records or the new
  // ones, never a part. A file a crash cut short fails its check sum and is
  // written anew.
  platform::AtomicFile file(arms.path, 0600);
  if (file.Open() && file.Write(records_text(arms.key, merged)) &&
      file.Commit(/*flush_to_disk=*/false))
    platform::KeepNewestFiles(folder, kExtension, kKeptFiles);
}

}  // namespace

void set_kept_arm_records_options(const std::string& options) { run_options() = options; }

std::string kept_arm_records_folder() { return platform::UserCacheFolder("tarvix/halcyra"); }

ScopedKeptArmRecords::ScopedKeptArmRecords(const char* text, size_t size,
                                           const std::string& source) {
  try {
    begin(text, size, source);
  } catch (...) {
    // Records are an aid: without them the compile reads every arm.
    kept() = SKeptArms();
    active_ = false;
  }
}

void ScopedKeptArmRecords::begin(const char* text, size_t size, const std::string& source) {
  SKeptArms& arms = kept();
  if (arms.active || !text) return;
  const size_t lead = source_start(text, size, source);
  static const std::string identity = program_identity();
  const std::string folder = kept_arm_records_folder();
  if (lead == 0 || identity.empty() || folder.empty() || !platform::MakePrivateFolders(folder) ||
      !platform::OwnPrivateFolder(folder))
    return;
  std::string keyed = identity;
  keyed += '\0';
  keyed += run_options();
  keyed += '\0';
  keyed += std::to_string(lead);
  keyed += '\0';
  arms = SKeptArms();
  arms.active = true;
  arms.text = text;
  arms.lead = lead;
  arms.key = hex(digest(keyed)) + hex(digest(std::string_view(text, lead)));
  arms.path = folder + "/" + arms.key + kExtension;
  if (read_records(arms.path, arms.key, lead, &arms.records)) {
    // The files used last are the ones kept.
    utimensat(AT_FDCWD, arms.path.c_str(), nullptr, 0);
  }
  // Reserved words name nothing the source could declare.
  each_word(text + lead, text + size, [&arms](std::string_view word) {
    if (is_keyword(std::string(word))) return true;
    arms.source_words.insert(word);
    arms.shapes[static_cast<unsigned char>(word[0])] |= 1u << std::min<size_t>(word.size(), 31);
    return true;
  });
  active_ = true;
}

ScopedKeptArmRecords::~ScopedKeptArmRecords() {
  if (!active_) return;
  SKeptArms& arms = kept();
  try {
    if (keep_ && arms.changed) write_changes(arms);
  } catch (...) {
    // Records are an aid: a compile never fails for them.
  }
  arms = SKeptArms();
}

bool find_kept_arm(const char* at, const std::shared_ptr<CScope>& scope, const char** end,
                   uint32_t* ids) {
  SKeptArms& arms = kept();
  if (!arms.active || at < arms.text || at >= arms.text + arms.lead) return false;
  const auto found = arms.records.arms.find(uint32_t(at - arms.text));
  if (found == arms.records.arms.end()) return false;
  const char* const stop = at + found->second.length;
  if (stop > arms.text + arms.lead) return false;
  // Asked again for each later read of the text: its words stay the same,
  // and so do the file's globals of them.
  auto [known, first] = arms.passable.emplace(found->first, false);
  if (first) known->second = !names_source_word(arms, scope, at, stop, found->second.outer);
  if (!known->second) return false;
  *end = stop;
  *ids = found->second.ids;
  return true;
}

void keep_arm(const char* begin, const char* end, uint32_t ids,
              const std::shared_ptr<CScope>& scope, std::vector<std::string> outer) {
  SKeptArms& arms = kept();
  std::sort(outer.begin(), outer.end());
  outer.erase(std::unique(outer.begin(), outer.end()), outer.end());
  if (!arms.active || begin < arms.text || end <= begin || end > arms.text + arms.lead) return;
  SKeptArm arm{uint32_t(end - begin), ids, std::move(outer)};
  // A record the read repeats stays as it is: an earlier compile kept it.
  auto found = arms.records.arms.find(uint32_t(begin - arms.text));
  if (found != arms.records.arms.end() && found->second.length == arm.length &&
      found->second.ids == arm.ids && found->second.outer == arm.outer)
    return;
  if (names_source_word(arms, scope, begin, end, arm.outer)) return;
  arms.records.arms[uint32_t(begin - arms.text)] = std::move(arm);
  arms.passable.erase(uint32_t(begin - arms.text));
  arms.dropped.erase(uint32_t(begin - arms.text));
  arms.changed = true;
}

bool find_kept_body(const char* at, const char** end, uint32_t* lines, bool* after_cr) {
  const SKeptArms& arms = kept();
  if (!arms.active || at < arms.text || at >= arms.text + arms.lead) return false;
  const auto found = arms.records.bodies.find(uint32_t(at - arms.text));
  if (found == arms.records.bodies.end() || at + found->second.length > arms.text + arms.lead)
    return false;
  *end = at + found->second.length;
  *lines = found->second.lines;
  *after_cr = found->second.after_cr;
  return true;
}

void keep_body(const char* begin, const char* end, uint32_t lines, bool after_cr) {
  SKeptArms& arms = kept();
  if (!arms.active || begin < arms.text || end <= begin || end > arms.text + arms.lead) return;
  const SKeptBody body{uint32_t(end - begin), lines, after_cr};
  auto [at, added] = arms.records.bodies.emplace(uint32_t(begin - arms.text), body);
  if (!added && at->second == body) return;
  at->second = body;
  arms.changed = true;
}

void drop_kept_arm(const char* begin) {
  SKeptArms& arms = kept();
  if (!arms.active || begin < arms.text || begin >= arms.text + arms.lead) return;
  const uint32_t offset = uint32_t(begin - arms.text);
  arms.dropped.insert(offset);
  arms.passable.erase(offset);
  if (arms.records.arms.erase(offset) != 0) arms.changed = true;
}

}  // namespace halcyra
}  // namespace tarvix
