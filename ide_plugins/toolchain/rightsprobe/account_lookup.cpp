/*
 * Looks up the effective user and the names of the user's groups in the system databases, and
 * decides from them whether that user is an administrator. The lookup fills an Account and the
 * check judges nothing else, so the check works with any other AccountLookup too.
 */
#include "account_lookup.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>

namespace rightsprobe {

namespace {

const char* const kAdministratorGroups[] = {"sudo", "admin"};

}  // namespace

Account SystemAccountLookup::EffectiveAccount() const {
  Account account;
  uid_t uid = geteuid();
  // The strings of entry lie in this buffer, so it must stay alive and keep its size while pw_name
  // is used below.
  std::vector<char> buffer(16384);
  passwd entry;
  passwd* found = nullptr;
  while (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
  if (!found) return account;
  account.found = true;
  account.uid = uid;

  std::vector<gid_t> ids(32);
  int count = static_cast<int>(ids.size());
  while (getgrouplist(entry.pw_name, entry.pw_gid, ids.data(), &count) < 0) {
    // The count now says how many there are.
    ids.resize(static_cast<size_t>(count) > ids.size() ? static_cast<size_t>(count) : ids.size() * 2);
    count = static_cast<int>(ids.size());
  }
  std::vector<char> group_buffer(16384);
  for (int i = 0; i < count; ++i) {
    group g;
    group* found_group = nullptr;
    int rc;
    while ((rc = getgrgid_r(ids[static_cast<size_t>(i)], &g, group_buffer.data(), group_buffer.size(),
                            &found_group)) == ERANGE)
      group_buffer.resize(group_buffer.size() * 2);
    // A group id without an entry in the database is left out.
    if (rc == 0 && found_group) account.groups.push_back(g.gr_name);
  }
  return account;
}

bool IsAdministrator(const AccountLookup& lookup) {
  Account account = lookup.EffectiveAccount();
  // Must come before the root test: an account that was not found keeps its default uid of 0.
  if (!account.found) return false;
  if (account.uid == 0) return true;
  for (const std::string& name : account.groups)
    for (const char* administrators : kAdministratorGroups)
      if (name == administrators) return true;
  return false;
}

}  // namespace rightsprobe
