/*
 * Implements the receiving-card interface on top of the process-wide core wrapper. Calls the
 * wrapper already offers are passed straight on with their arguments unchanged; the others call
 * the library inside the wrapper's run, which supplies the locking. The class holds no data of its
 * own, so one shared object serves all callers, and the core's state stays in the wrapper.
 */
#include "app/corelink/RevCardOps.h"

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"

namespace {

// Every call holds the wrapper's lock for its whole run, as the core is not
// re-entrant and a save takes seconds. The calls the wrapper carries itself
// go through it, so each core write has one spelling.
class CoreRevCardOps final : public RevCardOps {
 public:
  int writeRevCardParams_3(StructBoardParam* board, StructDispParam* disp, const SendTarget& target,
                           uint8_t portTable, const Progress& progress) override {
    return api().writeRevCardParams_3(board, disp, target, portTable, progress);
  }
  int writeRevCardParams(StructBoardParam* board, StructDispParam* disp, uint8_t reset,
                         const Progress& progress) override {
    return api().writeRevCardParams(board, disp, reset, progress);
  }
  int writeRevCardParams_2(const Progress& progress) override {
    return api().writeRevCardParams_2(progress);
  }
  int saveRevCardParams(const Progress& progress) override {
    return api().saveRevCardParams(progress);
  }
  // A null display is every display of the core.
  int saveDisplayBrightness(int brightness, int contrast, int colorTemperature) override {
    return api().run([&] {
      return Vantor_SaveDisplayBrightness(nullptr, brightness, contrast, colorTemperature);
    });
  }
  int saveDisplayGamma(int gamma) override {
    return api().run([&] { return Vantor_SaveDisplayGamma(nullptr, gamma); });
  }
  int changeRevDataPortOrder(StructDispParam* disp, const SendTarget& target) override {
    // The library handle is fetched inside the locked call, together with its use. Of the target,
    // only the addressing fields go along; resetCoordinates and the plain-write flag play no part
    // in a port order.
    return api().run([&] {
      return Vantor_ChangeRevDataPortOrder(api().handle(), disp, target.sendType, target.selector,
                                           target.displayIndex, target.cardList(),
                                           target.cardCount());
    });
  }
  int readDispParamFromRev(int sender, int port, int card, StructBoardParam* board,
                           StructDispParam* disp) override {
    return api().run([&] {
      return Vantor_ReadDispParamFromRev(api().handle(), sender, port, card, board, disp);
    });
  }
  int readConnInfoFromRev(int sender, int port, int card) override {
    // Must go through the wrapper rather than call the library here: the wrapper also marks the
    // display handles as outdated and emits displaysReplaced.
    return api().readConnInfoFromRev(sender, port, card);
  }
  int writeDriverReg(StructBoardParam* board, StructDispParam* disp) override {
    return api().writeDriverReg(board, disp);
  }
  int setDisplayChannelColorAll(int red, int green, int blue) override {
    return api().setDisplayChannelColorAll(red, green, blue);
  }
  void smartSetResult(StructBoardParam* board, StructDispParam* disp) override {
    api().smartSetResult(board, disp);
  }
  int missingDeviceCode() override { return DeviceLink::missingDeviceCode(); }
  int rescan() override {
    // The connection has to come first, since the scan looks for sending cards over whatever
    // transport is then in place. The scan's count is the return value.
    DataInteractionService::instance().connectDevice();
    return api().scanLedSystem();
  }

 private:
  // Looked up at each call instead of being stored, so creating the binding does not by itself
  // create the core.
  static RyxCoreAPI& api() { return RyxCoreAPI::instance(); }
};

}  // namespace

RevCardOps& coreRevCardOps() {
  // Built on the first call; the language makes that initialisation happen once even when several
  // threads arrive together.
  static CoreRevCardOps ops;
  return ops;
}
