/*
 * Checks the data types without a compiler run: sizes, alias behaviour, shared enum elements,
 * printed text, equality and the helpers that strip pointers and references. Most types are built
 * with no owner, and pointers are made by cloning a type and pushing levels on the clone, so one
 * base type can serve several cases. Tables of cases carry a label that is printed when a row
 * fails. The longest test compares the stripping calls meant for reading with the ones that clone
 * afresh, including how many ids each takes.
 */
#include "symbols/datatype.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ir/object_id.h"
#include "symbols/enum_element.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// A default range for types that come from no source text.
const SourceRange kNowhere;

// Neither const nor volatile and without an owner; cases that need a qualifier call make_type
// themselves.
std::shared_ptr<CPlainType> Plain(const char* name, uint16_t bits, bool is_signed = false,
                                  bool rom = false) {
  return make_type<CPlainType>(kNowhere, nullptr, name, false, false, rom, bits, is_signed);
}

// Works on a clone, so the type passed in keeps its own levels. The list runs from the innermost
// level outwards: {true, false} on int reads "int * const *".
DatatypePtr WithLevels(DatatypePtr type, std::initializer_list<bool> levels) {
  auto copy = type->clone(nullptr);
  for (bool level_const : levels) copy->push_pointer_level(level_const);
  return copy;
}

TEST(Datatype, SizesInBits) {
  auto uchar = Plain("unsigned char", 8);
  auto rom_uchar = Plain("rom unsigned char", 8, false, true);
  auto reference = uchar->clone(nullptr);
  reference->set_reference(false);
  auto alias = make_type<CAliasType>(kNowhere, nullptr, "R", uchar, false, false, false);
  alias->set_reference(false);
  // The target is already a 16-bit pointer; the rom mark and the second level sit on the alias.
  // The expected 8 shows that the alias's own mark decides for its own level.
  auto rom_alias = make_type<CAliasType>(kNowhere, nullptr, "RP", WithLevels(uchar, {false}),
                                         false, false, true);
  rom_alias->push_pointer_level(false);
  // The null return type is enough here, since only the size is asked for.
  auto fptr = make_type<CFPtrType>(kNowhere, nullptr, "void (*)()", nullptr,
                                   std::vector<std::shared_ptr<CVar>>{});
  auto floating = make_type<CFloatingType>(kNowhere, nullptr, "float", false, 32, true);
  auto float_pointer = WithLevels(floating, {false});
  // Popping the level from a clone has to bring back 32 bits, which shows that the float's width
  // survives being a pointer.
  auto float_copy = float_pointer->clone(nullptr);
  ASSERT_TRUE(float_copy->pop_pointer_level());
  struct Case {
    const char* what;
    DatatypePtr type;
    uint16_t bits;
  } cases[] = {
      {"pointer to rom unsigned char", WithLevels(rom_uchar, {false}), 8},
      {"pointer to unsigned char", WithLevels(uchar, {false}), 16},
      {"function pointer", fptr, 8},
      {"pointer to function pointer", WithLevels(fptr, {false}), 16},  // a data pointer
      {"dummy", make_type<CDummyType>(kNowhere, nullptr, "T"), 0},
      {"lazy", make_type<CLazyType>(kNowhere, nullptr), 0},
      {"reference to unsigned char", reference, 8},
      {"alias with its own reference", alias, 16},
      {"rom alias with its own pointer level", rom_alias, 8},
      {"pointer to float", float_pointer, 16},
      {"float copy without its pointer level", float_copy, 32},
      {"bit", make_type<CBitType>(kNowhere, nullptr, false, false), 1},
      {"enum of unsigned char", make_type<CEnumType>(kNowhere, nullptr, "E", uchar), 8},
  };
  // The label names the failing row, as the loop gives every row the same source line.
  for (const auto& c : cases) EXPECT_EQ(c.type->get_size(), c.bits) << c.what;
}

TEST(Datatype, AliasLevelsComeAfterTheTargets) {
  auto chr = Plain("char", 8);
  auto alias = make_type<CAliasType>(kNowhere, nullptr, "PP", WithLevels(chr, {true}), false,
                                     false, false);
  // The alias now has one level from its target, which is const, and one of its own, which is not.
  // Swapping their order would turn {true, false} into {false, true}.
  alias->push_pointer_level(false);
  EXPECT_EQ(alias->get_pointer_levels(false), (PointerLevels{true, false}));
  EXPECT_EQ(alias->get_pointer_levels(true), (PointerLevels{false, false}));
  EXPECT_TRUE(alias->is_pointer());
  EXPECT_EQ(alias->get_size(), 16);
  // A clone keeps the target apart from its own levels.
  auto copy = alias->clone(nullptr);
  // If cloning copied the joined levels into the clone's own, the target's level would show up
  // twice: {true, true, false}.
  EXPECT_EQ(copy->get_pointer_levels(false), (PointerLevels{true, false}));
}

TEST(Datatype, AnAliasOfAnEnumAnswersTheEnum) {
  auto enumeration = make_type<CEnumType>(kNowhere, nullptr, "E", Plain("unsigned char", 8));
  auto alias = make_type<CAliasType>(kNowhere, nullptr, "A", enumeration, false, false, false);
  // The kind passes through the alias while is_alias() still tells what the object is.
  EXPECT_EQ(alias->get_kind(), kEnumKind);
  EXPECT_TRUE(alias->is_alias());
  // Compares pointers: the alias must hand out the very enum it was given, not a clone.
  EXPECT_EQ(alias->as_enum(), enumeration);
}

TEST(Datatype, EnumClonesShareTheirElements) {
  auto enumeration = make_type<CEnumType>(kNowhere, nullptr, "", Plain("unsigned char", 8));
  // The clone is taken before any element exists, so finding "A" through the original below proves
  // sharing rather than copying.
  auto copy = std::static_pointer_cast<CEnumType>(enumeration->clone(nullptr));
  EXPECT_EQ(copy->get_type_name(), "<unnamed enum>");
  ASSERT_TRUE(copy->add_element("A", 1, 2));
  EXPECT_TRUE(enumeration->find_element("A"));
  // The name is refused although the line differs, and from the other object than the one that
  // added it.
  EXPECT_FALSE(enumeration->add_element("A", 1, 3));
  EXPECT_EQ(enumeration->get_impl()->get_elements().size(), 1u);
}

TEST(Datatype, TextOfQualifiedPointerLevels) {
  auto integer = make_type<CPlainType>(kNowhere, nullptr, "int", true, true, false, 16, true);
  auto pointer = WithLevels(integer, {true, false});
  // The indent of 2 gives the two leading blanks, volatile is printed before const, and the const
  // of the inner level follows its star.
  EXPECT_EQ(pointer->get_text(2), "  volatile const int * const *");
  auto reference = integer->clone(nullptr);
  reference->set_reference(true);
  // A const reference prints as "&const" without a blank, unlike the "* const" of a pointer level.
  EXPECT_EQ(reference->get_text(0), "volatile const int &const");
}

TEST(Datatype, Equality) {
  auto chr = Plain("char", 8);
  auto const_chr = make_type<CPlainType>(kNowhere, nullptr, "char", true, false, false, 8, false);
  auto rom_chr = Plain("char", 8, false, true);
  auto chr_ptr = WithLevels(chr, {false});
  auto const_chr_ptr = WithLevels(const_chr, {false});
  auto chr_const_ptr = WithLevels(chr, {true});
  auto integer = Plain("int", 16, true);
  auto int_alias = make_type<CAliasType>(kNowhere, nullptr, "I", integer, false, false, false);
  auto int_ptr_alias =
      make_type<CAliasType>(kNowhere, nullptr, "IP", integer, false, false, false);
  // The level is the alias's own, so the comparison with "int*" passes only if equality looks at
  // the joined levels and not at the class of the object.
  int_ptr_alias->push_pointer_level(false);
  struct Case {
    const char* what;
    DatatypePtr a, b;
    // Two expectations per row, because ignoring qualifiers forgives const on the type or on a
    // level but not the rom mark.
    bool equal, equal_ignoring_qualifiers;
  } cases[] = {
      {"char* and const char*", chr_ptr, const_chr_ptr, false, true},
      {"char* const and char*", chr_const_ptr, chr_ptr, false, true},
      {"rom char and char", rom_chr, chr, false, false},
      {"alias of int and int", int_alias, integer, true, true},
      {"alias of int with a pointer level and int*", int_ptr_alias, WithLevels(integer, {false}),
       true, true},
      {"char and int", chr, integer, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a->is_equal(*c.b), c.equal) << c.what;
    EXPECT_EQ(c.a->is_equal(*c.b, true), c.equal_ignoring_qualifiers) << c.what;
  }
}

TEST(Datatype, FunctionPointersCompareBySignature) {
  auto integer = Plain("int", 16, true);
  auto chr = Plain("char", 8);
  // Parameters are unnamed, so only their types can make a difference.
  auto param = [](DatatypePtr type) { return std::make_shared<CVar>(SourceRange{}, "", type); };
  auto first = make_type<CFPtrType>(kNowhere, nullptr, "f", integer,
                                    std::vector<std::shared_ptr<CVar>>{param(chr)});
  auto second = make_type<CFPtrType>(kNowhere, nullptr, "g", integer,
                                     std::vector<std::shared_ptr<CVar>>{param(chr)});
  auto longer = make_type<CFPtrType>(kNowhere, nullptr, "h", integer,
                                     std::vector<std::shared_ptr<CVar>>{param(chr), param(chr)});
  // The type names "f" and "g" differ on purpose: they must not count.
  EXPECT_TRUE(first->is_equal(*second));
  // The first parameter matches, so this fails if the comparison stops at the shorter list.
  EXPECT_FALSE(first->is_equal(*longer));
  EXPECT_EQ(make_fptr_type_name(*integer, {chr, integer}), "int (*)(char,int)");
}

TEST(Datatype, StripTakesLevelsFromAFreshClone) {
  auto chr = Plain("char", 8);
  auto chr_ptr = WithLevels(chr, {false});
  DatatypePtr through_alias =
      make_type<CAliasType>(kNowhere, nullptr, "PC", chr_ptr, false, false, false);
  // The call replaces the pointer it is given. Afterwards the variable holds a plain "char" clone,
  // with both the alias and the level gone.
  EXPECT_TRUE(strip_ptr(through_alias));
  EXPECT_FALSE(through_alias->is_pointer());
  EXPECT_FALSE(through_alias->is_alias());
  EXPECT_EQ(through_alias->get_name(), "char");
  EXPECT_TRUE(chr_ptr->is_pointer());  // the registered type is untouched

  DatatypePtr integer = Plain("int", 16, true);
  DatatypePtr before = integer;
  EXPECT_FALSE(strip_ptr(integer));
  // With nothing to strip, the variable keeps the same object and no clone takes its place.
  EXPECT_EQ(integer, before);
  EXPECT_FALSE(strip_ref(integer));
}

// The kept clone a reader gets answers as a fresh one and takes as many
// ids, in a copy that moves ids and out of one, and again once the struct
// has changed.
TEST(TypeText, StrippingToReadTakesTheIdsOfAFreshClone) {
  auto global = make_global_scope(kNowhere);
  auto record = make_type<CScope>(kNowhere, "rec", global, kStructContainer);
  auto uchar = global->find_type("unsigned char", false);
  record->add_member(std::make_shared<CVar>(kNowhere, "kind", uchar));
  record->add_member(std::make_shared<CVar>(kNowhere, "count", uchar));
  const DatatypePtr pointer = WithLevels(record, {false});
  // The type is taken by value, so stripping changes only the local pointer and the caller's stays
  // usable for the next call. The ids are the difference of the counter before and after.
  auto ids_of = [](bool (*strip)(DatatypePtr&), DatatypePtr type, DatatypePtr* out) {
    const uint32_t before = ThreadNewIdCount();
    const bool stripped = strip(type);
    *out = type;
    return std::make_pair(stripped, ThreadNewIdCount() - before);
  };
  bool took_ids = false;
  for (const char* step : {"first", "again", "copying ids", "member added", "last"}) {
    SCOPED_TRACE(step);
    // Declared inside the loop so that the scope object ends with its step; "member added" and
    // "last" run again without moved ids.
    std::unique_ptr<ScopedCopiedIds> copying;
    if (std::string(step) == "copying ids") copying.reset(new ScopedCopiedIds(1000));
    // The member goes into the pointer's own clone of the struct, the object that the readers are
    // given, and not into the struct it was cloned from.
    if (std::string(step) == "member added")
      std::static_pointer_cast<CScope>(pointer)->add_member(
          std::make_shared<CVar>(kNowhere, "next", uchar));
    // The reading call comes first in each round and the cloning call second, both on the same
    // source, so their counts can be compared as pairs with the returned flag.
    for (bool (*reader)(DatatypePtr&) : {&strip_ptr_to_read, &strip_ref_to_read}) {
      bool (*fresh)(DatatypePtr&) = reader == &strip_ptr_to_read ? &strip_ptr : &strip_ref;
      DatatypePtr kept, made;
      const auto read = ids_of(reader, pointer, &kept);
      const auto expected = ids_of(fresh, pointer, &made);
      EXPECT_EQ(read, expected);
      EXPECT_TRUE(kept->is_equal(*made));
      EXPECT_EQ(kept->is_pointer(), made->is_pointer());
      // Catches a kept clone from before the member was added, which would have one member fewer
      // than the fresh one.
      EXPECT_EQ(kept->as_scope()->get_members().size(), made->as_scope()->get_members().size());
      took_ids = took_ids || expected.second > 0;
    }
  }
  // Guards against an empty success: if no call ever took an id, the counts would match as 0 and 0
  // and prove nothing.
  EXPECT_TRUE(took_ids);
  EXPECT_TRUE(pointer->is_pointer());  // the source is untouched
}

// The first and third rows differ by one blank. A tab that follows a blank is dropped with the
// rest of the run, while a tab directly after a word stays, together with the blank behind it.
TEST(TypeText, NormalizeBlanks) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"unsigned \t char", "unsigned char"},
      {"  unsigned   char  ", "unsigned char"},
      {"unsigned\t char", "unsigned\t char"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_blanks(c.in), c.out) << c.in;
  // A null pointer is accepted and gives the same empty result as an empty string.
  EXPECT_EQ(normalize_blanks(nullptr), "");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
