/*
 * Tells whether text comes from the compiler's own headers by comparing its mapped file name with
 * one folder string shared process-wide.
 */
#include "grammar/function/own_header_body.h"

#include "driver/position_map.h"

namespace tarvix {
namespace halcyra {

namespace {

std::string& own_folder() {
  static std::string folder;
  return folder;
}

}  // namespace

void set_own_header_folder(const std::string& folder) { own_folder() = folder; }

bool in_own_header(const my_position_iterator& at) {
  const std::string& folder = own_folder();
  if (folder.empty() || !at.map) return false;
  const SourcePosition source = at.map->find_position(at.line);
  // With "inc/" set, "inc/a.h" matches but "inc/" alone does not.
  return source.file && source.file->size() > folder.size() &&
         source.file->compare(0, folder.size(), folder) == 0;
}

}  // namespace halcyra
}  // namespace tarvix
