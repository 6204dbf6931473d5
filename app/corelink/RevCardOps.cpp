#include "app/corelink/RevCardOps.h"

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/DeviceLink.h"
#include "app/corelink/RyxCoreAPI.h"

namespace {

// The core hears the job's progress through this, with the job's function
// as user data; an empty function hears nothing.
void relayProgress(int status, int percent, void* user) {
  const auto* progress = static_cast<const RevCardOps::Progress*>(user);
  if (progress && *progress) (*progress)(status, percent);
}

void* progressUser(const RevCardOps::Progress& progress) {
  return const_cast<RevCardOps::Progress*>(&progress);
}

// Every call holds the wrapper's lock for its whole run, as the core is not
// re-entrant and a save takes seconds.
class CoreRevCardOps final : public RevCardOps {
 public:
  int writeRevCardParams_3(StructBoardParam* board, StructDispParam* disp, uint8_t reset,
                           int sendType, int selector, int displayIndex, uint8_t portTable,
                           const int* cardList, int cardCount, const Progress& progress) override {
    return api().run([&] {
      return Vantor_WriteRevCardParams_3(api().handle(), board, disp, reset, sendType, selector,
                                         displayIndex, portTable, cardList, cardCount,
                                         relayProgress, progressUser(progress));
    });
  }
  int writeRevCardParams(StructBoardParam* board, StructDispParam* disp, uint8_t reset,
                         const Progress& progress) override {
    return api().run([&] {
      return Vantor_WriteRevCardParams(api().handle(), board, disp, reset, relayProgress,
                                       progressUser(progress));
    });
  }
  int writeRevCardParams_2(const Progress& progress) override {
    return api().run([&] {
      return Vantor_WriteRevCardParams_2(api().handle(), relayProgress, progressUser(progress));
    });
  }
  int saveRevCardParams(const Progress& progress) override {
    return api().run([&] {
      return Vantor_SaveRevCardParams(api().handle(), relayProgress, progressUser(progress));
    });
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
  int changeRevDataPortOrder(StructDispParam* disp, int sendType, int selector, int displayIndex,
                             const int* cardList, int cardCount) override {
    return api().run([&] {
      return Vantor_ChangeRevDataPortOrder(api().handle(), disp, sendType, selector, displayIndex,
                                           cardList, cardCount);
    });
  }
  int readDispParamFromRev(int sender, int port, int card, StructBoardParam* board,
                           StructDispParam* disp) override {
    return api().run([&] {
      return Vantor_ReadDispParamFromRev(api().handle(), sender, port, card, board, disp);
    });
  }
  int readConnInfoFromRev(int sender, int port, int card) override {
    return api().run(
        [&] { return Vantor_ReadConnInfoFromRev(api().handle(), sender, port, card); });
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
    DataInteractionService::instance().connectDevice();
    return api().scanLedSystem();
  }

 private:
  static RyxCoreAPI& api() { return RyxCoreAPI::instance(); }
};

}  // namespace

RevCardOps& coreRevCardOps() {
  static CoreRevCardOps ops;
  return ops;
}
