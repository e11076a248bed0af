#pragma once
// Opens web addresses (store pages, the studio's site) in the system browser.
// Only http and https addresses in plain printable ASCII are opened; anything
// else is refused with an error, since addresses may come from downloaded
// promotion data. Accepted addresses are reported on the "url" channel.
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace contrail {

// `text` made safe as one part of an address: every byte but letters, digits
// and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

class AddressOpener {
 public:
  // Report only reports; Launch also hands the address to xdg-open.
  enum class Mode { Report, Launch };

  explicit AddressOpener(Mode mode = Mode::Report);
  AddressOpener(const AddressOpener&) = delete;
  AddressOpener& operator=(const AddressOpener&) = delete;
  ~AddressOpener();

  // Whether the address was accepted and, when launching, xdg-open started.
  bool Open(std::string_view address);

 private:
  void ReapFinished();

  Mode mode_;
  // xdg-open is not waited for: it hands the address on and exits, and its
  // exit is collected without blocking at the next Open or on destruction.
  // One still running then is left to the system when the game exits.
  std::vector<pid_t> launched_;
};

}  // namespace contrail
