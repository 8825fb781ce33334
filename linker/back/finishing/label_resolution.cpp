/*
 * Gives label users that have only a name their destination id, asking the function table before
 * the label registry, so a function wins over a label of the same name.
 */
#include "linker/back/finishing/label_passes.h"

#include <string>

#include "linker/model/function_table.h"
#include "linker/model/label_registry.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/label_user_opcodes.h"

namespace tarvix {
namespace linker {

void ResolveTargetByName(LABEL_USER& user) {
  // An id already set is kept, even if the name says otherwise.
  if (user.GetLabelId() != 0) return;
  const std::string name = user.GetLabelName();
  if (name.empty()) throw CGeneralException("Internal Error: Bad destination label ID:0 and no name");
  if (CObjFunction* function = FunctionTable().FindFunctionByName(name)) {
    user.SetLabelId(function->id);
    return;
  }
  uint32_t id = 0;
  if (!LabelRegistry().FindName(name, &id))
    throw CGeneralException("Couldn't find function/label by name:" + name + "\n");
  user.SetLabelId(id);
}

void CheckLabelsResolved(COpcodeList& list) {
  std::string errors;
  for (COPCODE* op : list) {
    LABEL_USER* user = AsLabelUser(op);
    if (!user || IsSkipInstruction(op)) continue;
    if (user->GetLabelId() == 0) ResolveTargetByName(*user);
    // Still 0 only when the name led to an entry with id 0; an unknown name has already thrown
    // above and ended the walk.
    if (user->GetLabelId() == 0) errors += "Error: Unable to resolve label:" + user->GetLabelName() + "\n";
  }
  if (!errors.empty()) throw CGeneralException(errors);
}

}  // namespace linker
}  // namespace tarvix
