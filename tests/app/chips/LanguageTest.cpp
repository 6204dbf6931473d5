// The panel shown for a driver chip without one of its own speaks the
// user's language.
#include "chips/engine/ChipPanel.h"
#include "tests/app/WindowLanguage.h"

namespace {

TEST(ChipPanelLanguage, ThePlaceholderPanelInOneLanguage) {
  langcheck::expectEachInOneLanguage({
      {"placeholder panel",
       [] { return std::make_unique<PlaceholderChipPanel>(QStringLiteral("ICN2053Display")); }},
  });
}

}  // namespace
