/*
 * Supplies the RevCardOps object for the receiving-card operations. Here only rescan reaches the
 * device; the other calls that return a code answer kRevCardOpUnavailable at once, and
 * smartSetResult does nothing.
 */
#include "app/RevCardOps.h"

#include "app/DataInteractionService.h"
#include "app/RyxCoreAPI.h"

namespace {

class CoreRevCardOps final : public RevCardOps {
 public:
  // The parameters are unnamed because they are not used: the structures stay unchanged and the
  // progress function is never called, so a caller has to go by the returned code alone.
  int writeRevCardParams_3(StructBoardParam*, StructDispParam*, uint8_t, int, int, int, uint8_t,
                           const int*, int, const Progress&) override {
    return kRevCardOpUnavailable;
  }
  int writeRevCardParams(StructBoardParam*, StructDispParam*, uint8_t, const Progress&) override {
    return kRevCardOpUnavailable;
  }
  int writeRevCardParams_2(const Progress&) override { return kRevCardOpUnavailable; }
  int saveRevCardParams(const Progress&) override { return kRevCardOpUnavailable; }
  int saveDisplayBrightness(int, int, int) override { return kRevCardOpUnavailable; }
  int saveDisplayGamma(int) override { return kRevCardOpUnavailable; }
  int changeRevDataPortOrder(StructDispParam*, int, int, int, const int*, int) override {
    return kRevCardOpUnavailable;
  }
  int readDispParamFromRev(int, int, int, StructBoardParam*, StructDispParam*) override {
    return kRevCardOpUnavailable;
  }
  int readConnInfoFromRev(int, int, int) override { return kRevCardOpUnavailable; }
  int writeDriverReg(StructBoardParam*, StructDispParam*) override { return kRevCardOpUnavailable; }
  int setDisplayChannelColorAll(int, int, int) override { return kRevCardOpUnavailable; }
  void smartSetResult(StructBoardParam*, StructDispParam*) override {}
  // The device is reopened first because the scan's frames travel over it. connectDevice returns
  // no code, so the caller gets only the scan's result.
  int rescan() override {
    DataInteractionService::instance().connectDevice();
    return RyxCoreAPI::instance().scanLedSystem();
  }
};

}  // namespace

// One object for the whole process, created on first use; callers borrow it and must not delete
// it.
RevCardOps& coreRevCardOps() {
  static CoreRevCardOps ops;
  return ops;
}
