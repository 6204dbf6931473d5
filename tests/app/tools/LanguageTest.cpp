// The tool dialogs show every text in the language the user chose: the
// brightness and gamma dialog, the controller chip's voltage and flash
// dialogs, the module information and the card information.
#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "tests/app/EmulatedWrapperTest.h"
#include "tests/app/WindowLanguage.h"
#include "tools/BoardInfosDialog.h"
#include "tools/CardInfoDialog.h"
#include "tools/LightnessSettingDialog.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/QEL7720_UpdateFlash.h"

namespace {

class ToolLanguage : public EmulatedWrapperTest {
 protected:
  void SetUp() override {
    EmulatedWrapperTest::SetUp();
    display.setHandle(api.createDisplay());
  }

  DisplayRef display;
  ReceiverConfigService service;
};

TEST_F(ToolLanguage, EveryToolDialogInOneLanguage) {
  // A module with a double clock and a null point, so that every value of
  // the module information has its text.
  StructBoardParam& board = *service.boardParam();
  board.SetDefaults();
  board.uDataType = 4;
  board.bDoubleClk = 1;
  board.bJump = 1;
  langcheck::expectEachInOneLanguage({
      {"brightness and gamma",
       [&] { return std::make_unique<LightnessSettingDialog>(nullptr, &display, &service); }},
      {"controller chip voltages",
       [] { return std::make_unique<QEL7720_AdvancedSettings>(); },
       {"VRef"}},
      {"controller chip flash", [] { return std::make_unique<QEL7720_UpdateFlash>(); }, {"Flash"}},
      {"module information", [&] { return std::make_unique<BoardInfosDialog>(nullptr, &service); }},
      // Its title is the caller's, translated there.
      {"card information",
       [&] { return std::make_unique<CardInfoDialog>(nullptr, &display, false, QString()); }},
  });
}

}  // namespace
