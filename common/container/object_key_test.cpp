#include "container/object_key.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvix {
namespace container {
namespace {

TEST(ObjectKey, DefaultHoldsFortyOneCharacters) {
  EXPECT_EQ(std::string(kDefaultObjectKey).size(), kObjectKeyLength);
}

TEST(ObjectKey, SettingValues) {
  const std::string own(41, 'k');
  struct Case {
    const char* value;
    bool ok;
    std::string key;
  } cases[] = {
      {nullptr, true, kDefaultObjectKey},
      {"", true, kDefaultObjectKey},
      {own.c_str(), true, own},
      {"too short", false, ""},
      {"a key of forty-two characters, one too many", false, ""},
  };
  for (const Case& c : cases) {
    std::string key, error;
    EXPECT_EQ(ObjectKeyFromSetting(c.value, &key, &error), c.ok) << (c.value ? c.value : "null");
    if (c.ok) {
      EXPECT_EQ(key, c.key);
    } else {
      EXPECT_NE(error.find("TARVIX_OBJ_KEY must hold 41 characters"), std::string::npos) << error;
    }
  }
}

TEST(ObjectKey, ReadFromEnvironment) {
  const std::string own = "0123456789012345678901234567890123456789X";
  ASSERT_EQ(setenv(kObjectKeySetting, own.c_str(), 1), 0);
  std::string key, error;
  EXPECT_TRUE(ReadObjectKey(&key, &error));
  EXPECT_EQ(key, own);
  unsetenv(kObjectKeySetting);
  EXPECT_TRUE(ReadObjectKey(&key, &error));
  EXPECT_EQ(key, kDefaultObjectKey);
}

}  // namespace
}  // namespace container
}  // namespace tarvix
