// A value known at compile time with its data type: a named constant of the
// source, an enum element's value, a template value argument or a literal.
// Immutable once built.
#pragma once

#include <cstdint>
#include <string>

#include <boost/optional.hpp>

#include "symbols/const_value.h"
#include "symbols/datatype.h"
#include "symbols/object_root.h"
#include "symbols/source_range.h"

namespace tarvix {
namespace halcyra {

// An integer never equals a double; doubles compare numerically.
bool const_values_equal(const const_value& a, const const_value& b);
// Signed decimal, or a double in general notation with six digits.
std::string const_value_text(const const_value& value);
// False (and the out value untouched) for null or the other alternative.
bool const_value_as_integer(const const_value* value, int64_t& out);
bool const_value_as_double(const const_value* value, double& out);
// The constant value as the type holds it: cut to its width and extended
// by its signedness, or converted to or from a floating value.
const_value convert_constant(const const_value& value, const DatatypePtr& type);

class CConstant : public CNamedObject {
 public:
  // Each throws when the data type is null.
  CConstant(const SourceRange& range, const std::string& name, DatatypePtr type);
  CConstant(const SourceRange& range, const std::string& name, DatatypePtr type,
            const boost::optional<const_value>& value);
  CConstant(const SourceRange& range, const const_value& value, DatatypePtr type);

  boost::optional<const_value> get_value() const { return value_; }
  DatatypePtr get_type() const { return type_; }
  const SourceRange& get_source_range() const { return range_; }
  std::string text() const;
  bool is_equal(const CConstant& other) const;

 private:
  void check_type() const;

  const SourceRange range_;
  const DatatypePtr type_;
  const boost::optional<const_value> value_;
};

}  // namespace halcyra
}  // namespace tarvix
