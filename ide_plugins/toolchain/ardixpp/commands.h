// The command lines that compile a project's sources with an Ardix
// compiler, link the objects and run the user's device programmer, and the
// names of the files each step makes.
#pragma once

#include <string>
#include <vector>

namespace ardixpp {

// Each returns false with `message` set when its program is missing;
// `program` comes back in double quotes when it holds a blank.
bool BuildCompilerCommand(std::string* message, const char* configuration, std::string* program,
                          std::string* options, const char* project);
bool BuildLinkerCommand(std::string* message, const char* configuration, std::string* program,
                        std::string* options, const std::vector<std::string>& objects, const char* project);
// The index-size option, appended unless the Extra options of `section`
// name one; returns whether the libraries come from the "large" folder.
int AppendIndexSizeOption(const char* configuration, const char* project, std::string* options, const char* section,
                          const std::string& target);

// The value of the first -obj (else /obj) option, ending in '/'; empty
// when there is none.
std::string GetObjectFolder(const std::string& options);
// Where an option word begins in `text`: at its start or after a blank.
size_t FindOptionWord(const std::string& text, const char* option);
std::string ObjectFileOf(const std::string& source, const std::string& object_folder, const char* project);
bool IsCompiledSource(const std::string& path);
void ReadDependencyFile(const std::string& path, std::vector<std::string>* names);

std::string ProgramPath(const std::string& program);  // without surrounding quotes

}  // namespace ardixpp
