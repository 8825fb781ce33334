#include "driver/command_line.h"

#include <dirent.h>
#include <strings.h>

#include <iostream>

#include "driver/compiler_settings.h"
#include "driver/driver_environment.h"
#include "driver/value_grammars.h"

namespace tarvix {
namespace ardix {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::string(prefix).size(), prefix) == 0;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::string(prefix).size();
  return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

void Warn(const std::string& text) { std::cerr << "warning: " << text << std::endl; }

// Walks the arguments; options that take a value read it glued to the
// option or from the next argument.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}
  bool Done() const { return index_ >= args_.size(); }
  const std::string& Current() const { return args_[index_]; }
  void Next() { ++index_; }
  bool HasNext() const { return index_ + 1 < args_.size(); }
  const std::string& PeekNext() const { return args_[index_ + 1]; }
  std::string TakeNext() { return args_[++index_]; }
  // Rest after `length` characters, or the next argument when that is empty.
  std::string Value(size_t length, bool* separate) {
    std::string value = Current().substr(length);
    *separate = false;
    if (value.empty() && HasNext()) {
      *separate = true;
      value = TakeNext();
    }
    return value;
  }

 private:
  const std::vector<std::string>& args_;
  size_t index_ = 0;
};

void Echo(CompilerSettings* settings, const std::string& argument, const std::string& separate) {
  settings->RemoteCommandText += " " + argument + separate;
}

void ReadDefine(ArgumentReader& reader, CompilerSettings* settings) {
  bool separate = false;
  std::string text = reader.Value(2, &separate);
  DefineEntry entry;
  if (!ParseTargetName(text, &entry.name).hit) {
    Warn("can't parse define '" + text + "', ignored");
    return;
  }
  size_t equals = text.find('=');
  if (equals != std::string::npos) {
    entry.value = text.substr(equals + 1);
    if (entry.value.empty() && reader.HasNext()) entry.value = reader.TakeNext();
  } else if (reader.HasNext() && StartsWith(reader.PeekNext(), "=")) {
    entry.value = reader.TakeNext().substr(1);
    if (entry.value.empty() && reader.HasNext()) entry.value = reader.TakeNext();
  }
  settings->DefineList.push_back(entry);
}

// The config folder's description file names a device in its own spelling.
std::string DeviceSpelling(const std::string& name) {
  std::string folder = CompilerFolder() + "config";
  DIR* dir = opendir(folder.c_str());
  if (!dir) return name;
  std::string wanted = name + ".tgx";
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, wanted.c_str()) == 0) {
      found = std::string(entry->d_name, name.size());
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

std::string NormaliseTargetName(const std::string& name) {
  std::string result = name;
  if (result.size() < 5 || (!StartsWithNoCase(result, "PIC") && !StartsWithNoCase(result, "rfPIC")))
    result = "PIC" + result;
  return DeviceSpelling(result);
}

std::string FindLogFile(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (!StartsWith(args[i], "-log")) continue;
    std::string value = args[i].substr(4);
    if (value.empty() && i + 1 < args.size()) value = args[i + 1];
    return value;
  }
  return std::string();
}

std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args,
                                          const BuildVariant& variant,
                                          CompilerSettings* settings) {
  std::vector<std::string> inputs;
  bool index_option = CompilerVersionText()[0] > '6';
  for (ArgumentReader reader(args); !reader.Done(); reader.Next()) {
    const std::string arg = reader.Current();
    bool separate = false;
    if (arg == "-dev") {
      settings->DevMode = true;
      Echo(settings, arg, "");
    } else if (StartsWith(arg, "-obj")) {
      settings->ObjectDirectory = reader.Value(4, &separate);
    } else if (StartsWith(arg, "-o")) {
      settings->ObjectFileName = reader.Value(2, &separate);
    } else if (StartsWith(arg, "-log")) {
      if (arg.size() == 4 && reader.HasNext()) reader.Next();
    } else if (arg == "-v") {
      settings->Verbose = true;
      Echo(settings, arg, "");
    } else if (StartsWith(arg, "-O0") || StartsWith(arg, "-O1") || StartsWith(arg, "-O2") ||
               StartsWith(arg, "-Oa") || StartsWith(arg, "-Op")) {
      for (size_t i = 2; i < arg.size(); ++i) {
        char c = arg[i];
        if (c >= '0' && c <= '2')
          settings->OptimizationLevel = c - '0';
        else if (c == 'a')
          settings->OptimizationLevel = 100;
        else if (c == 'p')
          settings->LongPromotion = 1;
        else
          Warn(std::string("incorrect optimization argument '") + c + "' (ignored)");
      }
      Echo(settings, arg, "");
    } else if (arg == "-W0" || arg == "-W1" || arg == "-W2") {
      settings->WarningLevel = arg[2] - '0';
      Echo(settings, arg, "");
    } else if (arg == "-Werr") {
      settings->WarningsAsErrors = true;
      Echo(settings, arg, "");
    } else if (arg == "-Su") {
      settings->InitUninitializedStatics = false;
      Echo(settings, arg, "");
    } else if (arg == "-sp") {
      settings->PointerSize = 1;
      Echo(settings, arg, "");
    } else if (arg == "-npp") {
      settings->Preprocess = false;
    } else if (arg == "-pp") {
      std::string value = reader.HasNext() ? reader.TakeNext() : std::string();
      std::string host;
      int32_t port = 0;
      if (ParseBuildServerAddress(value, &host, &port).hit) {
        settings->BuildServerAddress = host;
        settings->BuildServerPort = port;
      } else {
        Warn("can't parse build server address '" + value + "', ignored");
      }
    } else if (arg == "-beep") {
      settings->BeepAtEnd = true;
    } else if (arg == "-i") {
      settings->DebugInlineCode = true;
      Echo(settings, arg, "");
    } else if (arg == "-m") {
      settings->DependenciesOnly = true;
    } else if (StartsWith(arg, "-d")) {
      ReadDefine(reader, settings);
    } else if (StartsWith(arg, "-t")) {
      std::string value = reader.Value(2, &separate);
      std::string name;
      if (ParseTargetName(value, &name).hit)
        settings->TargetName = NormaliseTargetName(name);
      else
        Warn("unknown target '" + value + "', ignored");
      Echo(settings, arg, separate ? value : "");
    } else if (StartsWith(arg, "-T")) {
      settings->TgxDirectory = reader.Value(2, &separate);
    } else if (index_option && StartsWith(arg, "-idx")) {
      std::string value = reader.Value(4, &separate);
      int32_t size = 0;
      if (ParseIndexSize(value, &size).hit && (size == 1 || size == 2))
        settings->IndexSize = size;
      else
        Warn("unknown index size '" + value + "', ignored");
      Echo(settings, arg, separate ? value : "");
    } else if (StartsWith(arg, "-I")) {
      std::string value = reader.Value(2, &separate);
      if (!ParseIncludeDirectories(value, &settings->IncludeDirectories).hit)
        Warn("can't parse include directory '" + value + "', ignored");
    } else if (variant.pic16 && arg == "-16x") {
      settings->ExtendedCore = true;
      Echo(settings, arg, "");
    } else if (StartsWith(arg, "-")) {
      Warn("unrecognized command line agrument '" + arg + "', skipped");
    } else {
      inputs.push_back(arg);
    }
  }
  return inputs;
}

}  // namespace ardix
}  // namespace tarvix
