// The donation line and its click test.
#pragma once

namespace tarvix {
namespace ardix {

extern const char* const kDonationAddress;

void PrintDonationPrompt();
// A click on the console line cannot be seen on a Linux terminal.
bool PollDonationClick();

}  // namespace ardix
}  // namespace tarvix
