/*
 * Pins down when two requests for a derived type must give the same object and when they must not,
 * working from the built-in types of a global scope made in each test. It also covers the two ways
 * to get nothing: a base without an owner, which must leave a message, and a type with no layer to
 * remove.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/print_manager.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

TEST(DerivedTypes, RegisteredPointersExistOncePerShape) {
  auto global = make_global_scope(kNowhere);
  auto uchar = global->find_type("unsigned char", false);
  auto first = global->create_pointer_type(uchar, false, true);
  auto second = global->create_pointer_type(uchar, false, true);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  // The name stays that of the base, which is why a look-up by name could confuse the two.
  EXPECT_EQ(first->get_name(), "unsigned char");
  EXPECT_EQ(first->get_size(), 16);
  // An unregistered pointer is equal in shape but a separate object.
  auto loose = global->create_pointer_type(uchar, false, false);
  EXPECT_NE(loose, first);
  EXPECT_TRUE(loose->is_equal(*first));
  // The older non-pointer type is still the one found by name.
  EXPECT_EQ(global->find_type("unsigned char", false), uchar);
  auto reference = global->create_reference_type(uchar, true, true);
  EXPECT_TRUE(reference->is_reference());
  EXPECT_EQ(reference->get_text(0), "unsigned char &const");
}

TEST(DerivedTypes, ABaseWithoutOwnerGetsNoPointer) {
  auto loose = make_type<CPlainType>(kNowhere, nullptr, "x", false, false, false, 8, false);
  auto global = make_global_scope(kNowhere);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(global->create_pointer_type(loose, false, true));
  // Flushed while the capture is still on, so that a message held back until now lands in the text
  // checked below.
  flush_thread_messages();
  std::string printed =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_NE(printed.find("failed to create a pointer because base type doesn't have an owner"),
            std::string::npos)
      << printed;
}

TEST(DerivedTypes, PointeeTypesAreRegisteredOnce) {
  auto global = make_global_scope(kNowhere);
  auto chr = global->find_type("char", false);
  auto chr_ptr = global->create_pointer_type(chr, false, true);
  auto reference = global->create_reference_type(chr_ptr, false, true);
  auto pointee = reference->get_pointee_type();
  ASSERT_TRUE(pointee);
  EXPECT_EQ(pointee, chr_ptr);
  // The second layer comes off here: the reference gave char *, and char * gives char.
  auto value = chr_ptr->get_pointee_type();
  ASSERT_TRUE(value);
  EXPECT_FALSE(value->is_pointer());
  EXPECT_EQ(chr_ptr->get_pointee_type(), value);
  // A plain char has neither a reference nor a pointer level, so the answer is null.
  EXPECT_FALSE(chr->get_pointee_type());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
