// The least of a variable that the data types need until the variable
// model lands: an unnamed or named object with a data type.
#pragma once

#include <memory>
#include <string>

#include "symbols/datatype.h"
#include "symbols/object_root.h"

namespace tarvix {
namespace halcyra {

class CVar : public CNamedObject {
 public:
  CVar(const std::string& name, DatatypePtr type) : CNamedObject(name), type_(std::move(type)) {}
  DatatypePtr get_type() const { return type_; }

 private:
  const DatatypePtr type_;
};

}  // namespace halcyra
}  // namespace tarvix
