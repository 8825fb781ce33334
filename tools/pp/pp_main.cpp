// pp: the preprocessor the compilers start from their own folder. It takes
// the compilers' command line, runs the system C preprocessor with the same
// include folders and defines, and writes the result with `#line N "name"`
// markers only.
#include <ctype.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "pp_image.h"
#include "pp_output.h"

namespace {

using tarvix::platform::ProcessOutcome;

const int kPreprocessorWaitMs = 60000;

void PrintUsage() {
  fputs(
      "usage: pp [file ...] source [-i folder] [-d name[=value]] [-o output] [-m] [-la] [-c2] [-v]\n"
      "  files before the source are included ahead of it\n"
      "  -i folder        add an include folder (none given: include/ beside pp)\n"
      "  -d name[=value]  define a name\n"
      "  -o output        write the preprocessed text to output (default: standard output)\n"
      "  -m               also write the dependency list to output.dep\n",
      stderr);
}

struct Options {
  std::vector<std::string> files;
  std::vector<std::string> include_folders;
  std::vector<std::string> defines;
  std::string output;
  bool dependencies = false;
};

// Reads an option's value, glued ("-ifolder") or as the next argument.
bool TakeValue(int argc, char** argv, int* i, size_t prefix, std::string* value) {
  std::string arg = argv[*i];
  if (arg.size() > prefix) {
    *value = arg.substr(prefix);
    return true;
  }
  if (*i + 1 >= argc) return false;
  *value = argv[++*i];
  return true;
}

bool ParseCommandLine(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.size() < 2 || arg[0] != '-') {
      options->files.push_back(tarvix::platform::NormaliseSeparators(arg));
      continue;
    }
    std::string value;
    if (arg == "-la" || arg == "-c2" || arg == "-v") continue;  // accepted, no effect here
    if (arg == "-m") {
      options->dependencies = true;
    } else if (arg[1] == 'i') {
      if (!TakeValue(argc, argv, &i, 2, &value)) {
        fprintf(stderr, "pp: missing folder after -i\n");
        return false;
      }
      options->include_folders.push_back(tarvix::platform::NormaliseSeparators(value));
    } else if (arg[1] == 'd') {
      if (!TakeValue(argc, argv, &i, 2, &value) || value.empty() || value[0] == '=') {
        fprintf(stderr, "pp: missing name after -d\n");
        return false;
      }
      options->defines.push_back(value);
    } else if (arg[1] == 'o') {
      if (!TakeValue(argc, argv, &i, 2, &value)) {
        fprintf(stderr, "pp: missing file name after -o\n");
        return false;
      }
      options->output = tarvix::platform::NormaliseSeparators(value);
    } else {
      fprintf(stderr, "pp: unknown option '%s'\n", arg.c_str());
      return false;
    }
  }
  if (options->files.empty()) {
    fprintf(stderr, "pp: no input file\n");
    return false;
  }
  return true;
}

std::string Language(const std::string& source) {
  size_t dot = source.rfind('.');
  size_t slash = source.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "c";
  std::string ext = source.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  if (ext == "cpp" || ext == "cc" || ext == "cxx" || ext == "c++" || ext == "hpp") return "c++";
  // BASIC has apostrophe comments, which the C lexer would take for
  // unterminated character constants.
  if (ext == "bas") return "assembler-with-cpp";
  return "c";
}

// A name as it may stand between the quotes of a `#line` marker: the
// system preprocessor reads C escapes there.
std::string QuotedLineName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// The system preprocessor drops "#pragma" lines of assembler text, and the
// BASIC compiler reads them. They cross it as a directive it does not know
// (which it passes on) with the rest of the line in a string literal (so
// that no macro changes it), and are restored after it.
const char kPragmaStandIn[] = "#__tarvix_pragma \"";

bool IsPragmaLine(const std::string& line, size_t* word_end) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return false;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 6, "pragma") != 0) return false;
  size_t end = at + 6;
  if (end < line.size() && (isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_')) return false;
  *word_end = end;
  return true;
}

std::string Protect(const std::string& line) {
  size_t word_end = 0;
  if (!IsPragmaLine(line, &word_end)) return line;
  std::string out = kPragmaStandIn;
  for (size_t k = word_end; k < line.size(); ++k) {
    if (line[k] == '"' || line[k] == '\\') out += '\\';
    out += line[k];
  }
  return out + '"';
}

std::string Restore(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line.compare(at, sizeof kPragmaStandIn - 1, kPragmaStandIn) != 0) return line;
  std::string out = "#pragma";
  size_t last = line.rfind('"');
  for (size_t k = at + sizeof kPragmaStandIn - 1; k < last; ++k) {
    if (line[k] == '\\' && k + 1 < last) ++k;
    out += line[k];
  }
  return out;
}

// Each line through `change`, the line ends kept.
std::string EachLine(const std::string& text, std::string (*change)(const std::string&)) {
  std::string out;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    size_t body_end = end > begin && text[end - 1] == '\r' ? end - 1 : end;
    out += change(text.substr(begin, body_end - begin));
    out += text.substr(body_end, end - body_end + (end < text.size() ? 1 : 0));
    begin = end + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // The texts are large and short-lived: freed memory is kept for the next
  // one rather than handed back and faulted in again.
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  if (argc < 2) {
    PrintUsage();
    return 2;
  }
  Options options;
  if (!ParseCommandLine(argc, argv, &options)) return 2;

  const std::string source = options.files.back();
  std::string dep_name;
  if (options.dependencies) {
    dep_name = options.output + ".dep";
    if (options.output.empty()) {
      size_t slash = source.rfind('/');
      std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
      size_t dot = name.rfind('.');
      dep_name = (dot == std::string::npos ? name : name.substr(0, dot)) + ".pp.dep";
    }
  }
  // No output of an earlier run may stay after a failed one: a makefile
  // that includes the dependency list would read stale names.
  const auto fail = [&](int code) {
    if (!options.output.empty()) tarvix::platform::DeleteFile(options.output);
    if (!dep_name.empty()) tarvix::platform::DeleteFile(dep_name);
    return code;
  };
  tarvix::pp::TempFiles temps;
  std::string text_file = temps.Make("out");
  std::string rule_file = temps.Make("dep");
  if (text_file.empty() || rule_file.empty()) {
    fprintf(stderr, "pp: cannot create a temporary file\n");
    return fail(2);
  }

  const std::string language = Language(source);
  std::vector<std::string> cmd = {"cpp", "-undef", "-nostdinc", "-ffreestanding", "-x", language};
  // A BASIC source goes in as a copy with its pragmas kept; the copy names
  // the source in its first line, and its includes are looked for beside
  // the source first.
  std::string input = source;
  if (language == "assembler-with-cpp") {
    std::string text;
    if (!tarvix::platform::ReadWholeFile(source, &text)) {
      fprintf(stderr, "pp: cannot read '%s'\n", source.c_str());
      return fail(1);
    }
    input = temps.Make("bas");
    if (input.empty()) {
      fprintf(stderr, "pp: cannot create a temporary file\n");
      return fail(2);
    }
    std::string copy = "#line 1 \"" + QuotedLineName(source) + "\"\n" + EachLine(text, Protect);
    if (!tarvix::platform::WriteFileAtomically(input, copy)) {
      fprintf(stderr, "pp: cannot write a temporary file\n");
      return fail(2);
    }
    cmd.push_back("-iquote" + tarvix::pp::FolderOf(source));
  }
  // The compilers' headers live in include/ beside pp. A caller that names
  // no folder (the IDE's dependency scan) still finds <system.h> there.
  if (options.include_folders.empty()) options.include_folders.push_back(tarvix::platform::ProgramFolder() + "include");
  for (const std::string& folder : options.include_folders) cmd.push_back("-I" + folder);
  for (const std::string& define : options.defines) cmd.push_back("-D" + define);
  tarvix::pp::PreprocessorRun run;
  run.options = cmd;
  run.leading.assign(options.files.begin(), options.files.end() - 1);
  run.source = input;
  for (const std::string& file : run.leading) {
    cmd.push_back("-include");
    cmd.push_back(file);
  }
  if (options.dependencies) {
    cmd.insert(cmd.end(), {"-MD", "-MF", rule_file, "-MT", "pp"});
  }
  cmd.push_back(input);
  cmd.push_back("-o");
  cmd.push_back(text_file);

  // A C source behind files included ahead (the system header) may start
  // from a kept image of what they produce.
  const std::string image_folder =
      !run.leading.empty() && !options.dependencies && language != "assembler-with-cpp"
          ? tarvix::pp::ImageFolder()
          : std::string();
  std::string text;
  tarvix::pp::ReplayedText replayed_text;
  bool image_current = false;
  const bool replayed = !image_folder.empty() &&
                        tarvix::pp::ReplayLeadingImage(image_folder, run, &replayed_text, &image_current);
  if (!replayed) {
    tarvix::platform::ProcessOptions spawn;
    spawn.search_path = true;
    // Where an image may be kept, the messages are read before they are
    // passed on: only a run that said nothing leaves one.
    std::string said_file;
    if (!image_folder.empty()) {
      said_file = temps.Make("said");
      spawn.stderr_path = said_file;
    }
    tarvix::platform::ProcessResult r = tarvix::platform::RunProgram(cmd, kPreprocessorWaitMs, spawn);
    std::string said;
    if (!said_file.empty()) {
      tarvix::platform::ReadWholeFile(said_file, &said);
      fwrite(said.data(), 1, said.size(), stderr);
      fflush(stderr);
    }
    if (r.outcome == ProcessOutcome::NotStarted) {
      fprintf(stderr, "pp: cannot start the system preprocessor cpp: %s\n", r.error.c_str());
      return fail(2);
    }
    if (r.outcome == ProcessOutcome::TimedOut) {
      fprintf(stderr, "pp: the system preprocessor did not finish in time\n");
      return fail(2);
    }
    if (r.exit_code != 0) {
      // cpp has printed its messages.
      return fail(1);
    }
    if (!tarvix::platform::ReadWholeFile(text_file, &text)) {
      fprintf(stderr, "pp: cannot read the preprocessed text\n");
      return fail(2);
    }
    text = tarvix::pp::RewriteLineMarkers(text);
    // An image that is still current but that this source cannot start
    // from (it includes one of its headers itself) would only be made
    // again, the same.
    if (!said_file.empty() && said.empty() && !image_current)
      tarvix::pp::KeepLeadingImage(image_folder, run, text);
  }
  if (input != source) {
    // The copy's own name appears only in its first marker.
    std::string own_marker = "\"" + input + "\"";
    size_t first_end = text.find('\n');
    if (text.compare(0, 6, "#line ") == 0 && first_end != std::string::npos &&
        text.substr(0, first_end).find(own_marker) != std::string::npos)
      text.erase(0, first_end + 1);
    text = EachLine(text, Restore);
  }

  // A replayed text is written in its parts: the image's text goes from
  // the image file to the output without a copy of the whole in memory.
  const auto write_text = [&](const std::function<bool(const char*, size_t)>& put) {
    return replayed ? replayed_text.Write(put) : put(text.data(), text.size());
  };
  if (options.output.empty()) {
    const bool written = write_text(
        [](const char* data, size_t size) { return fwrite(data, 1, size, stdout) == size; });
    if (fflush(stdout) != 0 || !written) return fail(2);
  } else {
    tarvix::platform::AtomicFile file(options.output);
    const bool written =
        file.Open() &&
        write_text([&file](const char* data, size_t size) { return file.Write(data, size); }) &&
        file.Commit();
    if (!written) {
      fprintf(stderr, "pp: cannot write '%s'\n", options.output.c_str());
      return fail(2);
    }
  }

  if (options.dependencies) {
    std::string rule;
    tarvix::platform::ReadWholeFile(rule_file, &rule);
    std::vector<std::string> names = tarvix::pp::ParseMakeRulePrerequisites(rule);
    for (std::string& name : names)
      if (name == input) name = source;
    std::string list = tarvix::pp::FormatDependencyList(names);
    if (!tarvix::platform::WriteFileAtomically(dep_name, list)) {
      fprintf(stderr, "pp: cannot write '%s'\n", dep_name.c_str());
      return fail(2);
    }
  }
  return 0;
}
