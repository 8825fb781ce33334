#include "support/host_reference.h"

#include <fstream>
#include <sstream>

#include "platform/platform.h"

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
  std::string driver = "#define int short\n#define main program_main\n" + source +
                       "\n#undef int\n#undef main\n#include <stdio.h>\n"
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
      platform::RunProgram({"/usr/bin/cc", "-w", "-o", folder + "/host", folder + "/host.c"}, 60000);
  if (built.exit_code != 0) return values;
  platform::ProcessOptions options;
  options.stdout_path = folder + "/host.txt";
  platform::RunProgram({folder + "/host"}, 10000, options);
  std::string text;
  platform::ReadWholeFile(options.stdout_path, &text);
  std::istringstream out(text);
  std::string name;
  unsigned size = 0;
  for (uint64_t value; out >> name >> value >> size;) {
    values[name] = value;
    if (sizes) (*sizes)[name] = size;
  }
  return values;
}

}  // namespace oracle
}  // namespace tarvix
