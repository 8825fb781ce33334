// The two things the IDE asks of the converter: whether a source is written
// in the vendor's dialect, and its conversion in place with a backup.
#pragma once

#include <string>
#include <vector>

#include "converter_state.h"

namespace dialectfix {

extern const char kConversionQuestion[];

// The whole file, when all of its reported length could be read.
bool read_source_file(const std::string& path, std::string* text);

// True when the source includes one of the vendor's device headers; the
// tool-chain must be Ardix or Ardix++.
bool detect_dialect(const std::string& path, const std::string& toolchain, bool* question_due);

// The queued replacements that are written: one that lies inside a span
// already replaced is left out, and so is any that starts before the end of
// the one written before it.
std::vector<const replacement*> applicable_replacements(const std::vector<replacement>& list);

// Converts the file in place; its old content goes to <path>.backup. Every
// message is appended to `messages`.
bool convert_file(const std::string& path, const char* target, std::vector<std::string>* messages);

}  // namespace dialectfix
