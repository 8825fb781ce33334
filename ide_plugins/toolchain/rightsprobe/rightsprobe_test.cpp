/*
 * Tests the administrator check at two levels. The exported function is loaded from the built
 * library and compared with what the id command reports, while the rule itself is tested on
 * made-up accounts through a fake lookup. The system lookup is then compared with id for the
 * effective user.
 */
#include "account_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

namespace platform = tarvix::platform;

// Hands back a fixed account, so the cases do not depend on who runs the tests.
class FakeLookup : public rightsprobe::AccountLookup {
 public:
  explicit FakeLookup(rightsprobe::Account account) : account_(std::move(account)) {}
  rightsprobe::Account EffectiveAccount() const override { return account_; }

 private:
  rightsprobe::Account account_;
};

// Runs a program found on the search path and returns its output, line end included; a failed run
// is reported as a test failure here.
std::string Output(const std::vector<std::string>& argv) {
  std::string text;
  platform::ProcessOptions options;
  options.search_path = true;
  platform::ProcessResult result =
      platform::RunProgramWithOutput(argv, [&](const char* data, size_t size) { text.append(data, size); }, options);
  EXPECT_EQ(platform::ProcessOutcome::Exited, result.outcome) << result.error;
  EXPECT_EQ(0, result.exit_code);
  return text;
}

TEST(Rightsprobe, AgreesWithId) {
  platform::SharedLibrary library;
  std::string error;
  ASSERT_TRUE(library.Open(std::string(TARVIX_BIN_DIR) + "/librightsprobe.so", &error)) << error;
  auto is_admin = library.Function<bool (*)()>("IsAdmin");
  ASSERT_NE(nullptr, is_admin);

  bool expected = std::stoul(Output({"id", "-u"})) == 0;
  std::istringstream groups(Output({"id", "-Gn"}));
  for (std::string name; groups >> name;) expected = expected || name == "sudo" || name == "admin";
  EXPECT_EQ(expected, is_admin());
}

TEST(Rightsprobe, AccountsThroughTheSeam) {
  // Group names must match whole and in case, so sudoers and Admin do not count. An account that
  // was not found is refused even with uid 0 or the group sudo.
  const struct {
    rightsprobe::Account account;
    bool admin;
  } cases[] = {
      {{true, 1000, {"users", "sudo"}}, true},
      {{true, 1000, {"admin"}}, true},
      {{true, 1000, {"users"}}, false},
      {{true, 1000, {"sudoers", "Admin"}}, false},
      {{true, 0, {}}, true},
      {{false, 1000, {"sudo"}}, false},
      {{false, 0, {}}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.admin, rightsprobe::IsAdministrator(FakeLookup(c.account))) << c.account.uid;
}

TEST(Rightsprobe, SystemLookupFindsTheEffectiveUser) {
  rightsprobe::Account account = rightsprobe::SystemAccountLookup().EffectiveAccount();
  ASSERT_TRUE(account.found);
  EXPECT_EQ(std::stoul(Output({"id", "-u"})), account.uid);
  // Every group id lists for the user's own name is one the lookup gives.
  std::string name = Output({"id", "-un"});
  // Cuts the line end, which would otherwise become part of the argument below.
  name.erase(name.find_last_not_of("\n") + 1);
  // Given a name, id consults the databases instead of the groups of the running process.
  std::istringstream account_groups(Output({"id", "-Gn", name}));
  std::vector<std::string> expected;
  for (std::string g; account_groups >> g;) expected.push_back(g);
  // Checked in one direction: further groups from the lookup would not fail the test.
  for (const std::string& g : expected)
    EXPECT_NE(account.groups.end(), std::find(account.groups.begin(), account.groups.end(), g)) << g;
}

}  // namespace
