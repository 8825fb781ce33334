#include "driver/preprocessor.h"

#include <iostream>

#include "driver/driver_environment.h"
#include "driver/object_path.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {

std::string QuoteIfSpaced(const std::string& text) {
  return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

std::string Unquote(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

namespace {

// A remote build compiles the pp file in the server's session folder, where
// a relative name in its line markers would lead into that folder: the
// object and the linked COFF then name no file of the user's. Given as full
// paths, the source and its include folders keep naming the user's files
// there as a local build does. A dependencies run builds nothing remotely
// and keeps the names as given.
std::string NameForMarkers(const std::string& path, bool dependencies_only) {
  if (Settings().BuildServerAddress.empty() || dependencies_only || path.empty()) return path;
  return platform::FullPath(path);
}

}  // namespace

bool BuildPreprocessorCommand(const std::vector<DefineEntry>& defines, const std::string& source,
                              PreprocessorCommand* command, const std::string& target_name,
                              bool dependencies_only) {
  const CompilerSettings& settings = Settings();
  const BuildVariant& variant = CurrentVariant();
  std::string folder = CompilerFolder();

  std::string stem;
  if (!settings.ObjectDirectory.empty()) {
    char last = settings.ObjectDirectory.back();
    stem = settings.ObjectDirectory + (last == '\\' || last == '/' ? "" : "/");
  }
  stem += PathWithoutExtension(PathFileName(source));
  std::string pp_file = ReserveFreeFileName(stem, ".pp");
  if (pp_file.empty()) {
    std::cerr << "Error: preprocessing error" << std::endl
              << "can't create preprocessor output file '" << stem << ".pp'" << std::endl;
    return false;
  }
  command->pp_name = QuoteIfSpaced(pp_file);

  std::vector<std::string>& argv = command->argv;
  std::string& text = command->text;
  argv.clear();
  argv.push_back(folder + "pp");
  argv.push_back(NameForMarkers(source, dependencies_only));
  text = QuoteIfSpaced(folder + "pp") + " " + QuoteIfSpaced(argv.back());
  argv.push_back("-i");
  argv.push_back(folder + "include");
  text += " -i " + QuoteIfSpaced(folder + "include");
  for (const std::string& dir : settings.IncludeDirectories) {
    argv.push_back("-i");
    argv.push_back(NameForMarkers(dir, dependencies_only));
    text += " -i " + QuoteIfSpaced(argv.back());
  }
  std::string target = target_name.empty() ? variant.pp_fallback_target : target_name;
  argv.push_back("-d");
  argv.push_back("_" + target);
  text += " -d _" + target;
  for (const char* option : {"-la", "-c2", "-o"}) argv.push_back(option);
  argv.push_back(pp_file);
  text += " -la -c2 -o " + command->pp_name;
  argv.push_back("-v");
  text += " -v ";

  std::vector<std::string> product_defines = variant.product_defines;
  if (variant.defines_pic16x && settings.ExtendedCore) product_defines.push_back("_PIC16x");
  if (settings.IndexSize == 1) product_defines.push_back("_CHAR_INDEX");
  if (settings.IndexSize == 2) product_defines.push_back("_SHORT_INDEX");
  for (const std::string& define : product_defines) {
    argv.push_back("-d");
    argv.push_back(define);
    text += "-d " + define + " ";
  }
  for (const DefineEntry& define : defines) {
    if (define.name.empty()) continue;
    std::string value = define.name;
    if (!define.value.empty()) value += "=" + define.value;
    argv.push_back("-d");
    argv.push_back(value);
    text += "-d " + value + " ";
  }
  if (dependencies_only) {
    argv.push_back("-m");
    text += " -m";
  }
  return true;
}

bool RunPreprocessor(const std::string& source, const std::string& target_name,
                     std::string* pp_name, const std::vector<DefineEntry>& defines) {
  const CompilerSettings& settings = Settings();
  *pp_name = source;
  PreprocessorCommand command;
  if (!BuildPreprocessorCommand(defines, source, &command, target_name,
                                settings.DependenciesOnly))
    return false;
  std::string pp_file = Unquote(command.pp_name);

  if (settings.Verbose && !settings.DependenciesOnly)
    std::cout << "Starting preprocessor: " << command.text << "\n\n";
  std::cout.flush();
  std::cerr.flush();

  platform::ProcessResult result =
      platform::RunProgram(command.argv, Environment().child_wait_ms);
  if (result.outcome == platform::ProcessOutcome::NotStarted) {
    platform::DeleteFile(platform::NormaliseSeparators(pp_file));
    std::cerr << "Warning: can't start preprocessor (current directory '"
              << platform::CurrentFolder() << "', preprocessor command '" << command.text
              << "')" << std::endl;
    return true;
  }
  // A pp past its wait limit has been killed; its output is not trusted.
  if (result.outcome == platform::ProcessOutcome::TimedOut || result.exit_code != 0) {
    platform::DeleteFile(platform::NormaliseSeparators(pp_file));
    // A killed pp leaves its dependency list of an earlier run behind.
    if (settings.DependenciesOnly)
      platform::DeleteFile(platform::NormaliseSeparators(pp_file) + ".dep");
    std::cerr << "Error: preprocessing error" << std::endl;
    return false;
  }
  *pp_name = pp_file;
  return true;
}

}  // namespace ardix
}  // namespace tarvix
