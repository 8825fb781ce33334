// How many symbols of each kind a scope holds: what a read of text may
// leave in a scope besides what it was read for.
#pragma once

#include <cstddef>

#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

struct SScopeShape {
  explicit SScopeShape(const CScope& scope)
      : vars(scope.var_count()),
        labels(scope.label_count()),
        types(scope.type_count()),
        functions(scope.function_count()),
        templates(scope.template_count()),
        files(scope.file_name_count()),
        units(scope.unit_count()) {}
  bool operator==(const SScopeShape& other) const {
    return vars == other.vars && labels == other.labels && types == other.types &&
           functions == other.functions && templates == other.templates &&
           files == other.files && units == other.units;
  }
  size_t vars, labels, types, functions, templates, files, units;
};

}  // namespace halcyra
}  // namespace tarvix
