/*
 * Checks an address, hands it to SDL only in browser mode, then records it in static state and
 * notifies listeners.
 */
#include "engine/platform/StorePage.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr std::string_view kScheme = "https://";
}  // namespace

bool StorePage::IsAllowed(const std::string& url) {
  // Plain printable text only: the address goes to another program.
  bool printable =
      std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c < 127; });
  return printable && url.size() > kScheme.size() && url.starts_with(kScheme);
}

bool StorePage::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warn("not opening \"" + url + "\": only https:// store pages are opened");
    return false;
  }
  if (mode_ == Mode::kBrowser && SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  // Set before Notify, so a listener calling LastOpened sees this address; failures above keep the
  // previous one.
  lastOpened_ = url;
  onOpened.Notify(url);
  return true;
}

}  // namespace engine
