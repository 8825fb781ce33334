#include "linker/front/output_files.h"

#include <iostream>

namespace tarvix {
namespace linker {

namespace {

const char* const kSuffixes[kOutputCount] = {"view.txt", ".asm", ".lst", ".cod", ".cof",
                                             ".hex",     ".tree", ".stat", ".casm", ".map"};

}  // namespace

COutputText::int_type COutputText::overflow(int_type c) {
  Drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

void COutputText::Drain() {
  text_.append(pbase(), static_cast<size_t>(pptr() - pbase()));
  setp(area_, area_ + sizeof(area_));
}

void COutputFiles::SetOutputFileNames(const std::string& folder, const std::string& project, bool dev_mode) {
  for (int kind = 0; kind < kOutputCount; ++kind) {
    names_[kind] = folder + project + kSuffixes[kind];
    wanted_[kind] = dev_mode || (kind != kOutView && kind != kOutCod);
  }
}

bool COutputFiles::OpenOutputFiles() {
  DeleteOutputFiles();
  bool ok = true;
  for (int kind = 0; kind < kOutputCount; ++kind) {
    if (!wanted_[kind]) continue;
    std::unique_ptr<platform::AtomicFile> file(new platform::AtomicFile(names_[kind]));
    if (!file->Open()) {
      std::cout.flush();
      std::cerr << "Failed to open:" << names_[kind] << std::endl;
      ok = false;
      continue;
    }
    files_[kind] = std::move(file);
  }
  return ok;
}

bool COutputFiles::CloseOutputFiles() {
  bool ok = true;
  for (int kind = 0; kind < kOutputCount; ++kind) {
    if (!files_[kind]) continue;
    if (!files_[kind]->Write(buffers_[kind].text()) || !files_[kind]->Commit()) {
      std::cout.flush();
      std::cerr << "Failed to write:" << names_[kind] << std::endl;
      ok = false;
    }
    files_[kind].reset();
  }
  return ok;
}

void COutputFiles::DeleteOutputFiles() {
  for (int kind = 0; kind < kOutputCount; ++kind) {
    if (files_[kind]) files_[kind]->Abandon();
    files_[kind].reset();
    buffers_[kind].Clear();
    if (!names_[kind].empty()) platform::DeleteFile(names_[kind]);
  }
}

void COutputFiles::AbandonOpenFiles() {
  for (auto& file : files_) file.reset();
}

}  // namespace linker
}  // namespace tarvix
