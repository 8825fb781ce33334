/*
 * Takes a holder out of its shared cell, copying the cell's state first because dropping the last
 * reference deletes it.
 */
#include "linker/opcodes/deferred_value.h"

namespace tarvix {
namespace linker {

template <typename T>
void CDeferredValue<T>::DetachFromCell() {
  value_ = cell_->value;
  bound_ = cell_->bound;
  // The cell left to the other holders and this holder both become resettable, whatever they were
  // before.
  cell_->resettable = 1;
  resettable_ = 1;
  CValueCell<T>* cell = cell_;
  cell_ = nullptr;
  if (--cell->reference_count == 0) delete cell;
}

template class CDeferredValue<uint32_t>;
template class CDeferredValue<int32_t>;
template class CDeferredValue<uint8_t>;
template class CDeferredValue<SourcePos>;

}  // namespace linker
}  // namespace tarvix
