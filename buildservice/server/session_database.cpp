#include "session_database.h"

#include <sqlite3.h>

#include "server_log.h"

namespace tarvix {
namespace buildserver {

const char* const kCreateSessionTable =
    "CREATE TABLE IF NOT EXISTS dx_session (id INTEGER PRIMARY KEY ASC, ip TEXT not null, "
    "port INTEGER, time INTEGER not null, time_start INTEGER not null, time_connect INTEGER "
    "null, time_build INTEGER null, time_end INTEGER null, result INTEGER null, result_code "
    "INTEGER null, file_name TEXT null, cmd TEXT null)";

struct SessionDatabase::Value {
  bool is_text;
  int64_t number;
  std::string text;
};

SessionDatabase& Database() {
  static SessionDatabase database;
  return database;
}

bool SessionDatabase::Open(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  int rc = sqlite3_open_v2(path.c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    LogError("can't open database: ", db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  char* message = nullptr;
  if (sqlite3_exec(db_, kCreateSessionTable, nullptr, nullptr, &message) != SQLITE_OK) {
    LogError("SQL error: ", message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

void SessionDatabase::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SessionDatabase::Execute(const char* sql, const Value* values, int count, int64_t* row_id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!db_) return false;
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  for (int i = 0; rc == SQLITE_OK && i < count; ++i) {
    rc = values[i].is_text
             ? sqlite3_bind_text(statement, i + 1, values[i].text.c_str(),
                                 static_cast<int>(values[i].text.size()), SQLITE_TRANSIENT)
             : sqlite3_bind_int64(statement, i + 1, values[i].number);
  }
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) LogError("SQL error: ", sqlite3_errmsg(db_));
  if (rc == SQLITE_OK && row_id) *row_id = sqlite3_last_insert_rowid(db_);
  sqlite3_finalize(statement);
  return rc == SQLITE_OK;
}

int64_t SessionDatabase::InsertSession(const std::string& ip, uint16_t port, uint32_t time_start) {
  const Value values[] = {{true, 0, ip}, {false, port, ""}, {false, time_start, ""}};
  int64_t row = 0;
  Execute("INSERT INTO dx_session (ip, port, time, time_start) "
          "VALUES (?1, ?2, datetime('now'), ?3)",
          values, 3, &row);
  return row;
}

void SessionDatabase::UpdateJobTaken(int64_t row, uint32_t time_connect) {
  const Value values[] = {{false, time_connect, ""}, {false, row, ""}};
  Execute("UPDATE dx_session SET time_connect = ?1 WHERE id = ?2", values, 2);
}

void SessionDatabase::UpdateBuildStart(int64_t row, uint32_t time_build,
                                       const std::string& file_name, const std::string& cmd) {
  const Value values[] = {
      {false, time_build, ""}, {true, 0, file_name}, {true, 0, cmd}, {false, row, ""}};
  Execute("UPDATE dx_session SET time_build = ?1, file_name = ?2, cmd = ?3 WHERE id = ?4",
          values, 4);
}

void SessionDatabase::UpdateBuildEnd(int64_t row, uint32_t time_end, bool result,
                                     int32_t result_code) {
  const Value values[] = {
      {false, time_end, ""}, {false, result ? 1 : 0, ""}, {false, result_code, ""},
      {false, row, ""}};
  Execute("UPDATE dx_session SET time_end = ?1, result = ?2, result_code = ?3 WHERE id = ?4",
          values, 4);
}

}  // namespace buildserver
}  // namespace tarvix
