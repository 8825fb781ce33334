// String literals that live in RAM. The unit's global section fills an
// array with the characters and a pointer with its address once, ahead of
// main; each use of the text reads that pointer.
#include <mutex>
#include <string>
#include <vector>

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"
#include "symbols/symbol_locks.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<IOperation> CGlobal_Scope::add_global_string(
    const std::shared_ptr<IContext>& context, const my_position_iterator& position,
    const std::string& text) {
  const SSourceLocation location = get_source_location(position, *this);
  const uint32_t file = location.file;
  const uint16_t line = static_cast<uint16_t>(location.line);
  auto self = as_global_scope();
  std::shared_ptr<CVar> array;
  std::shared_ptr<IOperation> pointer_assignment;
  {
    std::unique_lock<SymbolLock> change(GlobalTableLock());
    auto found = global_strings_.find(text);
    if (found != global_strings_.end()) {
      ++found->second.use_count;
      return found->second.pointer_assignment;
    }
    DatatypePtr byte = find_type("unsigned char", true);
    DatatypePtr pointer_type = byte ? create_pointer_type(byte, false, true) : nullptr;
    if (!pointer_type) {
      report_internal_error_at(position, "missing type 'unsigned char'");
      return nullptr;
    }
    const SourceRange at{position, position};
    array = add_temp_var(at, byte);
    std::shared_ptr<CVar> pointer = add_temp_var(at, pointer_type);
    if (!array || !pointer) return nullptr;
    array->add_dimension(static_cast<uint16_t>(text.size() + 1));
    array->set_initialised(true);
    pointer->set_initialised(true);
    check_array_index_limit(*array, position);
    pointer_assignment = std::make_shared<CAssignOperation>(
        MakeVarOperand(pointer, true, file, line), MakeVarOperand(array, false, file, line));
    SGlobalString record;
    record.use_count = 1;
    record.pointer_assignment = pointer_assignment;
    global_strings_.emplace(text, record);
  }
  // Generated with the table free: generation takes other locks and may
  // wait for other threads, which may meet the same text meanwhile.
  std::vector<std::shared_ptr<IOperation>> fill;
  auto generate = [&](const std::shared_ptr<IOperation>& operation) {
    const uint32_t errors_before = errors_on_this_thread();
    if (operation->generate(context, self, false, nullptr))
      fill.push_back(operation);
    else if (errors_on_this_thread() == errors_before)
      // A store that failed with the user's own error (a unit without the
      // system header has no operator=) has said so.
      report_internal_error_at(position, "failed to write into global section");
  };
  for (size_t i = 0; i <= text.size(); ++i) {
    // The zero after the last character ends the string.
    const int64_t value = i < text.size() ? static_cast<signed char>(text[i]) : 0;
    generate(std::make_shared<CAssignOperation>(
        MakeVarOperand(array, true, file, line, static_cast<uint16_t>(i)),
        MakeIntOperand(value, self, file, line)));
  }
  generate(pointer_assignment);
  std::unique_lock<SymbolLock> change(GlobalTableLock());
  global_strings_[text].fill_code = fill;
  return pointer_assignment;
}

bool CGlobal_Scope::get_global_string(const std::string& text, SGlobalString* record) const {
  std::shared_lock<SymbolLock> read(GlobalTableLock());
  auto found = global_strings_.find(text);
  if (found == global_strings_.end()) return false;
  *record = found->second;
  return true;
}

void CGlobal_Scope::collect_global_string_code() {
  std::shared_lock<SymbolLock> read(GlobalTableLock());
  for (const auto& entry : global_strings_) {
    for (const auto& operation : entry.second.fill_code) {
      SUnit unit;
      unit.kind = kOperationUnit;
      unit.operation = operation;
      global_units_.add_unit(unit);
    }
  }
}

}  // namespace halcyra
}  // namespace tarvix
