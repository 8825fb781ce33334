// Where the target's description file lies.
#pragma once

#include <string>

namespace tarvix {
namespace ardix {

// TgxDirectory when set, else the program's "config/" folder; then the
// target name and ".tgx". Device names match the file name without regard
// to letter case.
std::string GetTgxFilePath();
// The same with the program's folder given (tests).
std::string GetTgxFilePathFor(const std::string& program_folder);

}  // namespace ardix
}  // namespace tarvix
