// Names the driver derives from an input file name.
#pragma once

#include <string>

namespace tarvix {
namespace ardix {

// Text after the last '\' or '/'.
std::string PathFileName(const std::string& path);
// Text up to and including the last '\' or '/' (empty when there is none
// after the first character).
std::string PathDirectory(const std::string& path);
// Text before the last '.', or the whole text when there is none.
std::string PathWithoutExtension(const std::string& path);

// The object file of an input under the current -obj and -o settings.
std::string ObjectFilePath(const std::string& input, const std::string& object_directory,
                           const std::string& object_file_name);

// -obj out and -o out/a.obj: the -o text loses the repeated folder.
std::string StripObjectDirectory(const std::string& object_file_name,
                                 const std::string& object_directory);

// True when both names lead to one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ardix
}  // namespace tarvix
