// The object file of one compiled Halcyra unit: the image of its sections
// in the container layout every compiler of the suite writes and the linker
// reads, enciphered into its envelope.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "container/image_writer.h"
#include "container/object_records.h"
#include "ir/instr_list.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class CVar;

// The pragma records of a unit that go into the image's header.
struct SUnitTables {
  boost::optional<uint32_t> clock_frequency;
  // Values of one data record in order: a byte, or each character of a text.
  std::vector<container::UserDataRecord> data;
  std::map<uint32_t, uint32_t> config_words;  // address -> value
};

// The pragma records of the unit's global units.
SUnitTables GatherUnitTables(const std::shared_ptr<CGlobal_Scope>& global);

// Writes the unit's object file; false, with no file left behind (not even
// one of an earlier compile), when the unit cannot be written.
bool write_object_file(const std::shared_ptr<CGlobal_Scope>& global, const std::string& path);

// The plain image of the unit; false after a reported failure.
bool serialize_unit(const std::shared_ptr<CGlobal_Scope>& global, const SUnitTables& tables,
                    container::ImageWriter& out);

// The pieces of the image, each false after a reported failure. A
// function's record names it `object_name` when that is given.
bool write_function_record(const std::shared_ptr<CFunction>& function,
                           container::ImageWriter& out,
                           const std::string& object_name = std::string());
bool write_scope_block(const std::shared_ptr<CScope>& scope, container::ImageWriter& out);
bool write_type_section(const std::shared_ptr<CScope>& scope, container::ImageWriter& out);
bool write_member_section(const std::shared_ptr<CScope>& aggregate, container::ImageWriter& out);
bool write_var_section(const std::shared_ptr<CScope>& scope, container::ImageWriter& out);

// The record of one variable, its file number looked up in the scope's file
// names. The type written is `type` when given, else the variable's storage
// type. False (reported) for a variable without type or with an address
// that is still a name.
bool serialize_var(const CVar& variable, const std::shared_ptr<CScope>& scope,
                   container::ImageWriter& out, const DatatypePtr& type = nullptr);
// The same for a parameter of a function or of a function-pointer type:
// one that receives its object's address holds a pointer (`receives`: the
// function's body reads such parameters so).
bool serialize_param(const CVar& variable, const std::shared_ptr<CScope>& scope,
                     container::ImageWriter& out, bool receives);

// The type a record names for a type, past references, pointers, enums
// and aliases, and its object id.
DatatypePtr record_base_type(DatatypePtr type);
uint32_t base_type_id(DatatypePtr type);

// The object names of the unit's functions that the linker would otherwise
// take for one: non-static overloads whose parameters it cannot tell apart
// (it knows a parameter by its base type's name, its pointer levels and
// its dimensions; u8 * and const u8 *, short and int are alike to it).
// Each such overload goes by its name and its parameters' types with the
// typedef names resolved, "f^(const unsigned char *)", the same in every
// unit that declares the same overloads. Keyed by function id.
std::map<uint32_t, std::string> overload_object_names(const std::shared_ptr<CScope>& global);

// The file number the unit gives the file of a source position; the
// container's "none" for a file the unit does not know.
uint32_t object_file_id(const std::shared_ptr<CScope>& scope, const my_position_iterator& at,
                        uint16_t* line);

}  // namespace halcyra
}  // namespace tarvix
