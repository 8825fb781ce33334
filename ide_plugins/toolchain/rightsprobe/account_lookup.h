// The account of the user who runs the program, as the account database
// gives it: the seam between the administrator check and the system.
#pragma once

#include <string>
#include <vector>

namespace rightsprobe {

struct Account {
  bool found = false;               // false: no entry in the account database
  unsigned uid = 0;
  std::vector<std::string> groups;  // names of every group the account is in
};

class AccountLookup {
 public:
  virtual ~AccountLookup() = default;
  virtual Account EffectiveAccount() const = 0;
};

// The effective user's entry in the system's account database and the
// groups that database gives it.
class SystemAccountLookup : public AccountLookup {
 public:
  Account EffectiveAccount() const override;
};

// Root, or a member of the groups that may administer the computer.
bool IsAdministrator(const AccountLookup& lookup);

}  // namespace rightsprobe
