// The session table dx_session in Drovex_Server.sqlite: one row per accepted
// connection, updated as its job moves on. Every value is bound.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

struct sqlite3;

namespace tarvix {
namespace buildserver {

constexpr const char* kSessionDatabaseName = "Drovex_Server.sqlite";
extern const char* const kCreateSessionTable;

class SessionDatabase {
 public:
  ~SessionDatabase() { Close(); }

  // Opens (or creates) the file and the table; logs and fails otherwise.
  bool Open(const std::string& path);
  bool IsOpen() const { return db_ != nullptr; }
  void Close();

  // Adds the row of a new session; 0 when the insert failed (logged).
  int64_t InsertSession(const std::string& ip, uint16_t port, uint32_t time_start);
  void UpdateJobTaken(int64_t row, uint32_t time_connect);
  void UpdateBuildStart(int64_t row, uint32_t time_build, const std::string& file_name,
                        const std::string& cmd);
  void UpdateBuildEnd(int64_t row, uint32_t time_end, bool result, int32_t result_code);

 private:
  struct Value;
  bool Execute(const char* sql, const Value* values, int count, int64_t* row_id = nullptr);

  sqlite3* db_ = nullptr;
  // SQLite's error message belongs to the connection: hold it until read.
  std::mutex mutex_;
};

SessionDatabase& Database();

}  // namespace buildserver
}  // namespace tarvix
