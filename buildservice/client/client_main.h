#pragma once

namespace tarvix {
namespace buildclient {

// drovex_client's entry: banner, arguments, one session; the exit code.
int ClientMain(int argc, char** argv);

}  // namespace buildclient
}  // namespace tarvix
