#include "semantics/pragma_handler.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "asm_common/compile_asm_line.h"
#include "codegen/optimizer/optimization_level.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "driver/driver_environment.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/operand.h"
#include "model/tgx_path.h"
#include "semantics/code_helpers.h"
#include "semantics/translate_node.h"
#include "tgx/config_defaults.h"
#include "tgx/tgx_library.h"

namespace tarvix {
namespace ardix {

namespace {

// A static inside the function is built on first use, so the folder can be set or read at any time
// during start-up. While it is empty, the compiler's own folder is used.
std::string& TgxLibraryFolder() {
  static std::string folder;
  return folder;
}

// The text between the first and the last double quote; false when fewer
// than two quotes stand there.
bool QuotedText(const ParseNode& node, std::string* text) {
  const std::string& raw = node.text;
  size_t open = raw.find('"');
  size_t close = raw.rfind('"');
  // A single quote is found by both searches at the same place and is refused. Two adjacent quotes
  // pass and give an empty text, which OPTIMIZE uses as its reset. Quotes in between are kept:
  // "a"b" gives a"b.
  if (open == std::string::npos || close == open) return false;
  *text = raw.substr(open + 1, close - open - 1);
  return true;
}

// Translates a single node as an expression and accepts it if it folds to a constant. The value is
// written just in that case, and the operand is deleted either way.
bool EvaluateConstant(ParseNodeIterator node, int64_t* value) {
  COpResult free_result;
  free_result.InitKind(kResultFromOperands);
  COperand* operand = TranslateNode(NodeRange{node, node + 1}, &free_result, false);
  bool constant = operand && operand->kind == kOperandConst;
  if (constant) *value = operand->GetConstValue();
  delete operand;
  return constant;
}

bool HandleOptimize(const ParseNode& pragma, ParseNodeIterator arg, ParseNodeIterator last) {
  if (arg == last) return false;
  std::string text;
  if (!QuotedText(*arg, &text)) {
    ReportError(pragma, "invalid pragma OPTIMIZE argument");
    return false;
  }
  if (CurrentScope() != GlobalScope()) {
    ReportWarning(pragma, "pragma OPTIMIZE placed not into global scope takes no effect", -1);
    return true;
  }
  CompilerSettings& settings = Settings();
  if (text.empty()) {
    settings.PendingOptimizationLevel = -1;
    settings.PendingLongPromotion = -1;
    return true;
  }
  // The letters are applied from left to right and the last level wins: "2p" asks for level 2 with
  // long promotion, "1a" ends at 100. An unknown letter costs a warning, and the others still
  // count.
  for (char c : text) {
    if (c >= '0' && c <= '2') {
      settings.PendingOptimizationLevel = c - '0';
    } else if (c == 'a') {
      settings.PendingOptimizationLevel = 100;
    } else if (c == 'p') {
      settings.PendingLongPromotion = 1;
    } else {
      char message[80];
      std::snprintf(message, sizeof message, "incorrect pragma OPTIMIZE argument '%c' (ignored)",
                    c);
      ReportWarning(pragma, message, -1);
    }
  }
  return true;
}

bool HandleData(const ParseNode& pragma, ParseNodeIterator arg, ParseNodeIterator last) {
  if (arg == last) return false;
  int64_t address = 0;
  // An address alone is not enough; at least one value has to follow.
  if (!EvaluateConstant(arg, &address) || arg + 1 == last) return false;
  container::UserDataRecord record;
  record.address = uint32_t(address);
  for (++arg; arg != last; ++arg) {
    if (arg->id == string_literal_ID) {
      std::vector<uint8_t> bytes;
      if (!GetStringLiteralBytes(*arg, &bytes)) {
        ReportInternalError(pragma, "can't get string data");
        return false;
      }
      // String bytes are widened as signed chars: 0x41 stays 0x41, but 0x80 becomes 0xFFFFFF80.
      for (uint8_t byte : bytes) record.values.push_back(uint32_t(int32_t(int8_t(byte))));
      continue;
    }
    int64_t value = 0;
    if (!EvaluateConstant(arg, &value)) return false;
    record.values.push_back(uint32_t(value));
  }
  // Stored after all values have been read, so a bad value leaves no partial record behind.
  GetModelSettings().ConfigurationData.push_back(record);
  return true;
}

bool HandleReserveAddr(const ParseNode& pragma, ParseNodeIterator arg, ParseNodeIterator last) {
  if (arg == last || TextStartsWith(*arg, ';')) return true;
  std::string message;
  COperand* code = CompileAsmLine(arg->text, NodeFileId(pragma), NodeLine(pragma), nullptr,
                                  message, false);
  bool ok = code && !code->list1.empty();
  delete code;
  return ok;
}

// One setting of a configuration word: the word starts from its default,
// and the setting replaces its own field.
void ApplyConfigSetting(const tgx::TargetDescription& description,
                        const tgx::TargetConfig& config, const tgx::ConfigSetting& setting) {
  std::vector<container::UserDataRecord>& data = GetModelSettings().ConfigurationData;
  container::UserDataRecord* record = nullptr;
  for (container::UserDataRecord& r : data)
    if (r.address == config.regAddr && !r.values.empty()) {
      record = &r;
      break;
    }
  if (!record) {
    container::UserDataRecord fresh;
    fresh.address = config.regAddr;
    uint32_t initial = 0;
    tgx::FindConfigWordDefault(description, config.regAddr, &initial);
    fresh.values.push_back(initial);
    data.push_back(fresh);
    // Taken after the push, which may move the records to new memory.
    record = &data.back();
  }
  uint32_t& word = record->values.front();
  // Clears the field, then puts in the new bits. With word 0x3FFF, mask 0x0018 and value 0x0008
  // the word becomes 0x3FE7 and then 0x3FEF; bits of the value outside the mask are dropped.
  word = (word & ~config.bitMask) | (config.bitMask & setting.value);
}

std::string SettingText(const ParseNode& node) { return TrimmedText(node); }

// Returns true even after an error, because the messages here already name the cause.
bool HandleConfig(const ParseNode& pragma, ParseNodeIterator arg, ParseNodeIterator last) {
  tgx::TgxLibrary library;
  std::string folder = TgxLibraryFolder().empty() ? CompilerFolder() : TgxLibraryFolder();
  if (!library.Load(folder)) {
    char cwd[4096];
    std::string current = getcwd(cwd, sizeof cwd) ? cwd : "";
    ReportError(pragma, "missing or corrupted libtgx.so file (current directory '" + current + "')");
    return true;
  }
  std::string path = GetTgxFilePathFor(CompilerFolder());
  tgx::TargetDescription description;
  std::string error;
  if (!library.ParseTgx(path, &description, &error)) {
    ReportError(pragma, error.empty() ? "can't read target description '" + path + "'" : error);
    return true;
  }
  // The nodes come as name, value and separator, with no separator after the last pair. For A x ,
  // B y the loop runs twice and stops at the end behind y; for A x , it reports the missing
  // setting.
  while (arg != last) {
    ParseNodeIterator name_node = arg;
    if (++arg == last) {
      ReportError(pragma, "missing value for setting '" + BoundedText(SettingText(*name_node)) + "'");
      break;
    }
    std::string name = SettingText(*name_node);
    std::string value = SettingText(*arg);
    const tgx::TargetConfig* config = nullptr;
    for (const tgx::TargetConfig& c : description.configRegisters)
      if (c.name == name && !tgx::IsConfigWordDefault(c)) {
        config = &c;
        break;
      }
    if (!config) {
      ReportError(pragma, "invalid setting '" + BoundedText(name) + "'");
    } else {
      const tgx::ConfigSetting* setting = nullptr;
      for (const tgx::ConfigSetting& s : config->settings)
        if (s.name == value) {
          setting = &s;
          break;
        }
      if (!setting)
        ReportError(pragma, "invalid value '" + BoundedText(value) + "' for setting '" +
                                BoundedText(name) + "'");
      else
        ApplyConfigSetting(description, *config, *setting);
    }
    ++arg;  // the value
    if (arg == last) break;
    ++arg;  // the separator before the next pair
    if (arg == last) {
      ReportError(pragma, "missing setting after ','");
      break;
    }
  }
  return true;
}

}  // namespace

void SetTgxLibraryFolder(const std::string& folder) { TgxLibraryFolder() = folder; }

// Resets the stored settings and also the switches in use, which are kept apart from them; setting
// just one side would leave the two in disagreement.
void RestoreOptimizeSettings(int saved_level, int saved_promotion) {
  CompilerSettings& settings = Settings();
  settings.OptimizationLevel = saved_level;
  settings.LongPromotion = saved_promotion;
  settings.PendingOptimizationLevel = -1;
  settings.PendingLongPromotion = -1;
  SetOptimizationLevel(saved_level);
  SetLongPromotion(saved_promotion != 0);
}

bool HandlePragma(const ParseNode& pragma) {
  if (pragma.children.empty()) return true;
  ParseNodeIterator word = pragma.children.begin();
  ParseNodeIterator last = pragma.children.end();
  std::string text = TrimmedText(*word);
  ParseNodeIterator arg = word + 1;
  // This word is accepted in any letter case, while the words below must match exactly.
  if (strcasecmp(text.c_str(), "config") == 0) return HandleConfig(pragma, arg, last);
  if (text == "CLOCK_FREQ") {
    int64_t value = 0;
    if (arg == last || !IsIntConstNode(*arg, &value)) return false;
    // Cut to 32 bits and kept non-negative: -1 would be stored as 4294967295.
    GetModelSettings().ClockFrequency = int64_t(uint32_t(value));
    return true;
  }
  if (text == "RESERVE_ADDR_0") return HandleReserveAddr(pragma, arg, last);
  if (text == "DATA") return HandleData(pragma, arg, last);
  if (text == "OPTIMIZE") return HandleOptimize(pragma, arg, last);
  if (text == "LINK") {
    std::string link;
    if (arg == last) return false;
    if (!QuotedText(*arg, &link)) {
      ReportError(pragma, "invalid pragma LINK argument");
      return false;
    }
    GetModelSettings().LinkPragmaText = link;
    return true;
  }
  return true;
}

}  // namespace ardix
}  // namespace tarvix
