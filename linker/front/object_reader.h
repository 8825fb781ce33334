// Reads object (.obj) and library (.lib) files into the linked-code model:
// the envelope of each container, then the sections of its image.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "container/image_reader.h"
#include "linker/model/file_path.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

class CObjReader {
 public:
  // The reader fills `program`; `key` is the container cipher key.
  CObjReader(CObjProgram& program, std::string key);

  // Reads every container of a file's bytes. False after a reported error;
  // malformed sections leave by the linker's exceptions.
  bool ReadObjectContainer(const std::string& file, const CFilePath& path, bool is_library);
  // 1 after a reported error, 2 when a library member was skipped for its
  // pointer or index size, 0 when the object was read.
  int ReadObjectSections(container::ImageReader& in, const CFilePath& path, bool is_library,
                         uint16_t envelope_version);

  // A template function of the system header that calls no function (the
  // header's shared arithmetic routines) is kept as its object gave it, so
  // that an interrupt may get a copy of its own: the function of that id
  // read once more, with fresh ids for its own parameters, variables,
  // scopes and labels. The copy joins the program and the function table;
  // null for a function not kept.
  bool IsCopyable(uint32_t function_id) const { return copy_sources_.count(function_id) != 0; }
  CObjFunction* ReadFunctionCopy(uint32_t function_id);

  // Header data of the object read last.
  uint16_t version = 0;
  uint32_t clock_frequency = 0;
  uint8_t target_family = 0;
  std::string target_name;

  uint32_t link_clock_frequency = 4000000;
  bool clock_recorded = false;
  uint8_t compiler_id = 0;
  uint32_t files_read = 0;

 private:
  struct Trace;
  // The first and the last source position of a code list in one file, as
  // CObjCodeList::FirstSourcePos and LastSourcePos give them.
  struct SourceSpan {
    SourcePos* first = nullptr;
    SourcePos* last = nullptr;
  };

  bool ReadObjHeader(container::ImageReader& in);
  int ReadObjBody(container::ImageReader& in, bool is_library);
  void ReadUserDataList(container::ImageReader& in, std::list<std::unique_ptr<CObjUserData>>& list);
  void ReadSourceFiles(container::ImageReader& in, std::list<std::unique_ptr<CObjSrcFile>>& list);
  void ReadRomObjects(container::ImageReader& in);
  // Both return the span of the code read, so that a scope's span is found
  // from those of its nested scopes and not by a walk down through them
  // again (quadratic in the nesting depth).
  SourceSpan ReadScope(container::ImageReader& in, CObjScope& scope, uint32_t source_file);
  void ReadDataTypes(container::ImageReader& in, std::list<CObjDataType*>& list);
  void ReadVarSection(container::ImageReader& in, CObjVarList& list, bool register_ids);
  SourceSpan ReadCode(container::ImageReader& in, CObjCodeList& list, uint32_t source_file);
  bool ReadOpcode(container::ImageReader& in, SInstrRecord* record);
  void ReadFunctions(container::ImageReader& in, bool is_library, uint16_t format_version);
  void ReadFunction(container::ImageReader& in, CObjFunction& function, bool is_library, uint16_t format_version);

  // Checks the next tag; throws the "Expected <what>, code:0xNN" error.
  // The text is only made into a message on a mismatch: a tag is checked for
  // every record.
  void ExpectTag(container::ImageReader& in, uint8_t tag, const char* what);
  [[noreturn]] void ThrowExpected(container::ImageReader& in, const std::string& text);
  // The bytes after a bad tag, on standard error.
  void DumpNextBytes(const container::ImageReader& in);

  // The record of a copyable function and what its reading saw.
  struct SCopySource {
    std::string record;
    uint32_t file_index = 0;
    std::set<uint32_t> own_ids;  // the ids it defines
    uint16_t format_version = 0;
    bool is_library = false;
    const std::string* object_file = nullptr;
  };

  CObjProgram& program_;
  std::map<uint32_t, SCopySource> copy_sources_;
  std::string key_;
  // The file name of the library being read (for the note on a member
  // left out for its index size).
  std::string library_name_;
  // The names of the files read, for the pseudo-instructions of their
  // records; the one being read.
  std::list<std::string> object_files_;
  const std::string* object_file_ = nullptr;
  int trace_depth_ = 0;
  uint32_t container_number_ = 0;
};

// C names of the BASIC compiler's built-in type names; the name itself when
// it has none.
std::string ZorbelTypeName(const std::string& name);

}  // namespace linker
}  // namespace tarvix
