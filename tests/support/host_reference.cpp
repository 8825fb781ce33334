/*
 * Gets expected values by building a PIC program with the host compiler and reading what it
 * prints. HostValues wraps C source in a driver that prints named globals, usually those
 * CheckedNames found. HostResultBytes instead builds the text from HostResultSource as C++ and
 * reads back the bytes of `res`. In both, the program's main is renamed so that a host main can
 * call it and then print.
 */
#include "support/host_reference.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/platform.h"
#include "support/tool_run.h"

namespace tarvix {
namespace oracle {

std::vector<std::string> CheckedNames(const std::string& source) {
  std::vector<std::string> names;
  size_t at = source.find("check:");
  if (at == std::string::npos) return names;
  std::istringstream words(source.substr(at + 6, source.find("*/", at) - at - 6));
  for (std::string word; words >> word;) names.push_back(word);
  return names;
}

std::map<std::string, uint64_t> HostValues(const std::string& folder, const std::string& source,
                                           const std::vector<std::string>& names,
                                           std::map<std::string, unsigned>* sizes) {
  // The width macros must be undefined before stdio.h, or they would rewrite the types in its
  // declarations. The put helper builds the number from the highest byte down, so a two-byte
  // variable stored as 34 12 (hex) prints as 4660, which is 0x1234.
  std::string driver = "#define int short\n#define long __attribute__((mode(SI)))\n#define main program_main\n" +
                       source + "\n#undef int\n#undef long\n#undef main\n#include <stdio.h>\n"
                       "static void put(const char* n, const void* p, unsigned size) {\n"
                       "  unsigned long long v = 0;\n"
                       "  for (unsigned i = size; i-- > 0;) v = v << 8 | ((const unsigned char*)p)[i];\n"
                       "  printf(\"%s %llu %u\\n\", n, v, size);\n}\n"
                       "int main(void) {\n  program_main();\n";
  for (const std::string& name : names) driver += "  put(\"" + name + "\", &" + name + ", sizeof " + name + ");\n";
  driver += "  return 0;\n}\n";
  std::ofstream(folder + "/host.c") << driver;
  std::map<std::string, uint64_t> values;
  platform::ProcessResult built =
      platform::RunProgram({"/usr/bin/cc", "-w", "-Wno-error=implicit-int", "-fpack-struct", "-o", folder + "/host", folder + "/host.c"}, 60000);
  if (built.exit_code != 0) return values;
  platform::ProcessOptions options;
  options.stdout_path = folder + "/host.txt";
  platform::RunProgram({folder + "/host"}, 10000, options);
  std::string text;
  platform::ReadWholeFile(options.stdout_path, &text);
  std::istringstream out(text);
  std::string name;
  unsigned size = 0;
  // Reading stops at the first line that is not a name, a value and a size.
  for (uint64_t value; out >> name >> value >> size;) {
    values[name] = value;
    if (sizes) (*sizes)[name] = size;
  }
  return values;
}

std::string HostResultSource(const std::string& source) {
  std::string text = std::regex_replace(source, std::regex("#include\\s*<(system|ardix)\\.h>"), "");
  text = std::regex_replace(text, std::regex("@\\s*0x[0-9A-Fa-f]+"), "");
  // The watchdog loop would keep program_main from returning, and the host main prints after that
  // call.
  text = std::regex_replace(text, std::regex("asm\\s+clrwdt"), "return;");
  // Bit assignments must be rewritten before bit reads, whose pattern would also match the left
  // side. "f.3 = 1;" becomes "f = (f & ~(1u << 3)) | (1u << 3);", while a plain "f.3" becomes "((f
  // >> 3) & 1)".
  text = std::regex_replace(text, std::regex("\\b([A-Za-z_]\\w*)\\.(\\d+)\\s*=\\s*([01])\\s*;"),
                            "$1 = ($1 & ~(1u << $2)) | ($3u << $2);");
  text = std::regex_replace(text, std::regex("\\b([A-Za-z_]\\w*)\\.(\\d+)\\b"), "(($1 >> $2) & 1)");
  // The printing loop counts to sizeof res, so `res` must be an array of one-byte elements for the
  // index to stay inside it.
  return "#define int short\n#define long short __attribute__((mode(SI)))\n"
         "#define main program_main\n#define rom const\n#define bit bool\n" +
         text +
         "\n#undef int\n#undef long\n#undef main\n#include <stdio.h>\n"
         "int main(void) {\n  program_main();\n"
         "  for (unsigned i = 0; i < sizeof res; ++i) printf(\"%u\\n\", res[i]);\n"
         "  return 0;\n}\n";
}

std::vector<unsigned> HostResultBytes(const std::string& folder, const std::string& source,
                                      std::string* error) {
  if (!platform::WriteFileAtomically(folder + "/host.cpp", HostResultSource(source))) return {};
  ToolRun built = RunIn(folder,
                        {"/usr/bin/g++", "-x", "c++", "-fpermissive", "-w", "-funsigned-char",
                         "-fpack-struct", "-o", "host", "host.cpp"},
                        "host_build.txt");
  // `error` is written through without a check here, so callers must pass a real string.
  if (built.code != 0) {
    *error = built.output;
    return {};
  }
  ToolRun run = RunIn(folder, {folder + "/host"}, "host.txt");
  std::vector<unsigned> bytes;
  std::istringstream lines(run.output);
  for (unsigned value; lines >> value;) bytes.push_back(value);
  return bytes;
}

}  // namespace oracle
}  // namespace tarvix
