#include "object/object_writer.h"

#include <cstdio>
#include <exception>

#include "container/object_envelope.h"
#include "container/object_key.h"
#include "driver/print_manager.h"
#include "driver/settings.h"

namespace tarvix {
namespace halcyra {

bool write_object_file(const std::shared_ptr<CGlobal_Scope>& global, const std::string& path) {
  container::ImageWriter image;
  bool serialized = false;
  try {
    serialized = global && serialize_unit(global, GatherUnitTables(global), image);
  } catch (const std::exception& e) {
    report_internal_error("", "exception: ", e.what());
  } catch (...) {
    // A thrown text is the compile's to report; the old object goes first.
    std::remove(path.c_str());
    throw;
  }
  std::string key;
  std::string error;
  if (serialized && !container::ReadObjectKey(&key, &error)) {
    report_error("", error.c_str());
    serialized = false;
  }
  if (!serialized) {
    // An object of an earlier compile would pass for this one.
    std::remove(path.c_str());
    if (settings().developer) report_error("", "failed to output into file '", path.c_str(), "'");
    return false;
  }
  if (!container::WriteObjectFile(path, image.bytes(), key, &error)) {
    if (settings().developer) report_error("", "failed to create output file '", path.c_str(), "'");
    return false;
  }
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
