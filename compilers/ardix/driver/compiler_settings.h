// The option and pragma values of one compiler run, read throughout the
// compiler.
#pragma once

#include <string>
#include <vector>

namespace tarvix {
namespace ardix {

struct DefineEntry {
  std::string name;
  std::string value;
};

struct CompilerSettings {
  int OptimizationLevel = 2;
  int LongPromotion = 0;
  int PendingOptimizationLevel = -1;
  int PendingLongPromotion = -1;
  int WarningLevel = 1;
  bool WarningsAsErrors = false;
  bool InitUninitializedStatics = true;
  bool Preprocess = true;
  int PointerSize = 2;
  int IndexSize = 1;
  std::string TargetName;
  std::string TgxDirectory;
  std::string ObjectDirectory;
  std::string ObjectFileName;
  std::string BuildServerAddress;
  int BuildServerPort = 5584;
  std::string RemoteCommandText;
  bool DevMode = false;
  bool Verbose = false;
  bool DebugInlineCode = false;
  bool DependenciesOnly = false;
  bool BeepAtEnd = false;
  bool ExtendedCore = false;  // -16x of the PIC12/16 builds
  std::vector<std::string> IncludeDirectories;
  std::vector<DefineEntry> DefineList;
};

// The one instance of the run.
CompilerSettings& Settings();

const char* const kCompilerVersion = "8.01";
void InitCompilerVersion();
std::string CompilerVersionText();

}  // namespace ardix
}  // namespace tarvix
