/*
 * Turns the command line into one build session and its outcome into the process exit code. It
 * resolves the host and packs the command text first, then constructs a client, which queues the
 * connect, and runs the io loop on a thread until the session has no work left.
 */
#include "client_main.h"

#include <exception>
#include <iostream>
#include <memory>
#include <thread>

#include "client.h"
#include "packet/file_compression.h"
#include "packet/packet_frame.h"

namespace tarvix {
namespace buildclient {

int ClientMain(int argc, char** argv) {
  packet::InstallLibraryLogHandler();
  std::cout << "Drovex Client Version " << kClientVersion << "\n"
            << "Remote build client of the Tarvix tool-chain for PIC microcontrollers\n"
            << "Copyright (c) the Tarvix developers\n"
            << "https://tarvix.org\n"
            << "\n"
            << std::flush;
  if (argc - 1 != 7) {
    std::cerr << "Usage: client <vers> <host> <port> <in> <out> <log> <cmd>\n";
    return 1;
  }
  try {
    boost::asio::io_context io;
    tcp::resolver resolver(io);
    tcp::resolver::results_type endpoints =
        resolver.resolve(argv[2], argv[3], tcp::resolver::address_configured);
    bool packed_ok = false;
    std::string command_text = packet::PackCommandText(argv[7], &packed_ok);
    if (!packed_ok) {
      std::cerr << "Internal error: failed to process command line\n";
      return 2;
    }
    auto session = std::make_unique<client>(io, endpoints, argv[1], argv[4], argv[5], argv[6],
                                            command_text);
    std::thread runner([&io] { io.run(); });
    runner.join();
    // A failure of the client wins over the compiler's code. With exit_code 0 and no result
    // received, result_code is still -1.
    int code = session->exit_code != 0 ? session->exit_code : session->result_code;
    return code;
  } catch (const std::exception& e) {
    // Reached for instance when the host or port does not resolve.
    ReportClientError(e.what());
    return -1;
  }
}

}  // namespace buildclient
}  // namespace tarvix
