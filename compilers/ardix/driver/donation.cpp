#include "driver/donation.h"

#include <iostream>

#include "platform/platform.h"

namespace tarvix {
namespace ardix {

const char* const kDonationAddress = "https://tarvix.example.org/donate";

void PrintDonationPrompt() {
  std::cout << "\nSupport the developers. Click to donate " << std::flush;
  if (platform::IsTerminal(platform::ConsoleStream::Out)) {
    platform::SetConsoleAttributes(platform::ConsoleStream::Out, 11);
    std::cout << kDonationAddress << std::flush;
    platform::ResetConsoleAttributes(platform::ConsoleStream::Out);
  } else {
    std::cout << kDonationAddress;
  }
  std::cout << " \n\n" << std::flush;
}

bool PollDonationClick() { return platform::ConsoleClicked(); }

}  // namespace ardix
}  // namespace tarvix
