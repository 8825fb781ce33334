// The data types of the Halcyra compilers. A type carries its own
// qualifiers, pointer levels and reference: a pointer to char is a clone of
// char with one pointer level, registered in its owner's type container.
// A registered type is not changed afterwards except for its owner link.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "symbols/symbol_locks.h"
#include "symbols/const_value.h"
#include "symbols/object_root.h"
#include "symbols/source_range.h"

namespace tarvix {
namespace halcyra {

// These declarations are enough because the header only names the classes through pointers and
// references; code that calls their members has to include their own headers.
class CScope;
class CVar;
class CEnumType;
class CEnumImpl;
class CEnumElement;
class COperand;
class IContext;
class IDatatype;

using DatatypePtr = std::shared_ptr<IDatatype>;
using PointerLevels = std::vector<bool>;  // innermost first; true: that level is const
using Reference = boost::optional<bool>;  // present for a reference; true: const reference

// The value get_kind() reports. An alias reports its target's kind, so a kind of kEnumKind does
// not prove that the object is a CEnumType: reach the enum through as_enum() rather than by a cast
// on the kind.
enum EDatatypeKind : uint16_t {
  kPlainKind = 0,
  kFloatingKind = 1,
  kEnumKind = 4,
  kFPtrKind = 6,
  kDummyKind = 103,
  kBoolKind = 104,
  kBitKind = 105,
  kScopeKind = 200,
  // The answer of a class that does not override get_kind(), CLazyType among them.
  kNoKind = 0xFFFF,
};

// The flag is atomic, so it is read and set without the type's lock. An atomic cannot be copied,
// which also rules out implicit copies of the types built on it.
class IActive {
 public:
  bool is_active() const { return active_.load(); }
  void set_active(bool active) { active_.store(active); }

 protected:
  std::atomic<bool> active_{true};
};

// For a type with pointer levels this flag qualifies the innermost type, not the pointer. "const
// char*" is this flag plus the levels {false}; "char* const" is the flag clear plus the levels
// {true}.
class IConst {
 public:
  bool is_const() const { return const_.load(); }
  void set_const(bool value) { const_.store(value); }

 protected:
  std::atomic<bool> const_{false};
};

// Unlike the const flag this is a plain bool, so a write while another thread reads it would be a
// data race. Set it before the type is shared.
class IVolatile {
 public:
  bool is_volatile() const { return volatile_; }
  void set_volatile(bool value) { volatile_ = value; }  // only while building

 protected:
  bool volatile_ = false;
};

// Base of the data types. Public calls such as get_pointer_levels() are virtual and may take in an
// alias's target, while the own_ and has_own_ helpers see this object's fields alone. Handing
// itself out through shared_from_this() works only once a shared pointer holds the object, hence
// not from a constructor.
class IDatatype : public std::enable_shared_from_this<IDatatype>,
                  public CNamedObject,
                  public IActive,
                  public IConst,
                  public IVolatile {
 public:
  IDatatype(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name,
            bool is_const, bool is_volatile, bool rom);
  // The base part of clone(): it takes the source together with the owner of the new type, so a
  // clone can belong to another scope than its source, or to none when the owner is null.
  IDatatype(const IDatatype& source, const std::shared_ptr<CScope>& owner);
  IDatatype& operator=(const IDatatype&) = delete;
  ~IDatatype() override = default;

  // Each concrete class overrides this to build its own class. A subclass that merely inherited it
  // would come back as its base, and a cloned bit type would then report kPlainKind.
  virtual DatatypePtr clone(const std::shared_ptr<CScope>& owner) const = 0;
  // Compares with qualifiers counted. With ignore_qualifiers set, "char*" equals "const char*" and
  // "char* const", but a rom char still differs from a plain char.
  virtual bool is_equal(const IDatatype& other) const { return is_equal(other, false); }
  bool is_equal(const IDatatype& other, bool ignore_qualifiers) const;
  virtual uint16_t get_kind() const { return kNoKind; }
  virtual DatatypePtr resolve(bool keep_alias);
  virtual bool is_alias() const { return false; }
  virtual bool is_template() const { return false; }
  virtual bool is_container() const = 0;
  virtual bool is_fptr() const { return false; }
  // In bits, with the pointer levels taken into account: an unsigned char has 8, a pointer to it
  // 16 and a pointer to a rom unsigned char 8.
  virtual uint16_t get_size() const = 0;
  virtual bool is_signed() const = 0;
  virtual bool is_pointer() const;
  virtual bool is_reference() const;
  virtual std::shared_ptr<CEnumType> as_enum();
  virtual bool is_const_pointer() const;
  virtual bool is_const_reference() const;
  virtual bool is_lazy() const { return false; }
  // The type one reference or pointer level lower, registered in the owner.
  virtual DatatypePtr get_pointee_type() const;
  virtual std::string get_text(uint16_t indent) const;
  virtual std::string get_type_name() const;
  // With ignore_const the levels stay but their const marks are cleared: {true, false} becomes
  // {false, false}, so the count is still that of the full type.
  virtual PointerLevels get_pointer_levels(bool ignore_const) const;
  // Presence and constness are separate answers: an optional holding false is a non-const
  // reference, so test the optional itself to learn whether there is a reference at all.
  virtual Reference get_reference(bool ignore_const) const;
  virtual std::shared_ptr<CScope> as_scope();

  // The own pointer levels, innermost first, then the own reference.
  std::string get_pointer_suffix() const;

  // Empty when no owner was set or when the owner has since been destroyed, as the link does not
  // keep it alive.
  std::shared_ptr<CScope> get_parent() const;
  // The owner, its owner and so on outwards, all read under one lock: a
  // look-up through the enclosing scopes walks this list rather than
  // asking each scope for its owner in turn.
  std::vector<std::shared_ptr<CScope>> get_ancestors() const;
  bool is_rom() const;
  // Changes this object in place, so it is meant for a fresh clone that is not yet registered. The
  // return value tells whether a level was taken off.
  bool pop_pointer_level();
  bool clear_reference();
  // Adds the new outermost level, so calls go from the innermost outwards: pushing true and then
  // false on int gives "int * const *".
  void push_pointer_level(bool is_const);
  void set_reference(bool is_const);
  void set_type_name(const std::string& text);
  const SourceRange& get_source_range() const { return range_; }
  void set_parent(const std::shared_ptr<CScope>& owner);
  void set_rom(bool rom);

 protected:
  // The type's own fields, without an alias's target.
  PointerLevels own_pointer_levels(bool ignore_const) const;
  Reference own_reference(bool ignore_const) const;
  bool has_own_pointer_levels() const;
  bool has_own_reference() const;

 private:
  const SourceRange range_;
  PointerLevels pointer_levels_;
  Reference reference_;
  std::string type_name_;
  // Weak, so that a type does not keep the scope it is registered in alive through a cycle of
  // shared pointers.
  std::weak_ptr<CScope> owner_;
  bool rom_ = false;
  // Pointer levels, reference, name text, owner, rom flag.
  mutable ObjectLock type_lock_;
};

// Makes a type of class T in a shared pointer, so it can hand itself out.
template <typename T, typename... Args>
std::shared_ptr<T> make_type(Args&&... args) {
  // Arguments are forwarded, so a bare braced list cannot be passed: T is given, but Args must be
  // deduced. Name the type, as in std::vector<std::shared_ptr<CVar>>{}. A nullptr does pass and
  // becomes an empty owner.
  return std::make_shared<T>(std::forward<Args>(args)...);
}

class CNotContainerType : public IDatatype {
 public:
  using IDatatype::IDatatype;
  bool is_container() const override { return false; }
};

class CPlainType : public CNotContainerType {
 public:
  // The size is the width in bits of the value itself, without pointer levels.
  CPlainType(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name,
             bool is_const, bool is_volatile, bool rom, uint16_t size, bool is_signed);
  CPlainType(const CPlainType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kPlainKind; }
  uint16_t get_size() const override;
  bool is_signed() const override { return signed_; }

 private:
  // Kept unchanged when levels are pushed, so that a clone whose levels are popped again finds its
  // width: 32 for a float, 16 as a pointer, 32 once more after the pop.
  const uint16_t size_;
  const bool signed_;
};

// Takes no name, size or sign, since these are fixed for the class; its size is 1 bit. The
// separate kind tells it from a plain type of any width.
class CBitType : public CPlainType {
 public:
  CBitType(const SourceRange& range, const std::shared_ptr<CScope>& owner, bool is_const,
           bool is_volatile);
  CBitType(const CBitType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kBitKind; }
};

class CBoolType : public CPlainType {
 public:
  CBoolType(const SourceRange& range, const std::shared_ptr<CScope>& owner, bool is_const,
            bool is_volatile);
  CBoolType(const CBoolType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kBoolKind; }
};

// The constructor has no volatile or rom argument; those marks can only come through the inherited
// setters.
class CFloatingType : public CNotContainerType {
 public:
  CFloatingType(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name,
                bool is_const, uint16_t size, bool is_signed);
  CFloatingType(const CFloatingType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kFloatingKind; }
  uint16_t get_size() const override;
  bool is_signed() const override { return signed_; }

 private:
  const uint16_t size_;
  const bool signed_;
};

// The elements live in an implementation object shared by an enum and its clones. An element added
// through a "const E" clone is therefore found through E as well, and the other way round.
class CEnumType final : public CNotContainerType {
 public:
  // The base type gives the enum its size: an enum over an 8-bit unsigned char has 8 bits.
  CEnumType(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name,
            DatatypePtr base_type);
  CEnumType(const CEnumType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kEnumKind; }
  uint16_t get_size() const override;
  bool is_signed() const override;
  std::shared_ptr<CEnumType> as_enum() override;
  // An enum with an empty name answers "<unnamed enum>", so this text is for display and does not
  // identify the enum.
  std::string get_type_name() const override;

  DatatypePtr get_base_type() const { return base_type_; }
  std::shared_ptr<CEnumImpl> get_impl() const;
  // Returns an empty pointer when the name is already taken, even if the file or line differs; the
  // element added first stays.
  std::shared_ptr<CEnumElement> add_element(const std::string& name, uint32_t file, uint16_t line);
  std::shared_ptr<CEnumElement> add_element(const std::string& name,
                                            std::shared_ptr<COperand> initialiser, uint32_t file,
                                            uint16_t line);
  std::shared_ptr<CEnumElement> find_element(const std::string& name) const;
  std::shared_ptr<CEnumElement> get_element_value(const std::shared_ptr<IContext>& context,
                                                  const std::shared_ptr<CScope>& scope,
                                                  const std::string& name,
                                                  boost::optional<const_value>* value) const;
  bool is_same_enum(const CEnumType& other) const;
  bool has_body() const { return has_body_.load(); }
  void set_has_body() { has_body_.store(true); }

 private:
  const DatatypePtr base_type_;
  std::shared_ptr<CEnumImpl> impl_;
  // Held by this object and not by impl_, so set_has_body() on one clone does not reach the others
  // that already exist.
  std::atomic<bool> has_body_{false};
};

// Equality goes by return type and parameters, not by name. Both are fixed at construction, so
// another signature needs another object.
class CFPtrType : public CNotContainerType {
 public:
  CFPtrType(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name,
            DatatypePtr return_type, std::vector<std::shared_ptr<CVar>> params);
  CFPtrType(const CFPtrType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kFPtrKind; }
  bool is_fptr() const override { return true; }
  // The bare type is itself the pointer to code and has 8 bits with no pointer level. One pushed
  // level makes it a data pointer of 16 bits.
  uint16_t get_size() const override;
  bool is_signed() const override { return false; }

  DatatypePtr get_return_type() const { return return_type_; }
  // The vector is a copy, but its elements point to the same CVar objects that this type holds.
  std::vector<std::shared_ptr<CVar>> get_params() const { return params_; }

 private:
  const DatatypePtr return_type_;
  const std::vector<std::shared_ptr<CVar>> params_;
};

// A named type without a width. Its size is 0 whatever pointer levels it carries, because the
// override does not look at them.
class CDummyType : public CNotContainerType {
 public:
  CDummyType(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name);
  CDummyType(const CDummyType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override { return kDummyKind; }
  uint16_t get_size() const override { return 0; }
  bool is_signed() const override { return false; }
};

// Has neither a name nor a kind of its own, so get_kind() yields kNoKind and is_lazy() is the call
// that recognises it.
class CLazyType : public IDatatype {
 public:
  CLazyType(const SourceRange& range, const std::shared_ptr<CScope>& owner);
  CLazyType(const CLazyType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  bool is_container() const override { return false; }
  uint16_t get_size() const override { return 0; }
  bool is_signed() const override { return false; }
  bool is_lazy() const override { return true; }
};

// A name for another type that may add qualifiers, levels and a reference of its own. Most
// questions are answered from the target and the own fields together, so an alias compares equal
// to the type it stands for: an alias of int with one own level equals "int*".
class CAliasType : public IDatatype {
 public:
  CAliasType(const SourceRange& range, const std::shared_ptr<CScope>& owner, const char* name,
             DatatypePtr target, bool is_const, bool is_volatile, bool rom);
  // An empty target keeps the source's target.
  CAliasType(const CAliasType& source, const std::shared_ptr<CScope>& owner,
             DatatypePtr target = nullptr);
  static std::shared_ptr<CAliasType> make_copy(const CAliasType& source,
                                               const std::shared_ptr<CScope>& owner,
                                               DatatypePtr target);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  uint16_t get_kind() const override;
  DatatypePtr resolve(bool keep_alias) override;
  bool is_alias() const override { return true; }
  bool is_container() const override;
  // Own levels and an own reference count before the target's size. An alias of an 8-bit type with
  // its own reference has 16 bits, and a rom alias with its own pointer level has 8 although its
  // target is a 16-bit pointer.
  uint16_t get_size() const override;
  bool is_signed() const override;
  bool is_pointer() const override;
  bool is_reference() const override;
  std::shared_ptr<CEnumType> as_enum() override;
  bool is_const_pointer() const override;
  bool is_const_reference() const override;
  // The target's levels come first, as they lie further in. With target levels {true} and own
  // levels {false} the result is {true, false}.
  PointerLevels get_pointer_levels(bool ignore_const) const override;
  Reference get_reference(bool ignore_const) const override;
  std::shared_ptr<CScope> as_scope() override;
  virtual bool is_template_alias() const { return false; }
  std::string get_text(uint16_t indent) const override;
  DatatypePtr get_pointee_type() const override;

  DatatypePtr get_target() const;
  // Written "typedef volatile ...": the name stands for the plain type, as
  // volatile lies on objects, yet a template argument written with it is
  // an instance apart from the plain type's. Copies keep the mark.
  bool names_volatile() const { return names_volatile_; }
  void set_names_volatile(bool value) { names_volatile_ = value; }  // only while building

 private:
  DatatypePtr target_;
  bool names_volatile_ = false;
};

// Keeps the kind, size and level handling of CAliasType but resolves and prints in its own way.
// is_alias() stays true for it, so code that must tell the two apart asks is_template_alias().
class CTemplAliasType : public CAliasType {
 public:
  CTemplAliasType(const SourceRange& range, const std::shared_ptr<CScope>& owner,
                  const char* name, DatatypePtr target);
  CTemplAliasType(const CTemplAliasType& source, const std::shared_ptr<CScope>& owner);
  DatatypePtr clone(const std::shared_ptr<CScope>& owner) const override;
  DatatypePtr resolve(bool keep_alias) override;
  bool is_template_alias() const override { return true; }
  std::string get_text(uint16_t indent) const override;
};

}  // namespace halcyra
}  // namespace tarvix
