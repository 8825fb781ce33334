// The image of a unit: header, pragma records, files, rom strings, the
// global scope block and one record per function.
#include "driver/print_manager.h"
#include "grammar/pragma_controls.h"
#include "ir/operand_checks.h"
#include "driver/settings.h"
#include "object/object_writer.h"
#include "symbols/function.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The linker takes the types of these names for one, as it takes its
// type names of one size and sign.
std::string LinkerTypeName(const std::string& name) {
  static const std::map<std::string, std::string> kAlike = {
      {"unsigned short", "unsigned int"},         {"signed short", "signed int"},
      {"rom unsigned short", "rom unsigned int"}, {"rom signed short", "rom signed int"},
      {"bit", "bool"}};
  auto found = kAlike.find(name);
  return found == kAlike.end() ? name : found->second;
}

// What the linker tells a parameter by: the name of its record's base type
// (a function pointer's and an unnamed aggregate's stand for themselves),
// its pointer levels and its dimensions.
std::string LinkerParameterKey(const CVar& variable) {
  DatatypePtr storage = variable.get_storage_type();
  DatatypePtr base = record_base_type(storage);
  if (!storage || !base) return "?";
  std::string key;
  if (base->is_fptr()) {
    key = "(*)";
  } else if (std::shared_ptr<CScope> aggregate = base->as_scope()) {
    // The linker takes unnamed aggregates of one kind whose members have
    // the same names and sizes for one (a const one's record too).
    if (base->get_name().empty()) {
      key = "#" + std::to_string(aggregate->get_container_kind());
      for (const VarPtr& member : aggregate->get_members()) {
        DatatypePtr type = member ? member->get_type() : nullptr;
        key += ":" + (member ? member->get_name() : std::string()) + "=" +
               std::to_string(type ? type->get_size() : 0) + "x" +
               std::to_string(member ? member->GetDimensions().size() : 0);
      }
    } else {
      key = base->get_name() + aggregate->get_decorated_name();
    }
  } else {
    key = LinkerTypeName(base->get_name());
  }
  key += "/" + std::to_string(storage->get_pointer_levels(false).size()) + "/" +
         std::to_string(variable.GetDimensions().size());
  return key;
}

std::string LinkerSignatureKey(const CFunction& function) {
  std::string key;
  for (const auto& param : function.get_params()) {
    VarPtr variable = param ? param->get_var() : nullptr;
    key += (variable ? LinkerParameterKey(*variable) : std::string("?")) + ",";
  }
  return key;
}

// A type's text with the typedef names it was written with resolved.
std::string ResolvedTypeText(const IDatatype& type, int depth = 0) {
  auto* alias = dynamic_cast<const CAliasType*>(&type);
  DatatypePtr target = alias ? alias->get_target() : nullptr;
  std::string name;
  if (target && depth < 256) {
    name = ResolvedTypeText(*target, depth + 1);
  } else {
    name = type.get_type_name();
    if (std::shared_ptr<CScope> aggregate = const_cast<IDatatype&>(type).as_scope())
      name += aggregate->get_decorated_name();
  }
  return volatile_prefix_text(type.is_volatile()) + const_prefix_text(type.is_const()) + name +
         type.get_pointer_suffix();
}

std::string OverloadDecoration(const CFunction& function) {
  std::string text = "^(";
  bool first = true;
  for (const auto& param : function.get_params()) {
    VarPtr variable = param ? param->get_var() : nullptr;
    DatatypePtr type = variable ? variable->get_storage_type() : nullptr;
    if (!first) text += ",";
    first = false;
    // The plain pointer type of "volatile u8 *p" (or "vu8 *p") points at
    // volatile all the same.
    if (type && !carries_volatile(*type) && param->points_at_volatile())
      text += volatile_prefix_text(true);
    if (type) text += ResolvedTypeText(*type);
    for (uint16_t dimension : variable ? variable->GetDimensions() : std::vector<uint16_t>())
      text += "[" + std::to_string(dimension) + "]";
  }
  return text + ")";
}

uint8_t CoreFamily() {
  if (!variant().pic16) return container::kCorePic18;
  return settings().enhanced_core ? container::kCorePic16Enhanced : container::kCorePic16;
}

}  // namespace

SUnitTables GatherUnitTables(const std::shared_ptr<CGlobal_Scope>& global) {
  // Read from the unit's #pragma records in their order: the last clock
  // counts, data records go out in order, configuration bits accumulate.
  SUnitTables tables;
  if (!global) return tables;
  for (const SUnit& unit : global->get_units()) {
    if (unit.kind != kPragmaUnit || !unit.control) continue;
    if (auto clock = std::dynamic_pointer_cast<SClockControl>(unit.control)) {
      tables.clock_frequency = static_cast<uint32_t>(clock->frequency);
    } else if (auto data = std::dynamic_pointer_cast<SDataControl>(unit.control)) {
      container::UserDataRecord record;
      record.address = static_cast<uint32_t>(data->address);
      for (uint8_t byte : data_bytes(*data)) record.values.push_back(byte);
      tables.data.push_back(record);
    } else if (auto config = std::dynamic_pointer_cast<SConfigControl>(unit.control)) {
      std::lock_guard<std::mutex> hold(config->lock);
      for (const auto& word : config->registers)
        tables.config_words[static_cast<uint32_t>(word.first)] |= word.second;
    }
  }
  // Once the unit walk has merged the settings field by field, the merged
  // words hold: a later setting of a field replaces an earlier one.
  const std::map<uint32_t, uint32_t> merged = global->get_config_words();
  if (!merged.empty()) tables.config_words = merged;
  return tables;
}

std::map<uint32_t, std::string> overload_object_names(const std::shared_ptr<CScope>& global) {
  // Instances are static, and an inline function has no record.
  std::map<std::string, std::vector<FunctionPtr>> by_name;
  for (const auto& entry : global->get_functions()) {
    const FunctionPtr& function = entry.second;
    if (!function || function->is_inline() || function->is_static() ||
        function->get_specialisation())
      continue;
    by_name[entry.first].push_back(function);
  }
  std::map<uint32_t, std::string> names;
  for (const auto& named : by_name) {
    if (named.second.size() < 2) continue;
    std::map<std::string, std::vector<FunctionPtr>> alike;
    for (const FunctionPtr& function : named.second)
      alike[LinkerSignatureKey(*function)].push_back(function);
    for (const auto& group : alike) {
      if (group.second.size() < 2) continue;
      for (const FunctionPtr& function : group.second)
        names[function->get_id()] = function->get_name() + OverloadDecoration(*function);
    }
  }
  return names;
}

bool write_function_record(const std::shared_ptr<CFunction>& function,
                           container::ImageWriter& out, const std::string& object_name) {
  container::FunctionHead head;
  head.id = function->get_id();
  // An instance carries its template and arguments in the name, so that
  // the instances of one template differ and the linker can tell one
  // unit's copy of an instance from another's.
  head.name = object_name.empty() ? function->get_name() + function->get_decorated_name()
                                  : object_name;
  if (function->is_extern()) head.flags |= container::kFunExtern;
  if (function->is_static()) head.flags |= container::kFunStatic;
  if (function->get_specialisation()) head.flags |= container::kFunTemplateInstance;
  head.file_id = object_file_id(function, function->get_source_range().begin, &head.line);
  head.return_type = base_type_id(function->get_return_type());
  // Called other than directly: its address was taken.
  head.root_flag = function->get_use_count() != 0 ? container::kCallTreeRoot : container::kNotRoot;
  // A name still standing for the address means preparation never ran: no address.
  const AddressValue fixed = function->get_fixed_address();
  const uint32_t* number = boost::get<uint32_t>(&fixed);
  head.fixed_address = number && *number != kNoAddress ? *number : container::kNoneId;
  container::WriteFunctionHead(out, head);

  auto params = function->get_params();
  out.Tag(container::kTagVarSection);
  out.U16(static_cast<uint16_t>(params.size()));
  std::shared_ptr<CScope> global = function->get_global_scope();
  for (const auto& param : params) {
    auto variable = param ? param->get_var() : nullptr;
    if (!variable || !serialize_param(*variable, global, out, ReceivesAddresses(*function))) return false;
  }
  out.Tag(container::kTagEnd);
  if (!write_scope_block(function, out)) return false;
  out.Tag(container::kTagEnd);
  return true;
}

bool serialize_unit(const std::shared_ptr<CGlobal_Scope>& global, const SUnitTables& tables,
                    container::ImageWriter& out) {
  const bool listing = settings().listing;
  if (listing) print_info("\nListing start --------------------");
  container::ImagePrologue prologue;
  prologue.reserved.compiler_id = container::kCompilerNone;
  prologue.reserved.text1 = "Tarvix";
  prologue.reserved.text2 = "Halcyra";
  prologue.reserved.word1 = container::kFormatVersion;
  prologue.core_family = CoreFamily();
  prologue.has_clock = tables.clock_frequency.has_value();
  prologue.clock_frequency = tables.clock_frequency.value_or(0);
  container::WriteImagePrologue(out, prologue);
  for (const container::UserDataRecord& record : tables.data) container::WriteUserData(out, record);
  for (const auto& word : tables.config_words)
    container::WriteUserData(out, container::UserDataRecord{word.first, {word.second}});
  // The list directive's texts stay in the listing: the container has no
  // section for them.

  auto files = global->get_file_names();
  out.Tag(container::kTagFileSection);
  out.U16(static_cast<uint16_t>(files.size()));
  for (const auto& file : files) {
    out.U32(file.first);
    out.Text(file.second);
  }
  out.Tag(container::kTagEnd);

  out.U8(2);
  out.U8(static_cast<uint8_t>(settings().index_size == 2 ? 2 : 1));

  auto rom_strings = global->get_rom_strings();
  out.Tag(container::kTagRomSection);
  out.U16(static_cast<uint16_t>(rom_strings.size()));
  for (const auto& rom : rom_strings) {
    out.U32(rom.first);
    out.U16(static_cast<uint16_t>(rom.second.size() + 1));
    out.Bytes(rom.second.data(), rom.second.size());
    out.U8(0);
  }
  out.Tag(container::kTagEnd);

  if (!write_scope_block(global, out)) return false;
  const std::map<uint32_t, std::string> overloads = overload_object_names(global);
  for (const auto& entry : global->get_functions()) {
    if (!entry.second || entry.second->is_inline()) continue;
    auto renamed = overloads.find(entry.second->get_id());
    if (!write_function_record(entry.second, out,
                               renamed == overloads.end() ? std::string() : renamed->second))
      return false;
  }
  out.Tag(container::kTagEnd);
  if (listing) print_info("\nListing end ----------------------");
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
