// The CASM file (.casm): every source file of the link interleaved with the
// code generated for each of its lines, then the code that has no source to
// go with.
#pragma once

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tarvix {
namespace linker {

class COPCODE;
struct CObjSrcFile;

// Where the source texts come from. An object records whatever path its
// compiler saw, so the link only copies files it may show: regular files
// whose real path (links resolved) lies under one of the allowed folders.
class CasmSources {
 public:
  virtual ~CasmSources() = default;
  // False when the file counts as missing.
  virtual bool Read(const std::string& name, std::string* text) = 0;
};

class CasmSourceFiles : public CasmSources {
 public:
  // The folders whose files may be copied; relative names are taken from
  // the working folder.
  explicit CasmSourceFiles(const std::vector<std::string>& allowed_folders);
  bool Read(const std::string& name, std::string* text) override;

 private:
  std::vector<std::string> roots_;
};

void WriteCasmFile(std::ostream& out, const std::vector<COPCODE*>& elements,
                   const std::list<std::unique_ptr<CObjSrcFile>>& source_files, CasmSources& sources);

}  // namespace linker
}  // namespace tarvix
