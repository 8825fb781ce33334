#include "linker/front/library_builder.h"

#include <iostream>

#include "platform/platform.h"

namespace tarvix {
namespace linker {

bool CreateLibrary(const LinkerOptions& options) {
  std::cout << "Creating Library:" << options.project_name << ".lib" << std::endl;
  const std::string library = options.output_folder + options.project_name + ".lib";
  const std::string library_full = platform::FullPath(library);
  bool library_is_input = false;
  for (const std::string& input : options.input_files)
    if (platform::FullPath(input) == library_full) library_is_input = true;
  std::string contents;
  for (const std::string& input : options.input_files) {
    std::string bytes;
    if (!platform::ReadWholeFile(input, &bytes)) {
      std::cout.flush();
      std::cerr << "Failed to open input file:" << input << std::endl;
      // No stale library of an earlier run stays behind, unless it was one
      // of the inputs.
      if (!library_is_input) platform::DeleteFile(library);
      return false;
    }
    contents += bytes;
  }
  if (!platform::WriteFileAtomically(library, contents)) {
    std::cout << "Failed to open output file:" << library << std::endl;
    return false;
  }
  return true;
}

}  // namespace linker
}  // namespace tarvix
