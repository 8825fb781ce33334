#include "object/object_test_unit.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace halcyra {

SDecodedImage STestUnit::Decode() const {
  container::ImageWriter out;
  EXPECT_TRUE(serialize_unit(global, GatherUnitTables(global), out));
  SDecodedImage image;
  std::string error;
  EXPECT_TRUE(DecodeImage(out.bytes(), &image, &error)) << error;
  return image;
}

}  // namespace halcyra
}  // namespace tarvix
