// The listeners: one per port (and listen address), each accepting into new
// sessions, and the event loop that drives them all.
#pragma once

#include <boost/asio.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvix {
namespace buildserver {

class session;

// Clients that connect again within 100 ms are slowed down. Kept apart from
// the socket code so that it can be checked with made-up tick counts.
class FloodGuard {
 public:
  static constexpr uint32_t kMinimumGapMs = 100;
  // Milliseconds to wait before serving a connection from the address.
  uint32_t DelayFor(const std::string& address, uint32_t now) const;
  void Record(const std::string& address, uint32_t now) { last_[address] = now; }
  void Clear() { last_.clear(); }

 private:
  std::map<std::string, uint32_t> last_;
};

class server : public std::enable_shared_from_this<server> {
 public:
  // Opens the listener; throws boost::system::system_error when it cannot.
  server(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint);
  ~server();
  void StartAccept();

 private:
  void HandleAccept(std::shared_ptr<session> new_session, const boost::system::error_code& error);

  boost::asio::io_context& io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  uint16_t port_;
  FloodGuard flood_;
};

// The event loop of the process.
boost::asio::io_context& EventLoop();

// Stops the event loop from any thread (the stop signal).
void StopEventLoop();
// Destroys the event loop and every session it still holds (program end).
void ReleaseEventLoop();

// Opens the listeners and runs the event loop until the stop flag is set;
// returns at once when no listener could be opened.
void RunListeners(const std::set<uint16_t>& ports);

// Releases the listeners (each logs its end).
void ReleaseListeners();

}  // namespace buildserver
}  // namespace tarvix
