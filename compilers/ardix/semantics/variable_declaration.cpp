/*
 * Declares variables: their storage, dimensions, fixed address, initial value and construction. A
 * declaration's type is resolved once, then each declarator goes through DeclareVariable, which
 * moves a shared iterator past the parts it reads. TranslateDeclarator enters at the same step for
 * a declarator whose type is already known. One code operand is passed along and may be replaced
 * on the way; a null result means an error, with the operand no longer the caller's. One static
 * guard serves all declarators of a declaration and is closed after the last.
 */
#include "semantics/variable_declaration.h"

#include "codegen/links/operator_links.h"
#include "driver/compiler_settings.h"
#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/operand.h"
#include "semantics/code_helpers.h"
#include "semantics/data_type_resolution.h"
#include "semantics/fixed_address.h"
#include "semantics/walk_translators.h"
#include "semantics/statements/statement_support.h"
#include "semantics/statements/static_guard.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kBankGeneralBytes = 80;

// Both settings must hold. This decides whether 'far' has an effect, whether large arrays are
// moved to linear memory and whether the one-byte index limit is checked.
bool LinearAddressing() {
  const ModelSettings& model = GetModelSettings();
  return model.Pic16Build && model.EnhancedCore;
}

// The product of the dimensions: {3, 4} gives 12, no dimensions give 1, and a 0 among them gives
// 0.
uint32_t ElementCount(const DimensionList& dims) {
  uint32_t count = 1;
  for (uint16_t d : dims) count *= d;
  return count;
}

// Looks at the type alone, so a pointer to a class passes too; callers test the pointer level
// themselves. A null type gives false.
bool IsAggregate(const CDataType* type) { return type && type->IsStructType(); }

// The members of `type` and of its bases at any depth, each once: a base's
// member that an own member's name hides is not one the object's offsets
// reach by name, so it is left out.
void CollectObjectMembers(const CDataType* type, const CDataType* outer,
                          std::vector<CVar*>* out) {
  // `outer` stays the complete object's type through the recursion, so a name is looked up as the
  // whole object sees it. If a class and its base both have a member x, the base's x is not what
  // the lookup finds and is dropped.
  if (const CVarContainer* members = type->GetMemberContainer())
    for (CVar* member : members->variables)
      if (outer->FindMember(member->name) == member) out->push_back(member);
  if (std::vector<CDataType*>* bases = type->GetBases())
    for (const CDataType* base : *bases) CollectObjectMembers(base, outer, out);
}

}  // namespace

// Initialises the class objects held by value inside `var`, at any depth: first the member itself,
// then the members within it. Offsets are in bits from the start of the variable. Static members
// and pointers are passed over. After a null result callers leave `code` alone.
COperand* InitMemberObjects(CVar* var, CDataType* type, uint32_t bit_offset, COperand* code,
                            const char* file, int line) {
  std::vector<CVar*> members;
  CollectObjectMembers(type, type, &members);
  for (CVar* member : members) {
    CDataType* member_type = member->GetDataType();
    if (member->IsStatic() || !IsAggregate(member_type) || member->GetPointerLevel() != 0)
      continue;
    const uint16_t at = type->GetMemberOffsetByName(member->name);
    if (at == kNoOffset) continue;
    const uint32_t elements =
        member->GetDimensions().empty() ? 1 : ElementCount(member->GetDimensions());
    for (uint32_t i = 0; i < elements; ++i) {
      // For an array of two 24-bit objects at bit 16 of an object that starts at 0, the places are
      // 16 and 40. The place becomes the starting offset for the member's own members.
      const uint32_t place = bit_offset + at + i * member_type->GetBitSize();
      code = GenerateObjectInit(var, member_type, uint16_t(place), code, false, file, line);
      if (!code) return nullptr;
      code = InitMemberObjects(var, member_type, place, code, file, line);
      if (!code) return nullptr;
    }
  }
  return code;
}

// Assigns 0 to each element in turn: a u16 t[3] has 48 bits in elements of 16, so the offsets are
// 0, 16 and 32. An element size of 0 counts as one element, which also avoids the division. On
// false, *code still belongs to the caller.
bool ZeroStatic(CVar* var, COperand** code, const ParseNode& where) {
  CDataType* byte = GetUnsignedCharType();
  const bool array = !var->GetDimensions().empty();
  const uint16_t element_bits = var->GetElementBitSize();
  const uint32_t elements = array && element_bits ? var->GetBitSize() / element_bits : 1;
  for (uint32_t i = 0; i < elements; ++i) {
    COperand* target = NewVarOperand(var, nullptr, uint16_t(i * element_bits));
    if (!target) return false;
    // An array's operand is one pointer level up: the element is its type.
    if (array) target->SetPointerLevel(int(target->pointer_level) - 1);
    COperand* generated = GenerateAssignment(NewConstOperand(0, byte, 0), target, where);
    if (!generated) return false;
    if (!*code) *code = NewCodeOperand();
    MoveAllToList1(*code, generated);
    delete generated;
  }
  return true;
}

// Decides whether a repeated declaration may reuse `old_var`. The type is compared first, so
// conflicts of storage or 'const' are reported just for equal types; a null type counts as
// different. After extern u8 x; a plain u8 x; passes and marks the variable allocated, so another
// u8 x; is refused as already existing.
bool CheckRedeclaration(const ParseNode& name_node, CDataType* type, uint16_t pointer_level,
                        bool is_static, bool is_const, bool is_extern, CVar* old_var) {
  std::string name = old_var->GetOriginalName();
  if (type && IsSameDataType(type, pointer_level, old_var->GetDataType(),
                             old_var->GetOwnPointerLevel())) {
    if ((old_var->attributes & kVarStatic) && is_extern) {
      ReportError(name_node, "'extern' variable '" + name + "' was earlier declared as 'static'");
      return false;
    }
    if ((old_var->attributes & kVarExtern) && is_static) {
      ReportError(name_node, "'static' variable '" + name + "' was earlier declared as 'extern'");
      return false;
    }
    if ((old_var->attributes & kVarAllocated) && !is_extern && !is_static) {
      ReportError(name_node, "variable '" + BoundedText(TrimmedText(name_node)) + "' already exists");
      return false;
    }
    // A further extern declaration agrees with the old variable but allocates nothing, so the mark
    // is left as it was.
    if (old_var->is_const == is_const) {
      if (!is_extern) old_var->SetAllocated(true);
      return true;
    }
    ReportError(name_node, is_const ? "variable '" + name + "' already exists and declared as not 'const'"
                                    : "variable '" + name + "' already exists and declared as 'const'");
    return false;
  }
  ReportError(name_node, "variable '" + name + "' already exists and has different data type");
  return false;
}

// Counts from the nodes alone, without translating them, the elements that give an empty [] its
// size. The result is -1 when the parts hold no initialiser or an element is of a kind not
// recognised here; callers then leave the dimension at 0.
int CountInitializerElements(NodeRange rest) {
  ParseNodeIterator it = rest.first;
  if (it == rest.last) return -1;
  // An address may stand between the name and the initialiser. It is stepped over when it is a
  // single node, 'far' or an integer constant.
  if (TextStartsWith(*it, '@')) {
    ++it;
    if (it == rest.last) return -1;
    if (it->id != FAR_ID && it->id != int_constant_ID && it->id != int_constant_grammar_ID)
      return -1;
    ++it;
  }
  if (it == rest.last || it->id != initializer_ID) return -1;
  ParseNodeIterator first = it->children.begin();
  ParseNodeIterator last = it->children.end();
  // The elements may be wrapped in one helper node; its children are then the list to count.
  if (first != last && first->id == initializer_helper_ID) {
    last = first->children.end();
    first = first->children.begin();
  }
  // A string alone sizes the array by its bytes, the closing zero included.
  std::vector<uint8_t> bytes;
  if (first != last && first + 1 == last && GetStringLiteralBytes(*first, &bytes))
    return int(bytes.size());
  if (first != last && TextStartsWith(*first, '{')) ++first;
  int count = 0;
  while (first != last) {
    // For {1, 2, 3} the opening brace is already passed, each constant adds one, and the missing
    // comma after the 3 ends the count at 3. A nested helper node counts as one element, whatever
    // it holds.
    if (first->id != string_literal_ID && first->id != int_constant_ID &&
        first->id != initializer_helper_ID)
      return -1;
    ++count;
    ++first;
    if (first == last || !TextStartsWith(*first, ',')) return count;
    ++first;
  }
  return -1;
}

namespace {

// One declarator's variable, named by `name_node`, of `type` at pointer
// `level`: its storage, dimensions (those after the name, then the
// type's), fixed address, initial value and construction, from the parts at
// *it on, which it ends past. Returns the code (made when null) or null
// after an error, `code` then destroyed.
COperand* DeclareVariable(const ParseNode& declaration, ParseNodeIterator name_node,
                          ParseNodeIterator* at, ParseNodeIterator last, CDataType* type,
                          uint16_t level, CDataType* owner_class, const StorageWords& words,
                          const DimensionList& type_dims, CVarContainer* container,
                          StaticGuard& guard, COperand* code) {
  if (!code) code = NewCodeOperand();
  // A static in a function has its initialising code put behind a guard; one at global scope does
  // not.
  bool in_function = CurrentScope() != GlobalScope();
  ParseNodeIterator& it = *at;
  std::string name = TrimmedText(*name_node);
  CVar* var = container->AddVar(name, type, level, nullptr, owner_class);
  if (var) {
    var->SetAllocated(!words.is_extern);
  } else {
    // The name may be a redeclaration, but just of a variable in this same container: one found
    // further out has another owner and is no match.
    CVar* old = container->FindVar(name, nullptr, false, owner_class);
    if (!old || old->owner_scope != container->id) {
      ReportError(*name_node, "can't add variable '" + BoundedText(name) + "'");
      return Fail(code);
    }
    if (!CheckRedeclaration(*name_node, type, level, words.is_static, words.is_const,
                            words.is_extern, old))
      return Fail(code);
    var = old;
  }
  // For a qualified name such as A::count the class must know the member.
  if (owner_class && !owner_class->FindMember(name)) {
    ReportError(*name_node, "unexpected name '" + BoundedText(name) + "'");
    return Fail(code);
  }
  if (words.is_static) {
    CFunction* function = CurrentScope()->GetFunction();
    if (function && function->inline_body_id != 0) {
      ReportError(*name_node, "error in '" + BoundedText(name) +
                                  "', static variables inside inline functions not allowed");
      return Fail(code);
    }
  }
  var->SetStatic(words.is_static);
  // The extern mark is set here but not taken away, so a definition that follows an extern
  // declaration still carries it.
  if (!(var->attributes & kVarExtern)) var->SetExtern(words.is_extern);
  var->SetAttrBit3(words.is_volatile);
  // A volatile variable can change without an assignment in the program, so it counts as assigned
  // from the start.
  if (words.is_volatile) var->assigned = true;
  var->is_const = words.is_const;
  var->source_file = NodeFileId(*name_node);
  var->source_line = NodeLine(*name_node);
  const char* file = name_node->start.file.c_str();
  int line = name_node->start.line;

  DimensionList dims;
  bool has_array = it != last && it->id == array_def_ID;
  if (has_array) {
    DimensionsRead read = ReadArrayDimensions(*it, type->GetBitSize() == 1, true, true,
                                              declaration, &dims);
    if (read != DimensionsRead::kRead) return Fail(code);
    ++it;
  }
  // The dimensions after the name are the outer ones: [2] on a type that brings [3] gives {2, 3}.
  // A caller that has already read the dimensions passes them as the type's.
  dims.insert(dims.end(), type_dims.begin(), type_dims.end());
  // Just a lone [] written here is sized from its initialiser: u8 t[] = {1, 2, 3} gets 3. When the
  // elements can't be counted the 0 stays, for the dimension check after the initialisation to
  // find.
  if (has_array && dims.size() == 1 && dims[0] == 0) {
    int counted = CountInitializerElements(NodeRange{it, last});
    if (counted >= 0) dims[0] = uint16_t(counted);
  }

  if (it != last && TextStartsWith(*it, '@')) {
    ParseNodeIterator at = it;
    ++it;
    if (it == last) {
      ReportError(*at, "failed to set fixed address for variable '" + BoundedText(name) + "'");
      return Fail(code);
    }
    // 'far' names a memory range and no exact place, so the variable gets the range's marker as
    // its address. Where it can't apply it is a warning, and the declaration goes on without it.
    if (it->id == FAR_ID) {
      if (!LinearAddressing())
        ReportWarning(*it, "'far' storage specifier ignored for this target", -1);
      else if (dims.empty())
        ReportWarning(*it, "'far' storage specifier used for non-arrays (ignored)", -1);
      else
        var->SetAddress(kLinearAddressRange, true);
      ++it;
    } else {
      FixedAddress address;
      if (!EvaluateFixedAddress(it, &address)) {
        ReportError(*it, "failed to set fixed address for variable '" + BoundedText(name) + "'");
        return Fail(code);
      }
      ++it;
      // The bit may come with the address or as separate nodes, a dot and a number. These are read
      // here so that the iterator ends past the whole address.
      if (!address.has_bit && it != last && it->id == DOT_ID) {
        ++it;
        if (it == last) {
          ReportInternalError(*(it - 1), "unexpected end of fixed address");
          return Fail(code);
        }
        if (!EvaluateAddressNode(it, &address.bit)) {
          ReportError(*it, "failed to set fixed address for variable '" + BoundedText(name) + "'");
          return Fail(code);
        }
        address.has_bit = true;
        ++it;
      }
      // The address is cut to 16 bits. For a bit variable the place is counted in bits: address 32
      // with bit 3 gives 32 * 8 + 3 = 259. Other types keep the byte address, and a bit given with
      // it is ignored with a warning.
      int32_t fixed = int32_t(uint16_t(address.address));
      if (address.has_bit) {
        if (type->GetBitSize() == 1) {
          // A bit past 7 would silently land in a later byte.
          if (address.bit < 0 || address.bit > 7) {
            ReportError(*name_node,
                        "failed to set fixed address for variable '" + BoundedText(name) + "'");
            return Fail(code);
          }
          fixed = int32_t(uint16_t(address.address) * 8 + address.bit);
        } else {
          ReportWarning(*name_node, "bit offset of fixed address used for non-bit variable (ignored)",
                        -1);
        }
      }
      // The dimensions are set below; the check must know of them now.
      var->SetAddress(fixed, !dims.empty());
    }
  } else if (it != last && it->id == fixed_data_address_ID) {
    // A static member's address as one node: '@' and the address inside.
    ParseNodeIterator inner = it->children.begin();
    if (inner != it->children.end() && TextStartsWith(*inner, '@')) ++inner;
    int64_t address = 0;
    if (inner == it->children.end() || !EvaluateAddressNode(inner, &address)) {
      ReportError(*it, "failed to set fixed address for variable '" + BoundedText(name) + "'");
      return Fail(code);
    }
    // An address of this form has no bit part and is taken in bytes.
    var->SetAddress(int32_t(uint16_t(address)));
    ++it;
  }
  // This has to come before the two linear memory checks: they measure the whole array through
  // GetBitSize, which needs the dimensions. With no dimensions here, those of an earlier
  // declaration are left in place.
  if (!dims.empty()) var->SetDimensions(&dims, file, line);
  // A bank of the enhanced core holds 80 general-purpose bytes: an array
  // larger than that can only lie in linear memory, where the linker
  // places it as a 'far' one, and its code carries across the 256-byte
  // pages there.
  if (LinearAddressing() && !dims.empty() && var->fixed_address == kNoFixedAddress &&
      !IsRomType(type) && var->GetBitSize() / 8u > kBankGeneralBytes)
    var->SetAddress(kLinearAddressRange, true);
  // A one-byte index moves 255 bytes into an array at most: in banked
  // memory no array reaches further, in linear memory one may.
  if (LinearAddressing() && !dims.empty() && var->IsInLinearAddressRange() && GetModelSettings().IndexSize == 1 &&
      var->GetBitSize() / 8u - var->GetElementBitSize() / 8u > 255) {
    // The size less one element is the offset of the last element. A u8 array of 256 reaches 255
    // and passes, one of 257 reaches 256 and is refused; a u16 array of 128 reaches 254.
    ReportError(*name_node, "array '" + BoundedText(name) +
                                "' in linear address range exceeds 0x100 bytes (use -idx 2 compiler command "
                                "line argument to remove this restriction)");
    return Fail(code);
  }

  if (it != last && it->id == initializer_ID) {
    // The guard's opening goes into the code ahead of the assignments it covers. Its end is
    // emitted once, by CloseStaticGuard, after the last declarator.
    if (words.is_static && in_function)
      EmitStaticGuardPrologue(&guard, var, &code, NodeFileId(*name_node), NodeLine(*name_node));
    // The initial value is written by ordinary assignments, so 'const' is lifted for them. It is
    // put back before the result is looked at, so that a failure restores it too.
    bool was_const = var->is_const;
    var->is_const = false;
    // An object of a class starts with its class's byte; a pointer to one
    // is a pointer like any other, and each element of an array steps over
    // its own.
    uint16_t offset = var->GetPointerLevel() == 0 && var->GetDimensions().empty() &&
                              type->GetKind() == kKindClass
                          ? 1
                          : 0;
    if (!code) code = NewCodeOperand();
    COperand* initialised = InitializeVariable(ChildrenOf(*it), var, code, offset);
    var->is_const = was_const;
    // `code` went into InitializeVariable, so a failure returns null without destroying it again.
    // ZeroStatic below leaves the operand here instead, and its failure goes through Fail.
    if (!initialised) {
      ReportError(*name_node, "failed to initialize variable '" + BoundedText(name) + "'");
      return nullptr;
    }
    code = initialised;
    var->assigned = true;
    ++it;
  } else if (words.is_static && Settings().InitUninitializedStatics) {
    // Zeroing stands in for an initial value and needs the guard just as much: a static local must
    // keep its value from one call to the next.
    if (in_function)
      EmitStaticGuardPrologue(&guard, var, &code, NodeFileId(*name_node), NodeLine(*name_node));
    bool was_const = var->is_const;
    var->is_const = false;
    bool zeroed = ZeroStatic(var, &code, declaration);
    var->is_const = was_const;
    if (!zeroed) {
      ReportError(*name_node, "failed to initialize variable '" + BoundedText(name) + "'");
      return Fail(code);
    }
    var->assigned = true;
  }

  // Reads the variable's own dimensions and not `dims`, so those from an earlier declaration are
  // checked as well.
  for (uint16_t d : var->GetDimensions()) {
    if (d == 0) {
      ReportError(declaration, "array with undefined or zero dimension");
      return Fail(code);
    }
  }
  // Members are constructed by their class's constructor, not here.
  if (IsAggregate(type) && container == CurrentScope()) {
    // Each element's initialisation, with its default constructor when
    // asked; null when one failed.
    const uint32_t elements = var->GetDimensions().empty() ? 1 : ElementCount(var->GetDimensions());
    // Works on the enclosing `code`, which is null after a failed step, so callers then just
    // return null. For each element the object comes first, then its member objects, then the
    // constructor if asked for. Elements of 24 bits start at 0, 24, 48 and so on.
    auto init_elements = [&](bool construct_default) -> COperand* {
      for (uint32_t i = 0; i < elements; ++i) {
        if (!code) code = NewCodeOperand();
        code = GenerateObjectInit(var, type, uint16_t(i * type->GetBitSize()), code, false,
                                  declaration.start.file.c_str(), int(NodeLine(declaration)));
        if (!code) return nullptr;
        code = InitMemberObjects(var, type, i * type->GetBitSize(), code,
                                 declaration.start.file.c_str(), int(NodeLine(declaration)));
        if (!code) return nullptr;
        if (construct_default) {
          code = ConstructDefault(var, uint16_t(i * type->GetBitSize()), code, declaration);
          if (!code) return nullptr;
        }
      }
      return code;
    };
    if (it != last && (TextStartsWith(*it, '(') || TextStartsWith(*it, '<'))) {
      // Constructor arguments make sense for an object; a declarator with a star is a pointer and
      // is refused.
      if (level != 0) {
        ReportError(declaration, "error in pointer declaration");
        return Fail(code);
      }
      // An array reaches here through an earlier declaration that gave
      // its dimensions (extern A t[2]; or a static member): every element
      // is built with the arguments.
      if (!init_elements(false)) return nullptr;
      code = ConstructWithArguments(var, it, last, code, declaration, elements);
      if (!code) return nullptr;
      // Past the argument list: its ')' is the first closing sibling.
      while (it != last && !(it->id == 0 && TextStartsWith(*it, ')'))) ++it;
      if (it != last) ++it;
    } else if (var->GetPointerLevel() == 0) {
      // Without arguments each element gets the default constructor. Pointers, and arrays of them,
      // construct nothing.
      if (!init_elements(true)) return nullptr;
    }
  }

  return code;
}

// The static guard's end after the last declarator.
COperand* CloseStaticGuard(const ParseNode& declaration, const StaticGuard& guard, COperand* code) {
  if (guard.guard && CurrentScope() != GlobalScope()) {
    if (!guard.first_static) {
      ReportInternalError(declaration, "staVar == NULL");
    } else {
      if (!code) code = NewCodeOperand();
      EmitStaticGuardEpilogue(guard, code, guard.first_static->source_file,
                              guard.first_static->source_line);
    }
  }
  return code ? code : NewCodeOperand();
}

}  // namespace

// Reads the type and storage words once, then loops over the declarators: stars, an optional class
// qualifier, the name, and the parts DeclareVariable takes. Between two of them there must be a
// comma. `instance` is the class meant by a qualifier that has template arguments.
COperand* TranslateVariableDeclaration(ParseNodeIterator node, ParseNodeIterator end,
                                       COperand* code, CVarContainer* container,
                                       const TemplArgList* template_args,
                                       CDataType* instance) {
  // The declarators are the declaration's own children; `end` bounds the
  // range the walker hands over and is not read past.
  (void)end;
  const ParseNode& declaration = *node;
  ParseNodeIterator last = declaration.children.end();
  ParseNodeIterator it;
  StorageWords words;
  DimensionList type_dims;
  CDataType* type = ResolveDataType(ChildrenOf(declaration), &it, &words, true, &type_dims,
                                    template_args);
  if (!type) return Fail(code);
  if (it == last) return Fail(code);
  StaticGuard guard;

  while (true) {
    // The stars belong to one declarator: in u8 *p, q; p has level 1 and q starts again at 0.
    uint16_t level = 0;
    while (it != last && TextStartsWith(*it, '*')) {
      ++level;
      ++it;
    }
    if (it == last) return Fail(code);
    if (type->GetBitSize() == 1 && level != 0) {
      ReportError(declaration, "pointers to 'bit' data types are not supported");
      return Fail(code);
    }
    CDataType* owner_class = nullptr;
    // Anything but an identifier here is taken as a class name, as in u8 A::count;. It must name a
    // class that has a static member of the following name, and the definition must stand at
    // global scope.
    if (it->id != identifier_ID) {
      std::string qualifier = TrimmedText(*it);
      const bool of_template = it->id == scope_qualifier_ID && !it->children.empty();
      CDataType* qualified =
          of_template ? instance : CurrentScope()->FindDataType(qualifier, nullptr);
      if (!qualified) {
        ReportError(*it, "unknown data type '" + BoundedText(qualifier) + "'");
        return Fail(code);
      }
      if (!IsAggregate(qualified)) {
        ReportError(*it, "unexpected data type '" + BoundedText(qualifier) + "'");
        return Fail(code);
      }
      ++it;
      if (it == last) {
        ReportError(*(it - 1), "unexpected end of expression");
        return Fail(code);
      }
      if (!qualified->GetStaticMemberVar(TrimmedText(*it))) {
        ReportError(*it, "unexpected identifier '" + BoundedText(TrimmedText(*it)) + "'");
        return Fail(code);
      }
      if (CurrentScope() != GlobalScope()) {
        ReportError(*it, "definition or redeclaration illegal in current scope");
        return Fail(code);
      }
      owner_class = qualified;
    }
    ParseNodeIterator name_node = it;
    ++it;
    // `it` comes back past this declarator's parts, so it is at the comma or at the end. On null
    // the operand is already gone, and Fail must not be called on it.
    code = DeclareVariable(declaration, name_node, &it, last, type, level, owner_class, words,
                           type_dims, container, guard, code);
    if (!code) return nullptr;
    if (it == last) break;
    if (!TextStartsWith(*it, ',')) {
      ReportError(*it, "',' expected");
      return Fail(code);
    }
    ++it;
  }
  return CloseStaticGuard(declaration, guard, code);
}

// Declares a single variable whose type, pointer level and dimensions the caller has worked out,
// as for function pointers. `parts` starts after what the caller read: an address, an initialiser
// or nothing. There is no list to continue, so a part left over is an error, and the guard is
// opened and closed within this one call.
COperand* TranslateDeclarator(const ParseNode& declaration, ParseNodeIterator name_node,
                              ParseNodeIterator parts, ParseNodeIterator last, CDataType* type,
                              uint16_t level, const StorageWords& words,
                              const DimensionList& dims, COperand* code,
                              CVarContainer* container) {
  StaticGuard guard;
  code = DeclareVariable(declaration, name_node, &parts, last, type, level, nullptr, words, dims,
                         container, guard, code);
  if (!code) return nullptr;
  if (parts != last) {
    ReportError(*parts, "unexpected token '" + BoundedText(TrimmedText(*parts)) + "'");
    return Fail(code);
  }
  return CloseStaticGuard(declaration, guard, code);
}

}  // namespace ardix
}  // namespace tarvix
