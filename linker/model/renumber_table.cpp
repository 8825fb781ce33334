#include "linker/model/renumber_table.h"

#include "linker/model/function_table.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

uint32_t CRenumberTable::Renumber(uint32_t id) {
  CObjVar* var = FindVar(id);
  if (var && (var->fixed_address || var->global)) return id;
  if (!var && FindFunctionById(id)) return id;
  auto it = numbers_.find(id);
  if (it != numbers_.end()) return it->second;
  uint32_t number = ++counter_;
  numbers_[id] = number;
  return number;
}

}  // namespace linker
}  // namespace tarvix
