/*
 * An address goes through the scheme and character check, then is recorded as an event, then
 * reaches the handler if one is set; a refused one is logged and returns before the event.
 */
#include "platform/services/UrlOpener.h"

#include "platform/core/Runtime.h"

namespace nr {

bool UrlOpener::AllowedScheme(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "market://"})
    if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) {
      for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters in an address
      return true;
    }
  return false;
}

bool UrlOpener::Open(const std::string& url) {
  if (!AllowedScheme(url)) {
    rt_.LogError("not an address the game opens: \"" + url + "\"");
    return false;
  }
  rt_.RecordEvent("url", {{"url", url}});
  if (handler_ && !handler_(url)) {
    rt_.LogError("the system could not open " + url);
    return false;
  }
  return true;
}

}  // namespace nr
