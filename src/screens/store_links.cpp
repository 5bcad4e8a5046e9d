/*
 * Finds the store link for a page on the running platform and opens it when a button is pressed.
 * linksOn gives a row of three links for the platform, and storeLink picks one by the number of
 * the page, so both must keep the same order. A page without a link still clicks, but opens
 * nothing.
 */
#include "screens/store_links.h"

#include "build_settings.h"

namespace keno {
namespace {

/// In the order of `StorePage`.
using Links = std::array<std::optional<std::string_view>, 3>;

Links linksOn(runtime::PlatformType platform, bool freeEdition) {
  using enum runtime::PlatformType;
  using namespace build;
  constexpr auto none = std::nullopt;

  switch (platform) {
    case Android:
      return {androidDeveloperLink, androidAppLink, androidDeveloperLink};
    case Ios:
      // Only here does the edition matter, and only for the app's own page.
      return {iosDeveloperLink, freeEdition ? iosFreeAppLink : iosPaidAppLink, iosDeveloperLink};
    case MacOs:
      return {none, macAppLink, iosDeveloperLink};
    case WindowsPhone:
      return {none, winPhoneAppLink, winPhonePublisherLink};
    case Windows8Store:
      return {none, win8AppLink, win8OtherAppLink};
    case Other:
      break;
  }
  return {none, none, iosDeveloperLink};
}

}  // namespace

std::optional<std::string_view> storeLink(StorePage page, runtime::PlatformType platform,
                                          std::string_view configuration) {
  return linksOn(platform, configuration == GameState::freeApp).at(static_cast<std::size_t>(page));
}

void StoreButton::onPress() {
  click();
  if (const auto link = storeLink(page_, world.platform.type(), build::configuration)) {
    world.platform.openLink(*link);
  }
}

}  // namespace keno
