// farstart: sorts the source files of one command line into a C, a C++ and
// a BASIC group, and starts the compiler of each group for the target's
// processor family, one after another while they succeed.
#pragma once

#include <string>

namespace farstart {

// Language codes of the compiler table.
enum LanguageCode { kLanguageCpp = 1, kLanguageC = 2, kLanguageBasic = 3, kLanguageHalcyra = 4 };

// The whole run; the result is the exit code.
int launcher_main(int argc, char** argv);

// The compiler of a language for the target's family, in the folder of the
// launcher path (up to and including its last '/' or '\').
std::string compiler_path_for(const std::string& launcher_path, const std::string& target_name,
                              int language_code);

// True when the target name begins with "pic" in any case followed by "18".
bool is_pic18_target(const std::string& target_name);
bool is_cpp_file(const std::string& argument);
bool is_c_file(const std::string& argument);
bool is_basic_file(const std::string& argument);

// The text in double quotes when it holds a blank, else unchanged.
std::string quote_if_blank(const std::string& text);

}  // namespace farstart
