#include "pp_image.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/platform.h"
#include "pp_output.h"
#include "pp_plain.h"

namespace tarvix {
namespace pp {

namespace {

const int kWaitMs = 60000;
// Images are kept per command line (a device's defines each make one); the
// oldest go beyond this many.
const size_t kKeptImages = 32;
const char kFormat[] = "tarvix pp image 1";
const char kExtension[] = ".ppimage";
const char kPlanFormat[] = "tarvix pp plan 1";
const char kPlanExtension[] = ".ppplan";
// Plans are kept per set of options, as images are.
const size_t kKeptPlans = 32;
// The names a plan is asked for with, and that its command line holds in
// place of the run's macro file, source and output. Each stands in a
// folder of its own and names itself again, so that whatever the driver
// makes of one is told from the others and from the rest of the line.
const char kPlanMark[] = "tarvix-pp-plan";
const char kPlanMacros[] = "/tarvix-pp-plan-m.d/tarvix-pp-plan-m";
const char kPlanSourceStem[] = "/tarvix-pp-plan-s.d/tarvix-pp-plan-s";
const char kPlanOutput[] = "/tarvix-pp-plan-o.d/tarvix-pp-plan-o";
const char kPlanOutputFolder[] = "/tarvix-pp-plan-o.d/";
const char kPlanOutputName[] = "tarvix-pp-plan-o";

// Headers whose text reads these differ from run to run or with the
// source, or leave a state behind that no macro carries: no image of them.
const char* const kUnkeptWords[] = {"__COUNTER__",   "__DATE__",          "__TIME__",
                                    "__TIMESTAMP__", "__BASE_FILE__",     "__FILE_NAME__",
                                    "__INCLUDE_LEVEL__", "__has_include", "pragma"};

// The environment settings of the system preprocessor that add folders or
// outputs of their own.
const char* const kPreprocessorSettings[] = {
    "CPATH",          "C_INCLUDE_PATH",      "CPLUS_INCLUDE_PATH", "OBJC_INCLUDE_PATH",
    "GCC_EXEC_PREFIX", "COMPILER_PATH",      "DEPENDENCIES_OUTPUT", "SUNPRO_DEPENDENCIES"};

std::string Hex(uint64_t value) {
  char text[17];
  snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

uint64_t Digest(const std::string& text) { return std::hash<std::string>()(text); }

// A file's size and change time ("-" when it is missing).
std::string Stamp(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return "-";
  return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec) + ":" + std::to_string(st.st_ino);
}

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The program `name` as the PATH search finds it, looked for once per run.
std::string FindOnPath(const std::string& name) {
  static std::map<std::string, std::string> found;
  const auto known = found.find(name);
  if (known != found.end()) return known->second;
  std::string& program = found[name];
  const char* path = getenv("PATH");
  std::string list = path ? path : "";
  size_t begin = 0;
  while (begin <= list.size()) {
    size_t end = list.find(':', begin);
    if (end == std::string::npos) end = list.size();
    std::string folder = list.substr(begin, end - begin);
    std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return program = candidate;
    begin = end + 1;
  }
  return program;
}

bool HasNewline(const std::string& text) { return text.find('\n') != std::string::npos; }

// The system preprocessor's program and options as the kept files' keys
// write them; empty when the program is not found or an option cannot be
// written down.
std::string OptionsKey(const PreprocessorRun& run) {
  if (run.options.empty()) return std::string();
  const std::string program = FindOnPath(run.options.front());
  if (program.empty()) return std::string();
  std::string key = "cpp " + Stamp(program) + " " + program + "\n";
  for (size_t i = 1; i < run.options.size(); ++i) {
    if (HasNewline(run.options[i])) return std::string();
    key += "arg " + run.options[i] + "\n";
  }
  return key;
}

// Everything the output of the leading files depends on besides the files
// themselves: the programs, the folder relative names start from, the
// command line. Empty when it cannot be written down.
std::string ImageKey(const PreprocessorRun& run) {
  const std::string options = OptionsKey(run);
  if (options.empty()) return std::string();
  std::string key = std::string(kFormat) + "\n";
  key += "pp " + Stamp("/proc/self/exe") + "\n";
  key += options;
  for (const std::string& file : run.leading) key += "lead " + file + "\n";
  // A file included ahead is looked for in the current folder first; the
  // folder itself matters only where a name is found from it.
  bool from_here = false;
  for (const std::string& file : run.leading)
    if (file.empty() || file[0] != '/') {
      const std::string stamp = Stamp(file);
      key += "here " + stamp + "\n";
      from_here = from_here || stamp != "-";
    }
  for (const std::string& option : run.options)
    if (option.size() > 2 && option.compare(0, 2, "-I") == 0 && option[2] != '/') from_here = true;
  if (from_here) key += "cwd " + platform::CurrentFolder() + "\n";
  for (const std::string& file : run.leading)
    if (HasNewline(file)) return std::string();
  return key;
}

std::string ImagePath(const std::string& folder, const std::string& key) {
  return folder + "/" + Hex(Digest(key)) + kExtension;
}

// The folders the system preprocessor searches: those of -I options.
std::vector<std::string> SearchFolders(const PreprocessorRun& run) {
  std::vector<std::string> folders;
  for (const std::string& option : run.options)
    if (option.size() > 2 && option.compare(0, 2, "-I") == 0) folders.push_back(option.substr(2));
  return folders;
}

// The lines of a text, each with its line end.
std::vector<std::string> FirstLines(const std::string& text, size_t count, size_t* rest) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (lines.size() < count && at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  *rest = at;
  return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const char kBuiltIn[] = "# 0 \"<built-in>\"";
const char kCommandLine[] = "# 0 \"<command-line>\"";
const char kBackFromCommandLine[] = "# 0 \"<command-line>\" 2";

// An image as read from its file, or as made from a full run.
struct Image {
  Image() = default;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image() {
    if (fd >= 0) close(fd);
  }
  std::vector<std::pair<std::string, std::string>> files;    // path, size:digest
  // Paths whose state decides what the headers find: where a header would
  // be found ahead of the one read (absent, or the file that was there).
  std::vector<std::pair<std::string, std::string>> seen;  // path, stamp
  std::string macros;
  // A read image leaves its text in the file, open as `fd`, at
  // `text_begin`; a made one has it in `data`.
  int fd = -1;
  std::string data;
  size_t text_begin = 0;
  size_t text_size = 0;
  std::string_view text() const { return std::string_view(data).substr(text_begin, text_size); }
};

// A file's size and a digest of its bytes, read a piece at a time.
std::string FileDigest(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return "-";
  uint64_t digest = 0xcbf29ce484222325ull;
  uint64_t size = 0;
  static char buffer[1 << 16];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) {
    size += n;
    size_t at = 0;
    for (; at + 8 <= n; at += 8) {
      uint64_t word;
      memcpy(&word, buffer + at, 8);
      digest = (digest ^ word) * 0x100000001b3ull;
      digest ^= digest >> 29;
    }
    for (; at < n; ++at) digest = (digest ^ static_cast<unsigned char>(buffer[at])) * 0x100000001b3ull;
  }
  const bool ok = !ferror(f);
  fclose(f);
  return ok ? std::to_string(size) + ":" + Hex(digest) : "-";
}

std::string WriteImage(const std::string& key, const Image& image) {
  std::string out = key + "\n";
  for (const auto& file : image.files) out += "file " + file.second + " " + file.first + "\n";
  for (const auto& path : image.seen) out += "seen " + path.second + " " + path.first + "\n";
  out += "macros " + std::to_string(image.macros.size()) + "\n" + image.macros;
  out += "text " + std::to_string(image.text_size) + "\n";
  out += image.text();
  return out;
}

// Reads a line "WORD VALUE PATH" (the path may hold spaces).
bool SplitEntry(const std::string& line, const std::string& word, std::string* value,
                std::string* path) {
  if (!StartsWith(line, word + " ")) return false;
  size_t space = line.find(' ', word.size() + 1);
  if (space == std::string::npos) return false;
  *value = line.substr(word.size() + 1, space - word.size() - 1);
  *path = line.substr(space + 1);
  return true;
}

// The SIZE of a line "WORD SIZE".
bool BlobLength(const std::string& line, const std::string& word, uint64_t* size) {
  if (!StartsWith(line, word + " ")) return false;
  char* stop = nullptr;
  errno = 0;
  unsigned long long length = strtoull(line.c_str() + word.size() + 1, &stop, 10);
  if (!stop || *stop != '\0' || errno != 0 || !isdigit(static_cast<unsigned char>(line[word.size() + 1])))
    return false;
  *size = length;
  return true;
}

// Reads an image's entries and macros. Its text, the rest of the file, is
// not read: the image keeps the file open for it.
bool ReadImage(const std::string& path, const std::string& key, Image* image) {
  image->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (image->fd < 0) return false;
  struct stat st;
  if (fstat(image->fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::string data;  // the file's bytes read so far
  // Reads on until `data` holds `size` bytes; false at the file's end.
  auto have = [&](uint64_t size) {
    char buffer[16384];
    while (data.size() < size) {
      ssize_t n = read(image->fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      data.append(buffer, static_cast<size_t>(n));
    }
    return true;
  };
  // The line from `at`, without its line end; `*next` the place after it.
  auto line_at = [&](size_t at, std::string* line, size_t* next) {
    size_t end;
    while ((end = data.find('\n', at)) == std::string::npos)
      if (!have(data.size() + 1)) return false;
    *line = data.substr(at, end - at);
    *next = end + 1;
    return true;
  };
  if (!have(key.size() + 1) || data.compare(0, key.size(), key) != 0 || data[key.size()] != '\n')
    return false;
  std::string line;
  size_t at = key.size() + 1;
  while (true) {
    size_t next;
    if (!line_at(at, &line, &next)) return false;
    std::string value, name;
    if (SplitEntry(line, "file", &value, &name)) {
      image->files.emplace_back(name, value);
    } else if (SplitEntry(line, "seen", &value, &name)) {
      image->seen.emplace_back(name, value);
    } else {
      break;
    }
    at = next;
  }
  uint64_t macros_size = 0, text_size = 0;
  if (!line_at(at, &line, &at) || !BlobLength(line, "macros", &macros_size) ||
      macros_size > static_cast<uint64_t>(st.st_size) || !have(at + macros_size))
    return false;
  image->macros = data.substr(at, macros_size);
  at += macros_size;
  if (!line_at(at, &line, &at) || !BlobLength(line, "text", &text_size) ||
      static_cast<uint64_t>(st.st_size) < at || static_cast<uint64_t>(st.st_size) - at != text_size)
    return false;
  image->text_begin = at;
  image->text_size = text_size;
  return true;
}

bool StillCurrent(const Image& image) {
  for (const auto& path : image.seen)
    if (Stamp(path.first) != path.second) return false;
  for (const auto& file : image.files)
    if (FileDigest(file.first) != file.second) return false;
  return true;
}

// The name between the quotes of a marker line, its escapes undone.
std::string MarkerName(const std::string& line) {
  size_t open = line.find('"');
  std::string name;
  for (size_t i = open + 1; open != std::string::npos && i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    name += line[i];
  }
  return name;
}

struct FileId {
  dev_t device;
  ino_t inode;
  bool operator<(const FileId& other) const {
    return device != other.device ? device < other.device : inode < other.inode;
  }
  bool operator==(const FileId& other) const { return device == other.device && inode == other.inode; }
};

bool IdOf(const std::string& path, FileId* id) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  *id = FileId{st.st_dev, st.st_ino};
  return true;
}

// Whether the text enters one of the files (a marker with flag 1): the
// full run would have passed over a file it had already read.
bool EntersAny(const std::string& text, const std::vector<std::pair<std::string, std::string>>& files) {
  std::set<FileId> ids;
  std::set<std::string> names;
  for (const auto& file : files) {
    FileId id;
    if (IdOf(file.first, &id)) ids.insert(id);
    names.insert(file.first);
  }
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (text[at] == '#') {
      std::string line = text.substr(at, end - at);
      if (EndsWith(line, "\" 1") || line.find("\" 1 ") != std::string::npos) {
        std::string name = MarkerName(line);
        FileId id;
        if (names.count(name) || (IdOf(name, &id) && ids.count(id))) return true;
      }
    }
    at = end + 1;
  }
  return false;
}

// Runs the system preprocessor with its messages into a file; true when
// it succeeded and said nothing.
bool RunQuietly(const std::vector<std::string>& argv, TempFiles* temps,
                const std::string& input = std::string()) {
  std::string errors = temps->Make("err");
  if (errors.empty()) return false;
  platform::ProcessOptions spawn;
  spawn.search_path = true;
  spawn.stderr_path = errors;
  spawn.stdin_path = input;
  platform::ProcessResult r = platform::RunProgram(argv, kWaitMs, spawn);
  std::string said;
  return r.outcome == platform::ProcessOutcome::Exited && r.exit_code == 0 &&
         platform::ReadWholeFile(errors, &said) && said.empty();
}


// The system preprocessor's driver, cpp, builds the command line of the
// preprocessor proper (cc1) from its own and starts it. A replay, the one
// run of most compiles, starts cc1 itself with the line the driver would
// build: asked of the driver once (-###) with stand-in names for the run's
// files, and kept beside the images for these options. That saves the
// driver's process, a third of the replay's time.

// The extension of a path's last part, with its dot ("" for none).
std::string Extension(const std::string& path) {
  const std::string name = BaseName(path);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string PlanKey(const PreprocessorRun& run) {
  const std::string options = OptionsKey(run);
  if (options.empty()) return std::string();
  return std::string(kPlanFormat) + "\n" + options + "ext " + Extension(run.source) + "\n";
}

// The words of a command line as the driver's -### prints them: a word
// with more than letters, digits and "_/-." is quoted, with '"', '\' and
// '$' escaped inside the quotes.
bool SplitCommand(const std::string& line, std::vector<std::string>* words) {
  size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    std::string word;
    if (line[at] == '"') {
      for (++at;; ++at) {
        if (at >= line.size()) return false;
        if (line[at] == '"') break;
        if (line[at] == '\\' && ++at >= line.size()) return false;
        word += line[at];
      }
      if (++at < line.size() && line[at] != ' ') return false;
    } else {
      for (; at < line.size() && line[at] != ' '; ++at) {
        if (line[at] == '"' || line[at] == '\\') return false;
        word += line[at];
      }
    }
    words->push_back(word);
  }
  return !words->empty();
}

// Whether a plan's words name the stand-ins only where the run's names can
// take their place: the macro file, the source and the output each as a
// whole word, once, and the output's folder and name inside other words
// (the driver names its side outputs after them).
bool PlanFits(const std::vector<std::string>& words, const std::string& source_mark) {
  if (words.empty() || words[0].empty() || words[0][0] != '/') return false;
  int macros = 0, sources = 0, outputs = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == kPlanMacros) {
      ++macros;
    } else if (word == source_mark) {
      ++sources;
    } else if (word == kPlanOutput) {
      ++outputs;
    } else {
      std::string rest = word;
      for (const char* part : {kPlanOutputFolder, kPlanOutputName})
        for (size_t at; (at = rest.find(part)) != std::string::npos;)
          rest.erase(at, strlen(part));
      if (rest.find(kPlanMark) != std::string::npos) return false;
    }
    if (HasNewline(word)) return false;
  }
  return macros == 1 && sources == 1 && outputs == 1 && !HasNewline(words[0]);
}

// The driver's command line for a replay with the stand-in names, or
// nothing when its answer is not one such line; `answered` tells whether
// the driver gave an answer at all.
std::vector<std::string> AskPlan(const PreprocessorRun& run, const std::string& source_mark,
                                 TempFiles* temps, bool* answered) {
  *answered = false;
  const std::string said = temps->Make("plan");
  if (said.empty()) return {};
  std::vector<std::string> argv = run.options;
  argv.insert(argv.begin() + 1, "-###");
  argv.insert(argv.end(), {"-imacros", kPlanMacros, source_mark, "-o", kPlanOutput});
  platform::ProcessOptions spawn;
  spawn.search_path = true;
  spawn.stderr_path = said;
  const platform::ProcessResult r = platform::RunProgram(argv, kWaitMs, spawn);
  std::string text;
  if (r.outcome != platform::ProcessOutcome::Exited || r.exit_code != 0 ||
      !platform::ReadWholeFile(said, &text))
    return {};
  *answered = true;
  // Its commands are the lines that start with a space; the others are
  // what it reports of itself and of the settings it passes on.
  std::vector<std::string> words;
  int commands = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (text[at] == ' ') {
      ++commands;
      words.clear();
      if (!SplitCommand(text.substr(at, end - at), &words)) return {};
    }
    at = end + 1;
  }
  if (commands != 1 || !PlanFits(words, source_mark)) return {};
  // A line that names the folder it was asked in holds for that folder
  // alone: none is kept.
  const std::string here = platform::CurrentFolder();
  if (here.size() > 1)
    for (const std::string& word : words)
      if (word.find(here) != std::string::npos) return {};
  return words;
}

// The kept plan: the key, the preprocessor proper's stamp, then its words;
// or the key and "none" where the driver's answer did not fit, so that it
// is not asked again for these options.
const char kNoPlan[] = "none\n";

std::string WritePlan(const std::string& key, const std::vector<std::string>& words) {
  if (words.empty()) return key + kNoPlan;
  std::string text = key + "cc1 " + Stamp(words[0]) + "\n";
  for (const std::string& word : words) text += "word " + word + "\n";
  return text + "end\n";
}

// False when there is no sound plan; `none` tells a kept refusal.
bool ReadPlan(const std::string& path, const std::string& key, std::vector<std::string>* words,
              bool* none) {
  std::string text;
  if (!platform::ReadWholeFile(path, &text) || !StartsWith(text, key)) return false;
  if (text.compare(key.size(), std::string::npos, kNoPlan) == 0) {
    *none = true;
    return false;
  }
  std::string stamp;
  bool ended = false;
  for (size_t at = key.size(); at < text.size();) {
    const size_t end = text.find('\n', at);
    if (end == std::string::npos || ended) return false;
    const std::string line = text.substr(at, end - at);
    if (at == key.size()) {
      if (!StartsWith(line, "cc1 ")) return false;
      stamp = line.substr(4);
    } else if (StartsWith(line, "word ")) {
      words->push_back(line.substr(5));
    } else if (line == "end") {
      ended = true;
    } else {
      return false;
    }
    at = end + 1;
  }
  // A changed preprocessor proper is asked about again.
  return ended && !words->empty() && stamp == Stamp(words->front());
}

// The replay's command line for the preprocessor proper, or nothing when
// the driver must run: the plan's words with the run's names in place of
// the stand-ins. A kept plan names a program to start: it is read only from
// a folder of the user's own that nobody else may enter, and only a file of
// theirs that nobody else may write.
std::vector<std::string> PlannedCommand(const std::string& folder, const PreprocessorRun& run,
                                        const std::string& macros, const std::string& output,
                                        TempFiles* temps) {
  if (folder.empty() || run.options.empty() || run.source.empty() || run.source[0] == '-' ||
      !platform::OwnPrivateFolder(folder))
    return {};
  const size_t slash = output.rfind('/');
  if (slash == std::string::npos || output.find('.', slash) != std::string::npos) return {};
  for (const std::string* name : {&macros, &output, &run.source})
    if (name->find(kPlanMark) != std::string::npos) return {};
  const std::string key = PlanKey(run);
  if (key.empty()) return {};
  const std::string path = folder + "/" + Hex(Digest(key)) + kPlanExtension;
  const std::string source_mark = kPlanSourceStem + Extension(run.source);
  std::vector<std::string> words;
  bool none = false;
  if (!platform::OwnFile(path) || !ReadPlan(path, key, &words, &none) || !PlanFits(words, source_mark)) {
    if (none) return {};
    bool answered = false;
    words = AskPlan(run, source_mark, temps, &answered);
    // A driver that could not be asked now may be asked next time.
    if (answered && platform::WriteFileAtomically(path, WritePlan(key, words)))
      platform::KeepNewestFiles(folder, kPlanExtension, kKeptPlans);
    if (words.empty()) return {};
  }
  const std::string output_folder = output.substr(0, slash + 1);
  const std::string output_name = output.substr(slash + 1);
  for (size_t i = 1; i < words.size(); ++i) {
    std::string& word = words[i];
    if (word == kPlanMacros) {
      word = macros;
    } else if (word == source_mark) {
      word = run.source;
    } else if (word == kPlanOutput) {
      word = output;
    } else {
      for (const auto& [part, name] : {std::pair<const char*, const std::string&>(
                                           kPlanOutputFolder, output_folder),
                                       {kPlanOutputName, output_name}})
        for (size_t at = 0; (at = word.find(part, at)) != std::string::npos; at += name.size())
          word.replace(at, strlen(part), name);
    }
  }
  return words;
}

// Whether the run reads its source as C.
bool CLanguage(const PreprocessorRun& run) {
  for (size_t i = 0; i + 1 < run.options.size(); ++i)
    if (run.options[i] == "-x") return run.options[i + 1] == "c";
  return false;
}

std::string MacroName(const std::string& line) {
  if (!StartsWith(line, "#define ")) return std::string();
  size_t end = line.find_first_of(" (", 8);
  return line.substr(8, end == std::string::npos ? std::string::npos : end - 8);
}

// Calls `take` with each line of the image's macro changes in order.
void EachMacroLine(const Image& image, const std::function<void(const std::string&)>& take) {
  for (size_t at = 0; at < image.macros.size();) {
    size_t end = image.macros.find('\n', at);
    if (end == std::string::npos) end = image.macros.size();
    take(image.macros.substr(at, end - at));
    at = end + 1;
  }
}

// Every macro a run's source could name: those of its command line and
// those the image leaves defined (or undefined: a name once a macro's is
// taken for one still).
std::set<std::string> MacroNames(const PreprocessorRun& run, const Image& image) {
  std::set<std::string> names;
  for (const std::string& option : run.options)
    if (StartsWith(option, "-D") || StartsWith(option, "-U")) {
      const std::string name = option.substr(2);
      names.insert(name.substr(0, name.find_first_of("=(")));
    }
  EachMacroLine(image, [&names](const std::string& line) {
    if (StartsWith(line, "#define ")) names.insert(MacroName(line));
    if (StartsWith(line, "#undef ")) names.insert(line.substr(7));
  });
  return names;
}

// Where the file an include names is found: the including file's folder
// first for a name in quotes, then the -I folders in order.
std::string FindIncluded(const PreprocessorRun& run, const std::string& name,
                         const std::string& first_folder) {
  if (!name.empty() && name[0] == '/') return platform::FileExists(name) ? name : std::string();
  std::vector<std::string> folders = SearchFolders(run);
  if (!first_folder.empty()) folders.insert(folders.begin(), first_folder);
  for (const std::string& folder : folders) {
    const std::string path = (EndsWith(folder, "/") ? folder : folder + "/") + name;
    if (platform::FileExists(path)) return path;
  }
  return std::string();
}

// Blanks the include lines a source begins with (LeadingIncludes) up to
// the first of another file, where each names a file included ahead, is
// found as that same file, one of the
// image's, and that file is wholly guarded by a macro the image leaves
// defined (IncludeGuard): the preprocessor, having read it ahead, reads
// such an include as nothing, not even a marker. Nothing is changed unless
// all of them are such; true when lines were blanked.
bool BlankGuardedReincludes(const PreprocessorRun& run, const Image& image, std::string* text) {
  // Those ahead of the first include of another file: none of the
  // source's own text is read before them.
  std::vector<LeadingInclude> includes = LeadingIncludes(*text);
  const auto other = std::find_if(includes.begin(), includes.end(), [&run](const LeadingInclude& include) {
    return std::find(run.leading.begin(), run.leading.end(), include.name) == run.leading.end();
  });
  includes.erase(other, includes.end());
  if (includes.empty()) return false;
  // Search options beyond -I would send the two searches elsewhere.
  for (const std::string& option : run.options)
    if (StartsWith(option, "-iquote") || StartsWith(option, "-isystem") ||
        StartsWith(option, "-idirafter") || StartsWith(option, "-iprefix") || option == "-I-")
      return false;
  std::set<FileId> image_files;
  for (const auto& file : image.files) {
    FileId id;
    if (IdOf(file.first, &id)) image_files.insert(id);
  }
  std::set<std::string> guards;  // the macros defined once the image is read
  EachMacroLine(image, [&guards](const std::string& line) {
    if (StartsWith(line, "#define ")) guards.insert(MacroName(line));
    if (StartsWith(line, "#undef ")) guards.erase(line.substr(7));
  });
  for (const LeadingInclude& include : includes) {
    // A file included ahead is looked for in the working folder first.
    const std::string ahead = FindIncluded(run, include.name, ".");
    const std::string again = FindIncluded(run, include.name, include.quoted ? FolderOf(run.source) : "");
    FileId ahead_id, again_id;
    if (ahead.empty() || again.empty() || !IdOf(ahead, &ahead_id) || !IdOf(again, &again_id) ||
        !(ahead_id == again_id) || !image_files.count(ahead_id))
      return false;
    std::string header;
    if (!platform::ReadWholeFile(ahead, &header)) return false;
    const std::string guard = IncludeGuard(header);
    if (guard.empty() || !guards.count(guard)) return false;
  }
  // From the last, so that the earlier lines stay where they were found.
  for (auto include = includes.rbegin(); include != includes.rend(); ++include)
    text->erase(include->begin, include->end - include->begin);
  return true;
}

// Writes a file of this run's own plainly: read once and removed, it needs
// none of the flush to disk an atomic write makes in every compile.
// `fresh`: the file is made here and must not be there yet.
bool WritePlainly(const std::string& path, const std::string& text, bool fresh) {
  FILE* f = fopen(path.c_str(), fresh ? "wbx" : "wb");
  if (!f) return false;
  const bool written = fwrite(text.data(), 1, text.size(), f) == text.size();
  return fclose(f) == 0 && written;
}

// A source's text as the short run reads it where lines of it were
// blanked: for a source named without a folder, on the standard input
// (the preprocessor looks for its quoted includes in the working folder,
// as for the source, and names them alike); otherwise as a file of the
// source's name in a private folder of its own, the source's folder
// searched next for quoted includes (-iquote), so that they are found
// where the source's are and named alike. The copy's name in the output's
// markers is made the source's again; anywhere else (a __FILE__) the run
// is refused.
struct SourceCopy {
  std::string folder, path, input;
  TempFiles temps;
  SourceCopy() = default;
  SourceCopy(const SourceCopy&) = delete;
  SourceCopy& operator=(const SourceCopy&) = delete;
  ~SourceCopy() {
    if (!path.empty()) unlink(path.c_str());
    if (!folder.empty()) rmdir(folder.c_str());
  }
  // What the run is given for the source, and the options it needs.
  std::string source, quote_folder;
  bool Make(const std::string& name, const std::string& text) {
    if (!MarkerSafeName(name) || name.find("//") != std::string::npos ||
        text.find(BaseName(name)) != std::string::npos)
      return false;
    if (name.find('/') == std::string::npos) {
      input = temps.Make("src");
      path.clear();
      source = "-";
      shown = "<stdin>";
      return !input.empty() && WritePlainly(input, text, false);
    }
    quote_folder = FolderOf(name);
    if (quote_folder == "/") return false;
    const char* dir = getenv("TMPDIR");
    std::string tmpl = std::string(dir && *dir ? dir : "/tmp") + "/tarvix-pp-src-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return false;
    folder = buf.data();
    if (!MarkerSafeName(folder)) return false;
    path = folder + "/" + BaseName(name);
    source = shown = path;
    return WritePlainly(path, text, true);
  }
  // The copy's name in the markers of a run's output made the source's;
  // false where the copy's name stands anywhere else in it.
  bool Rename(std::string* text, const std::string& name) const {
    std::string out;
    out.reserve(text->size());
    size_t at = 0;
    while (at < text->size()) {
      size_t end = text->find('\n', at);
      end = end == std::string::npos ? text->size() : end + 1;
      std::string line = text->substr(at, end - at);
      // Both names stand unescaped (MarkerSafeName).
      if (StartsWith(line, "# ") && line.size() > 2 && isdigit(static_cast<unsigned char>(line[2])) &&
          MarkerName(line) == shown)
        line.replace(line.find('"') + 1, shown.size(), name);
      out += line;
      at = end;
    }
    if (out.find(folder.empty() ? shown : folder) != std::string::npos) return false;
    *text = std::move(out);
    return true;
  }

 private:
  std::string shown;  // the copy's name in the markers
};

// The short run: the source alone, starting from the image's macros.
// The parts of a replayed run's output around the image's text: the
// source's opening markers (`head`) and the rest of the run (`own`).
bool Replay(const std::string& folder, const PreprocessorRun& run, const Image& image,
            std::string* head, std::string* own) {
  std::string source_text;
  if (!platform::ReadWholeFile(run.source, &source_text)) return false;
  // Includes of the leading files that the preprocessor reads as nothing
  // stand as the empty lines they read as.
  const bool reincluded = BlankGuardedReincludes(run, image, &source_text);
  // A source that names a header of the image would find it unread.
  for (const auto& file : image.files)
    if (source_text.find(BaseName(file.first)) != std::string::npos) return false;
  // A plain C source needs no preprocessor: its text is laid out here as
  // the preprocessor would lay it out.
  if (CLanguage(run)) {
    std::string body;
    if (PlainSourceText(source_text, run.source, MacroNames(run, image), &body)) {
      *head = RewriteLineMarkers("# 0 \"" + run.source + "\"\n" + kBuiltIn + "\n" + kCommandLine + "\n");
      *own = RewriteLineMarkers(std::string(kBackFromCommandLine) + "\n" + body);
      return true;
    }
  }
  TempFiles temps;
  // A source read with lines blanked goes in as a copy.
  SourceCopy copy;
  PreprocessorRun short_run = run;
  if (reincluded) {
    if (!copy.Make(run.source, source_text)) return false;
    short_run.source = copy.source;
  }
  std::string macros = temps.Make("mac");
  std::string output = temps.Make("out");
  if (macros.empty() || output.empty()) return false;
  if (!WritePlainly(macros, image.macros, false)) return false;
  std::vector<std::string> argv = PlannedCommand(folder, short_run, macros, output, &temps);
  if (argv.empty()) {
    argv = short_run.options;
    argv.insert(argv.end(), {"-imacros", macros, short_run.source, "-o", output});
  }
  if (!copy.quote_folder.empty()) argv.insert(argv.begin() + 1, "-iquote" + copy.quote_folder);
  std::string text;
  if (!RunQuietly(argv, &temps, copy.input) || !platform::ReadWholeFile(output, &text)) return false;
  if (reincluded && !copy.Rename(&text, run.source)) return false;
  // Its output begins with the source's own three markers and the visit of
  // the macro file, where the full run's has the leading files' text.
  size_t rest = 0;
  std::vector<std::string> first = FirstLines(text, 5, &rest);
  if (first.size() < 5 || !StartsWith(first[0], "# 0 \"") || first[1] != kBuiltIn ||
      first[2] != kCommandLine || !StartsWith(first[3], "# 1 \"") || !EndsWith(first[3], "\" 1") ||
      MarkerName(first[3]) != macros || first[4] != kBackFromCommandLine)
    return false;
  if (EntersAny(text.substr(rest), image.files)) return false;
  // The image's text has its markers rewritten already; the rewriting
  // goes line by line, so the parts join as the whole would.
  const size_t visit = first[0].size() + first[1].size() + first[2].size() + 3;
  *own = RewriteLineMarkers(text.substr(visit + first[3].size() + 1));
  *head = RewriteLineMarkers(text.substr(0, visit));
  return true;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

TempFiles::~TempFiles() {
  for (const std::string& p : paths) platform::DeleteFile(p);
}

std::string TempFiles::Make(const char* tag) {
  const char* dir = getenv("TMPDIR");
  std::string tmpl = std::string(dir && *dir ? dir : "/tmp") + "/tarvix-pp-" + tag + "-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) return std::string();
  close(fd);
  paths.push_back(buf.data());
  return buf.data();
}

std::string MacroChanges(const std::string& before, const std::string& after) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      if (end > at) out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  };
  const std::vector<std::string> old_lines = lines(before);
  const std::vector<std::string> new_lines = lines(after);
  const std::set<std::string> old_set(old_lines.begin(), old_lines.end());
  std::set<std::string> new_names;
  std::string changes;
  for (const std::string& line : new_lines) {
    new_names.insert(MacroName(line));
    if (!old_set.count(line)) {
      // A macro defined otherwise than before is dropped first, so that
      // its new definition draws no complaint.
      const std::string name = MacroName(line);
      for (const std::string& old_line : old_lines)
        if (MacroName(old_line) == name) {
          changes += "#undef " + name + "\n";
          break;
        }
      changes += line + "\n";
    }
  }
  for (const std::string& line : old_lines) {
    const std::string name = MacroName(line);
    if (!name.empty() && !new_names.count(name)) changes += "#undef " + name + "\n";
  }
  return changes;
}

std::string ImageFolder() {
  for (const char* name : kPreprocessorSettings) {
    const char* value = getenv(name);
    if (value && *value) return std::string();
  }
  const std::string folder = platform::UserCacheFolder("tarvix/pp");
  return !folder.empty() && platform::MakePrivateFolders(folder) &&
                 access(folder.c_str(), W_OK) == 0
             ? folder
             : std::string();
}

ReplayedText::~ReplayedText() {
  if (image_fd >= 0) close(image_fd);
}

bool ReplayedText::Write(const std::function<bool(const char*, size_t)>& put) const {
  if (!put(head.data(), head.size())) return false;
  std::vector<char> buffer(size_t(1) << 16);
  uint64_t done = 0;
  while (done < image_size) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), image_size - done));
    ssize_t n = pread(image_fd, buffer.data(), want, static_cast<off_t>(image_offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (!put(buffer.data(), static_cast<size_t>(n))) return false;
    done += static_cast<uint64_t>(n);
  }
  return put(own.data(), own.size());
}

bool ReplayLeadingImage(const std::string& folder, const PreprocessorRun& run,
                        ReplayedText* text, bool* image_current) {
  if (image_current) *image_current = false;
  const std::string key = ImageKey(run);
  if (key.empty()) return false;
  const std::string path = ImagePath(folder, key);
  Image image;
  if (!ReadImage(path, key, &image) || !StillCurrent(image)) return false;
  if (image_current) *image_current = true;
  if (!Replay(folder, run, image, &text->head, &text->own)) return false;
  if (text->image_fd >= 0) close(text->image_fd);
  text->image_fd = image.fd;
  image.fd = -1;
  text->image_offset = image.text_begin;
  text->image_size = image.text_size;
  // The images used last are the ones kept.
  utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
  return true;
}

void KeepLeadingImage(const std::string& folder, const PreprocessorRun& run,
                      const std::string& pp_text) {
  const std::string key = ImageKey(run);
  if (key.empty() || run.leading.empty()) return;
  TempFiles temps;
  std::string empty = temps.Make("lead");
  std::string text_file = temps.Make("text");
  std::string rule_file = temps.Make("rule");
  std::string before_file = temps.Make("before");
  std::string after_file = temps.Make("after");
  if (empty.empty() || text_file.empty() || rule_file.empty() || before_file.empty() ||
      after_file.empty())
    return;
  std::vector<std::string> leading;
  for (const std::string& file : run.leading) leading.insert(leading.end(), {"-include", file});
  std::vector<std::string> text_run = run.options;
  text_run.insert(text_run.end(), leading.begin(), leading.end());
  std::vector<std::string> after_run = text_run;
  text_run.insert(text_run.end(), {"-MD", "-MF", rule_file, "-MT", "pp", empty, "-o", text_file});
  after_run.insert(after_run.end(), {"-dM", empty, "-o", after_file});
  std::vector<std::string> before_run = run.options;
  before_run.insert(before_run.end(), {"-dM", empty, "-o", before_file});
  std::string text, rule, before, after;
  if (!RunQuietly(text_run, &temps) || !RunQuietly(after_run, &temps) ||
      !RunQuietly(before_run, &temps) || !platform::ReadWholeFile(text_file, &text) ||
      !platform::ReadWholeFile(rule_file, &rule) || !platform::ReadWholeFile(before_file, &before) ||
      !platform::ReadWholeFile(after_file, &after))
    return;

  // The leading files' text: between the empty source's three opening
  // markers and the two that come back to it.
  size_t rest = 0;
  std::vector<std::string> first = FirstLines(text, 3, &rest);
  const std::string closing = std::string(kBackFromCommandLine) + "\n";
  if (first.size() < 3 || first[1] != kBuiltIn || first[2] != kCommandLine) return;
  size_t back = text.rfind(closing);
  if (back == std::string::npos || back < rest) return;
  const std::string tail = text.substr(back + closing.size());
  if (!StartsWith(tail, "# 1 \"") || tail.find('\n') != tail.size() - 1) return;

  Image image;
  image.data = RewriteLineMarkers(text.substr(rest, back - rest));
  image.text_size = image.data.size();
  image.macros = MacroChanges(before, after);
  std::vector<std::string> headers;
  std::set<std::string> own_folders;
  for (const std::string& name : ParseMakeRulePrerequisites(rule)) {
    if (name == empty) continue;
    std::string contents;
    if (HasNewline(name) || !platform::ReadWholeFile(name, &contents)) return;
    for (const char* word : kUnkeptWords)
      if (contents.find(word) != std::string::npos) return;
    image.files.emplace_back(name, FileDigest(name));
    headers.push_back(name);
    own_folders.insert(FolderOf(name));
  }
  if (headers.empty()) return;
  // A header is looked for in the including header's folder and then in
  // the -I folders in their order: a file of its name put in one of those
  // ahead of where it was found would be read instead.
  const std::vector<std::string> searched = SearchFolders(run);
  std::set<std::string> seen;
  for (const std::string& header : headers) {
    size_t found = searched.size();
    std::string name;
    for (size_t k = 0; k < searched.size() && found == searched.size(); ++k) {
      const std::string prefix = EndsWith(searched[k], "/") ? searched[k] : searched[k] + "/";
      if (StartsWith(header, prefix)) {
        found = k;
        name = header.substr(prefix.size());
      }
    }
    if (found == searched.size()) {
      // Found through a name of another form: the folders themselves
      // stand for what they hold.
      seen.insert(own_folders.begin(), own_folders.end());
      seen.insert(searched.begin(), searched.end());
      continue;
    }
    for (const std::string& folder : own_folders) seen.insert(folder + "/" + name);
    for (size_t k = 0; k < found; ++k) seen.insert(searched[k] + "/" + name);
  }
  for (const std::string& path : seen) {
    if (HasNewline(path)) return;
    image.seen.emplace_back(path, Stamp(path));
  }

  // Kept only when the image gives this run's output exactly. A source
  // that includes one of the headers itself never starts from an image:
  // the image is tried on the empty source instead, whose full output is
  // the text read above.
  std::string head, own, empty_output;
  std::string_view whole(pp_text);
  if (!Replay(folder, run, image, &head, &own)) {
    PreprocessorRun empty_run = run;
    empty_run.source = empty;
    if (!Replay(folder, empty_run, image, &head, &own)) return;
    empty_output = RewriteLineMarkers(text);
    whole = empty_output;
  }
  const std::string_view kept = image.text();
  if (whole.size() != head.size() + kept.size() + own.size() ||
      whole.substr(0, head.size()) != head || whole.substr(head.size(), kept.size()) != kept ||
      whole.substr(head.size() + kept.size()) != own)
    return;
  if (platform::WriteFileAtomically(ImagePath(folder, key), WriteImage(key, image)))
    platform::KeepNewestFiles(folder, kExtension, kKeptImages);
}

}  // namespace pp
}  // namespace tarvix
