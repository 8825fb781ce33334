/*
 * Accepts connections on each configured address and port and starts a session for each one,
 * slowing down addresses that connect too often. RunListeners creates the listeners and then runs
 * the shared event loop; every accept handler starts the next accept until the server stops. For
 * shutdown the stop flag is set before StopEventLoop, and the listeners are released before the
 * loop they refer to.
 */
#include "listener.h"

#include <exception>
#include <mutex>

#include "build_queue.h"
#include "platform/platform.h"
#include "server_log.h"
#include "server_settings.h"
#include "session.h"

namespace tarvix {
namespace buildserver {

namespace {

std::vector<std::shared_ptr<server>>& ServerList() {
  static std::vector<std::shared_ptr<server>> list;
  return list;
}

}  // namespace

uint32_t FloodGuard::DelayFor(const std::string& address, uint32_t now) const {
  auto it = last_.find(address);
  if (it == last_.end()) return 0;
  // Unsigned subtraction stays right when the tick count wraps: last 4294967246 and now 50 give an
  // elapsed time of 100 ms.
  uint32_t elapsed = now - it->second;
  return elapsed < kMinimumGapMs ? kMinimumGapMs - elapsed : 0;
}

namespace {

std::mutex& EventLoopMutex() {
  static std::mutex mutex;
  return mutex;
}

std::unique_ptr<boost::asio::io_context>& EventLoopHolder() {
  static std::unique_ptr<boost::asio::io_context> io(new boost::asio::io_context);
  return io;
}

}  // namespace

boost::asio::io_context& EventLoop() { return *EventLoopHolder(); }

void StopEventLoop() {
  std::lock_guard<std::mutex> lock(EventLoopMutex());
  // The holder is empty once ReleaseEventLoop has run.
  if (EventLoopHolder()) EventLoopHolder()->stop();
}

void ReleaseEventLoop() {
  // Destroying the loop destroys the handlers still pending, and with them
  // the sessions they hold.
  std::unique_ptr<boost::asio::io_context> io;
  {
    std::lock_guard<std::mutex> lock(EventLoopMutex());
    // Only the swap is done under the mutex; the loop is destroyed after the lock is gone, so the
    // destructors it triggers do not run with it held. EventLoop must not be called afterwards, as
    // the holder is then null.
    io.swap(EventLoopHolder());
  }
}

// These acceptor calls throw on failure, so a server object exists only if it is listening;
// RunListeners catches the exception.
server::server(boost::asio::io_context& io, const boost::asio::ip::tcp::endpoint& endpoint)
    : io_(io), acceptor_(io), port_(endpoint.port()) {
  acceptor_.open(endpoint.protocol());
  // Lets a restarted server bind the port while old connections still linger in the TIME_WAIT
  // state.
  acceptor_.set_option(boost::asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(boost::asio::socket_base::max_listen_connections);
  LogLine("waiting for connection on port " + std::to_string(port_) + "...");
}

server::~server() {
  LogLine("(" + FormatTimestamp() + ") session " + std::to_string(port_) + " has ended");
  flood_.Clear();
  boost::system::error_code ignored;
  acceptor_.close(ignored);
}

void server::StartAccept() {
  auto new_session = std::make_shared<session>(io_);
  // The pending accept holds the listener only weakly, so clearing the list can destroy it.
  // shared_from_this needs an owning shared_ptr, which is why the constructor does not start
  // accepting itself.
  std::weak_ptr<server> weak = shared_from_this();
  acceptor_.async_accept(new_session->socket(),
                         [weak, new_session](const boost::system::error_code& error) {
                           if (auto self = weak.lock()) self->HandleAccept(new_session, error);
                         });
}

void server::HandleAccept(std::shared_ptr<session> new_session,
                          const boost::system::error_code& error) {
  if (StopFlag().load() || io_.stopped()) return;
  if (error) {
    LogError("failed to accept connection: ", error.message());
  } else {
    boost::system::error_code endpoint_error;
    // Fails if the client has already disconnected; the session is then dropped and accepting goes
    // on.
    auto remote = new_session->socket().remote_endpoint(endpoint_error);
    if (!endpoint_error) {
      std::string address = remote.address().to_string();
      uint32_t delay = flood_.DelayFor(address, Tick32());
      if (delay > 0) {
        LogLine("warning: too frequent connection from " + address + ":" + std::to_string(port_) +
                " (delayed " + std::to_string(delay) + "ms)");
        platform::SleepMs(delay);
      }
      // The tick is read again because the delay may have moved time on.
      flood_.Record(address, Tick32());
      new_session->Start(port_);
    }
  }
  // One async_accept takes one connection, so it is renewed after errors too.
  StartAccept();
}

void RunListeners(const std::set<uint16_t>& configured_ports) {
  std::set<uint16_t> ports = configured_ports;
  if (ports.empty()) ports.insert(kDefaultPort);
  boost::asio::io_context& io = EventLoop();
  for (uint16_t port : ports) {
    // Binding to port 0 would make the system choose a port.
    if (port == 0) {
      LogError("port 0 is not a valid listening port (ignored)");
      continue;
    }
    // Every port is paired with every address: two ports and two addresses give up to four
    // listeners.
    for (const std::string& address : Settings().listen_addresses) {
      boost::system::error_code error;
      auto ip = boost::asio::ip::make_address(address, error);
      if (error) {
        LogError("invalid listen address '", address, "' (ignored)");
        continue;
      }
      try {
        auto listener = std::make_shared<server>(io, boost::asio::ip::tcp::endpoint(ip, port));
        listener->StartAccept();
        ServerList().push_back(listener);
      } catch (const std::exception&) {
        // A port that cannot be listened on is skipped; the others serve.
      }
    }
  }
  if (ServerList().empty()) return;
  while (!StopFlag().load()) {
    try {
      // Blocks until a handler has run or the loop is stopped. On a stopped loop it returns at
      // once, so without the stop flag this would spin.
      io.run_one();
    } catch (const std::exception& e) {
      // One session's failure must not stop the others.
      LogError("exception ", e.what());
    }
  }
}

void ReleaseListeners() { ServerList().clear(); }

}  // namespace buildserver
}  // namespace tarvix
