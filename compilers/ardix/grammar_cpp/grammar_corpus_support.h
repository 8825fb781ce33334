// Test support shared by the grammar tests: a parse with its dump, messages
// and leftover text, and the corpus files of expressions and units.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/parse_node.h"
#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

struct Parsed {
  UnitParse unit;
  std::string dump;
  std::string messages;  // what the parse reported on the error stream
  std::string rest;      // text the parse left
};

using TextParser = std::function<UnitParse(const char*, const char*, const SourcePosition&)>;

// Parses `source` as file "t.c", with the parse's own messages captured.
inline Parsed ParseWith(const TextParser& parse, const std::string& source) {
  std::vector<char> buffer(source.begin(), source.end());
  buffer.push_back('\0');
  SourcePosition start;
  start.file = "t.c";
  ResetDiagnosticStates();  // each parse reports its own messages
  testing::internal::CaptureStderr();
  Parsed parsed;
  parsed.unit = parse(buffer.data(), buffer.data() + source.size(), start);
  parsed.messages = testing::internal::GetCapturedStderr();
  std::ostringstream out;
  DumpParseTree(out, parsed.unit.nodes.begin(), parsed.unit.nodes.end(), 0);
  parsed.dump = out.str();
  if (!parsed.unit.hit)
    parsed.rest = source;
  else if (!parsed.unit.full)
    parsed.rest = source.substr(static_cast<size_t>(parsed.unit.stop_pointer - buffer.data()));
  return parsed;
}

// One corpus entry as the files hold it: the dump, then what was left
// unparsed (line ends written as \n), then the messages.
inline std::string CorpusBlock(const Parsed& parsed) {
  std::string block = parsed.unit.hit ? parsed.dump : "no match\n";
  if (parsed.unit.hit && !parsed.rest.empty()) {
    std::string rest;
    for (char c : parsed.rest) rest += c == '\n' ? std::string("\\n") : std::string(1, c);
    block += "rest: " + rest + "\n";
  }
  std::istringstream messages(parsed.messages);
  for (std::string line; std::getline(messages, line);) block += "message: " + line + "\n";
  return block;
}

struct CorpusEntry {
  std::string title;
  std::string source;
  std::string expected;
};

// Expressions: "== source", the expected lines.
inline std::vector<CorpusEntry> ReadExpressionCorpus(const std::string& path) {
  std::ifstream in(path);
  std::vector<CorpusEntry> entries;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) {
      entries.push_back({line.substr(3), line.substr(3), std::string()});
    } else if (!line.empty() && !entries.empty()) {
      entries.back().expected += line + "\n";
    }
  }
  return entries;
}

// Units: "== title", the source lines, "==>", the expected lines.
inline std::vector<CorpusEntry> ReadUnitCorpus(const std::string& path) {
  std::ifstream in(path);
  std::vector<CorpusEntry> entries;
  bool in_source = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("== ", 0) == 0) {
      entries.push_back({line.substr(3), std::string(), std::string()});
      in_source = true;
    } else if (entries.empty()) {
      continue;
    } else if (in_source && line == "==>") {
      in_source = false;
    } else if (in_source) {
      entries.back().source += line + "\n";
    } else if (!line.empty()) {
      entries.back().expected += line + "\n";
    }
  }
  return entries;
}

}  // namespace ardix
}  // namespace tarvix
