/*
 * Turns the command line into a LinkerOptions value and the shared linker settings, and prints the
 * usage text. ParseLinkerOptions walks the arguments once, sorting them into input files and
 * switches, and then checks the combination, completes the folder names and derives the project
 * name. Values for a single run go into the options, while those the linker's other code reads go
 * straight into Settings(), even when parsing fails later.
 */
#include "linker/front/linker_options.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "linker/model/file_path.h"
#include "linker/model/linker_settings.h"

namespace tarvix {
namespace linker {

namespace {

// The parser does not use this table, so a new switch needs both a line here and a branch in
// ParseLinkerOptions. The empty first and last entries print blank lines around the text.
const char* const kUsageLines[] = {
    "",
    "Usage: lintrel_picmicro [options] files",
    "Options:",
    " -t name        target processor",
    " -On            optimization level 0-1 (default n=1)",
    "                n=0 - no optimization",
    "                n=1 - pattern matching and bank switching optimization on",
    " -v             verbose mode",
    " -d path        directory for project output",
    " -p name        project (output) name for multiple .obj file linking",
    " -ld path       directory for library search",
    " -rb address    ROM base (start) address to use",
    " -rt address    ROM top (end) address to use",
    " -swcs s1 s2 s3 use software call stack. Hardware stack is allocated by ",
    "                specifying stack depths s1,s2,s3 - these are optional",
    "                s1 = main and task routines hardware stack allocation",
    "                s2 = ISR hardware stack allocation",
    "                s3 = PIC18 low priority ISR hardware stack allocation",
    " -isrnoshadow   ISR No use of Shadow registers",
    " -isrnocontext  ISR No context Save/restore is added to ISR(PIC18 only)",
    " -icd2          add NOP at first ROM address for correct ICD2 operation",
    " -hexela        always add extended linear address record to .hex file",
    " -beep          issue sound at the end of link (default off)",
    " -idx num       array index size in bytes (num=1 or num=2, default num=1)",
    "Switches for making libraries:",
    " -lib           make library file from supplied .obj and .lib files",
    " -p name        project (library output file) name",
    "",
};

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII letters;
  // the cast to unsigned char prevents that.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0x..." in hexadecimal, else decimal; a text without a number leaves the
// value as it was.
void ReadAddress(const std::string& text, int32_t& value) {
  // "0x20" gives 32 and "20" gives 20. The capital X matters because an attached value such as
  // "-rt0x20" is cut from the upper-cased key and arrives as "0X20".
  const bool hex = text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* start = text.c_str() + (hex ? 2 : 0);
  char* end = nullptr;
  long long number = std::strtoll(start, &end, hex ? 16 : 10);
  if (end == start) return;
  value = static_cast<int32_t>(number);
}

void EnsureTrailingSlash(std::string& folder) {
  // An empty name stays empty, meaning the current folder; with a slash added it would become the
  // root folder.
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
}

}  // namespace

void PrintUsage(std::ostream& out) {
  for (const char* line : kUsageLines) out << line << '\n';
  out.flush();
}

// Returns false when the linker must not go on. Help is a success: -h sets usage_requested and
// returns true before target and project name are checked, so a caller has to look at that flag
// before using the options. An empty command line sets the same flag but returns false.
bool ParseLinkerOptions(int argc, const char* const* argv, LinkerOptions& options, std::ostream& messages) {
  LinkerSettings& settings = Settings();
  if (argc <= 1) {
    options.usage_requested = true;
    return false;
  }
  // The candidate value of a switch is the next argument; taking it moves on.
  int i = 1;
  // When no argument is left, this returns false and leaves the value as it was. Callers that
  // ignore the result thus keep an empty text or the earlier setting.
  auto next = [&](std::string* value) {
    if (i + 1 >= argc) return false;
    *value = argv[++i];
    return true;
  };
  for (; i < argc; ++i) {
    const std::string argument = argv[i];
    // Options begin with '-'; a '/' begins an absolute path.
    if (argument.empty() || argument[0] != '-') {
      options.input_files.push_back(argument);
      continue;
    }
    const std::string key_typed = argument.substr(1);
    const std::string key = Upper(key_typed);
    std::string value;
    if (key == "HS") {
      options.hide_source_positions = true;
    } else if (StartsWith(key, "T")) {
      std::string target;
      if (key == "T") {
        next(&target);
      } else {
        target = key.substr(1);
      }
      options.rf_target = StartsWith(target, "rf");
      // Drops everything before the first digit, so "PIC18F452" and "18F452" both become "18F452".
      // A name without digits becomes empty and is caught by the target check after the loop.
      size_t digit = 0;
      while (digit < target.size() && !IsDigit(target[digit])) ++digit;
      options.target = target.substr(digit);
    } else if (key == "V") {
      settings.verbose = true;
    } else if (key == "SWCS") {
      settings.hardware_call_stack = false;
      // Takes up to three following arguments that start with a digit. In "-swcs 8 4 prog.obj" s1
      // becomes 8 and s2 becomes 4, and prog.obj is left for the main loop as an input file. A
      // depth of -1 counts as not given in the checks below.
      for (int n = 0; n < 3 && i + 1 < argc && IsDigit(argv[i + 1][0]); ++n)
        options.stack_depths[n] = static_cast<int32_t>(std::atol(argv[++i]));
      const bool s2_bad = options.stack_depths[1] != -1 && options.stack_depths[1] < 1;
      const bool s3_bad = options.stack_depths[2] != -1 && options.stack_depths[2] < 1;
      if (s2_bad || s3_bad) {
        messages << "Bad -swcs setting:\n";
        if (s2_bad) messages << " s2 needs a value of at least 1\n";
        if (s3_bad) messages << " s3 needs a value of at least 1\n";
        return false;
      }
    } else if (key == "ISRNOSHADOW") {
      settings.isr_no_shadow = true;
    } else if (key == "ISRNOCONTEXT") {
      settings.isr_no_context = true;
    } else if (key == "DEV") {
      options.dev_mode = true;
      if (i + 1 < argc && std::string(argv[i + 1]) == "obj") {
        ++i;
        settings.object_trace = true;
      }
    } else if (StartsWith(key, "O")) {
      // Zero is not the digit '0', so a missing value fails the digit test below instead of
      // selecting level 0.
      char level = 0;
      if (key == "O") {
        if (next(&value) && !value.empty()) level = value[0];
      } else {
        level = key[1];
      }
      if (!IsDigit(level)) {
        messages << "Bad optimisation setting:" << std::endl;
        return false;
      }
      options.optimisation_level = level - '0';
      messages << "Optimisation level:" << options.optimisation_level;
      if (options.optimisation_level == 0) messages << " - Off";
      messages << std::endl;
    } else if (key == "P") {
      std::string name;
      next(&name);
      // "prog.hex" becomes "prog". A bare ".hex" becomes empty, which DeriveProjectName treats as
      // no name given.
      if (name.size() >= 4) {
        const std::string tail = Upper(name.substr(name.size() - 4));
        if (tail == ".HEX" || tail == ".COF") name.erase(name.size() - 4);
      }
      options.project_name = name;
    } else if (key == "D") {
      next(&options.output_folder);
    } else if (key == "LIB") {
      options.make_library = true;
    } else if (key == "LD") {
      next(&options.library_folder);
    } else if (key.size() >= 2 && StartsWith(key, "RT")) {
      if (key == "RT") next(&value); else value = key.substr(2);
      ReadAddress(value, options.rom_top);
    } else if (key.size() >= 2 && StartsWith(key, "RB")) {
      if (key == "RB") next(&value); else value = key.substr(2);
      ReadAddress(value, options.rom_base);
    } else if (key == "ICD2") {
      options.icd2 = true;
    } else if (key == "HEXELA") {
      options.hex_ela = true;
    } else if (key == "H" || key == "?") {
      options.usage_requested = true;
      return true;
    } else if (key == "BEEP") {
      options.beep = true;
    } else if (key == "SP") {
      options.small_pointers = true;
    } else if (key.size() >= 3 && StartsWith(key, "IDX")) {
      if (key == "IDX") next(&value); else value = key.substr(3);
      char* end = nullptr;
      long size = std::strtol(value.c_str(), &end, 10);
      // The whole text must be a number, so "2x" is refused as well as "3". A refused value is
      // reported, the size keeps its earlier value and parsing goes on.
      if (value.empty() || *end != '\0' || (size != 1 && size != 2)) {
        messages << "Bad value for -idx option" << value << std::endl;
      } else {
        settings.array_index_size = static_cast<uint16_t>(size);
      }
    } else {
      messages << "Unrecognised switch:" << key_typed << std::endl;
      return false;
    }
  }
  if (options.target.empty() && !options.make_library) {
    messages << "***Target must be specified" << std::endl;
    return false;
  }
  // A top of -1 means that none was given, so it is not compared with the base. Equal values pass.
  if (options.rom_top != -1 && options.rom_top < options.rom_base) {
    messages << "***-rt value must be less greater than -rb value" << std::endl;
    return false;
  }
  settings.pointer_size = options.small_pointers ? 1 : 2;
  EnsureTrailingSlash(options.library_folder);
  EnsureTrailingSlash(options.output_folder);
  // One level only; an existing folder is fine.
  if (!options.output_folder.empty()) ::mkdir(options.output_folder.c_str(), 0777);
  return DeriveProjectName(options);
}

bool DeriveProjectName(LinkerOptions& options) {
  // A name given with -p wins. Otherwise a single input supplies it, "prog.obj" giving "prog";
  // with none or several there is no clear choice and the link is refused.
  if (!options.project_name.empty()) return true;
  if (options.input_files.size() == 1) {
    options.project_name = MakeFilePath(options.input_files.front()).base;
    return true;
  }
  // Standard output is flushed first so that earlier messages stay ahead of this one when both
  // streams go to the same place.
  std::cout.flush();
  std::cerr << "No project specified - supply single .obj file or use -p switch." << std::endl;
  return false;
}

}  // namespace linker
}  // namespace tarvix
