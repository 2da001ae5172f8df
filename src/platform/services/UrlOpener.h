#pragma once
// Opens web and store addresses outside the game (the window's system browser through SDL; in
// headless runs nothing opens). Every request is recorded as a "url" event. Only addresses of the
// schemes a browser or store app handles (http, https, market) are passed on: an address from a
// settings file cannot make the system run a local file or program.
#include <functional>
#include <string>

namespace nr {

class Runtime;

class UrlOpener {
 public:
  // Gets the address once it has passed the scheme check; returns false when it could not open it.
  using Handler = std::function<bool(const std::string& url)>;

  explicit UrlOpener(Runtime& rt) : rt_(rt) {}

  // Returns whether the address was accepted (and, in the window, opened).
  bool Open(const std::string& url);
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  static bool AllowedScheme(const std::string& url);

 private:
  Runtime& rt_;
  Handler handler_;
};

}  // namespace nr
