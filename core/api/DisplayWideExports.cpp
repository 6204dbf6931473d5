// Live adjustments on one display or all of them, each resending only the
// blocks it affects: brightness/gamma, channel colours, blanking, driver
// registers, data-port order and correction data.
#include <algorithm>
#include <cstring>

#include "core/api/CoreContext.h"
#include "core/api/WriteRoad.h"
#include "core/base/ExportGuard.h"
#include "core/base/LibrarySettings.h"
#include "core/blocks/CardBlockWriters.h"
#include "core/blocks/DisplayWideOps.h"
#include "core/cards/SendingCardList.h"
#include "core/engine/RegisterDataBlock.h"
#include "core/model/DisplayList.h"
#include "core/protocol/ChunkedAccess.h"
#include "vantor/Vantor.h"

namespace {

// Both the size of the stack buffer in Vantor_WriteDriverReg and the limit handed to
// BuildDriverRegData, so the two cannot drift apart.
constexpr int kDriverRegDataSize = 4096;

// The operation on the display or, for a null display, on each display of
// the context in turn, the first failing one ending the walk. No context
// means nothing to do for a null display. fn also gets where the context
// keeps the rate of the card prepared last; a display handed in without a
// context, which no display of ours is, works at a rate of its own.
template <typename Fn>
int OnDisplayOrAll(DisplayObject* display, Fn&& fn) {
  return GuardedResult(kCoreRoad, [&] {
    CoreContext* ctx = CurrentContext();
    // Gives the reference below something to bind to when there is no context. With a context,
    // what fn writes goes into the context's own field and lasts beyond this call.
    float ownRate = kUnpreparedFrameRate;
    float& lastPreparedCardRate = ctx ? ctx->lastPreparedCardRate : ownRate;
    // A display that is passed in is handled alone, and this comes before the context test, so it
    // works without a context too.
    if (display) return fn(*display, lastPreparedCardRate);
    if (!ctx) return 0;
    for (int i = 0; i < ctx->displays.EffectiveCount(); ++i) {
      DisplayObject* d = ctx->displays[i];
      if (!d) continue;
      // Nothing is rolled back: if the second of three displays fails, the first keeps its change
      // and the third is never reached.
      if (const int rc = fn(*d, lastPreparedCardRate); rc != 0) return rc;
    }
    return 0;
  });
}

// The displays a card's picture is placed among.
const DisplayList& ContextDisplays() {
  // The function returns a reference, so the empty list used without a context must outlive the
  // call. A local or temporary list would leave the caller with a dangling reference.
  static const DisplayList kNone;
  const CoreContext* ctx = CurrentContext();
  return ctx ? ctx->displays : kNone;
}

// Sets the colours and then the driver registers that go with them. The first failure is the
// result, and both steps share the same rate reference, so the second sees any rate the first one
// stored.
int SetChannels(DisplayObject& d, int channel1, int channel2, int channel3,
                float& lastPreparedCardRate) {
  int rc =
      SetChannelColor(d, channel1, channel2, channel3, ContextDisplays(), lastPreparedCardRate);
  // Runs only once the colours have gone through; after a failure the registers stay unsent.
  if (rc == 0) rc = WriteChannelDriverRegs(d, lastPreparedCardRate);
  return rc;
}

// For exports that cannot work without a context. The null test comes before the guard, so a body
// passed here may dereference ctx without a check of its own.
template <typename Body>
int ContextExport(CoreContext* ctx, Body&& body) {
  if (!ctx) return VANTOR_INVALID_PARAMETER;
  return GuardedResult(kCoreRoad, std::forward<Body>(body));
}

}  // namespace

VANTOR_API int Vantor_SetDisplayBrightness(DisplayObject* display, int brightness, int contrast,
                                           int colourTemperature) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    return SetBrightness(d, brightness, contrast, colourTemperature, lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_SaveDisplayBrightness(DisplayObject* display, int brightness, int contrast,
                                            int colourTemperature) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    // SaveBrightnessAndGamma receives only the display, not the new values, so they have to be
    // stored in the display before it runs.
    ApplyBrightness(d, brightness, contrast, colourTemperature);
    return SaveBrightnessAndGamma(d, lastPreparedCardRate);
  });
}

VANTOR_API void Vantor_GetDisplayBrightness(DisplayObject* display, int* brightness, int* contrast,
                                            int* colourTemperature) {
  // Null does not mean every display here, as it does for the setters: there is just one set of
  // outputs, and it is left untouched.
  if (!display) return;
  GuardedVoid([&] {
    // A display can hold several records; the first one answers for the whole display.
    const StructDispParam& disp = *display->dispParams[0];
    if (brightness) *brightness = disp.uBright;
    if (contrast) *contrast = disp.uContrast;
    if (colourTemperature) *colourTemperature = disp.uClrTemperature;
  });
}

VANTOR_API int Vantor_SetDisplayGamma(DisplayObject* display, int gamma) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    // Drops any type set earlier, so the single value counts from now on. Vantor_SaveDisplayGamma
    // leaves the type alone instead.
    d.gammaInfo.uGammaType = 0;
    // The clamp has to work on the int: the cast keeps only the low 8 bits, so an unclamped 300
    // would turn into 44.
    d.gammaInfo.uGamma = static_cast<uint8_t>(ClampGamma(gamma));
    return WriteDisplayGamma(d, lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_SaveDisplayGamma(DisplayObject* display, int gamma) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    // The gamma type stays: custom tables are saved as they are.
    d.gammaInfo.uGamma = static_cast<uint8_t>(ClampGamma(gamma));
    return SaveBrightnessAndGamma(d, lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_SetDisplayGammaCustom(DisplayObject* display, const uint16_t* red,
                                            const uint16_t* green, const uint16_t* blue,
                                            int count) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    // With a null display, the same caller arrays are applied to each display in turn, so they
    // must stay valid until the call returns.
    ApplyCustomGamma(d.gammaInfo, red, green, blue, count);
    return WriteDisplayGamma(d, lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_SaveDisplayGammaCustom(DisplayObject* display, const uint16_t* red,
                                             const uint16_t* green, const uint16_t* blue,
                                             int count) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    ApplyCustomGamma(d.gammaInfo, red, green, blue, count);
    return SaveBrightnessAndGamma(d, lastPreparedCardRate);
  });
}

VANTOR_API void Vantor_GetDisplayGamma(DisplayObject* display, int* type, int* gamma, uint16_t* red,
                                       uint16_t* green, uint16_t* blue, uint16_t* count) {
  if (!display) return;
  GuardedVoid([&] {
    if (type) *type = display->gammaInfo.uGammaType;
    if (gamma) *gamma = display->gammaInfo.uGamma;
    // The type and the gamma are already stored at this point, so an exception while the tables
    // are read leaves those two set and count unwritten.
    const int copied = ReadDisplayGamma(*display, red, green, blue, LastPreparedCardRate());
    if (count) *count = static_cast<uint16_t>(copied);
  });
}

VANTOR_API int Vantor_SetDisplayChannelColor(DisplayObject* display, int channel1, int channel2,
                                             int channel3) {
  // OnDisplayOrAll has a guard of its own, but the fallback below runs outside it; this outer
  // guard covers that part as well.
  return GuardedResult(kCoreRoad, [&] {
    const int rc = OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
      return SetChannels(d, channel1, channel2, channel3, lastPreparedCardRate);
    });
    CoreContext* ctx = CurrentContext();
    // Success and every other failure go straight back. Only the missing receiving card leads to
    // the fallback, which needs a context because the built-in display lives there.
    if (rc != VANTOR_NO_RECEIVING_CARD || !ctx) return rc;
    // No receiving card to take it: the built-in display does.
    return SetChannels(ctx->displays.smartSettingDisplay, channel1, channel2, channel3,
                       ctx->lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_DisplayOff(DisplayObject* display, int off, int byGamma) {
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    return SetOff(d, off, byGamma, lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_GenBrightnessData(DisplayObject* display, int brightness, int contrast,
                                        int colourTemperature, int part, uint8_t* frame) {
  // One frame buffer can serve one display only, so null is not taken as all displays. The size of
  // the buffer is not passed on: the caller must provide enough room.
  if (!display || !frame) return 0;
  return Guarded<int>(0, [&] {
    return BuildBrightnessFrame(DisplayDefaultCard(*display), *display, brightness, contrast,
                                colourTemperature, part, LastPreparedCardRate(), frame);
  });
}

VANTOR_API int Vantor_DisplayDemuraDataWrite(DisplayObject* display, int mode,
                                             const uint8_t* data) {
  // Must come before OnDisplayOrAll, which would take the null as a request to write the same
  // correction data to every display.
  if (!display) return 0;
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    return WriteDemura(d, mode, data, lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_DisplayDemuraDataSave(DisplayObject* display, int mode, const uint8_t* data,
                                            ProgressCallback progress, void* user) {
  // As for the write, null ends here rather than saving one display's data to all of them.
  if (!display) return 0;
  return OnDisplayOrAll(display, [&](DisplayObject& d, float& lastPreparedCardRate) {
    return SaveDemura(d, mode, data, progress, user, ContextDisplays(), lastPreparedCardRate);
  });
}

VANTOR_API int Vantor_WriteDriverReg(CoreContext* ctx, StructBoardParam* board,
                                     StructDispParam* disp) {
  return ContextExport(ctx, [&]() -> int {
    if (!board || !disp) return VANTOR_INVALID_PARAMETER;
    // The three tables are copied into every record of each display before anything is sent, so
    // the model keeps them even when the sending fails.
    ForEachEffective(*ctx, [&](DisplayObject& d) {
      for (auto& record : d.dispParams) {
        std::memcpy(record->tbl_DriverRegRed, disp->tbl_DriverRegRed,
                    sizeof record->tbl_DriverRegRed);
        std::memcpy(record->tbl_DriverRegGreen, disp->tbl_DriverRegGreen,
                    sizeof record->tbl_DriverRegGreen);
        std::memcpy(record->tbl_DriverRegBlue, disp->tbl_DriverRegBlue,
                    sizeof record->tbl_DriverRegBlue);
      }
    });
    uint8_t data[kDriverRegDataSize] = {};
    const int length =
        BuildDriverRegData(*board, *disp, data, kDriverRegDataSize, ctx->lastPreparedCardRate);
    // No data to send counts as success; the tables copied above stay in the model.
    if (length < 1) return VANTOR_OK;
    const FrameAddress all = FrameAddress::Make(kBroadcastObjectByte);
    // The same data goes out twice, with 0 and then 1 as the second argument. The second round is
    // skipped if the first fails.
    int rc = WriteDriverRegFrames(all, 0, data, length);
    if (rc == 0) rc = WriteDriverRegFrames(all, 1, data, length);
    return rc;
  });
}

VANTOR_API int Vantor_ChangeRevDataPortOrder(CoreContext* ctx, StructDispParam* disp, int mode,
                                             int /*selector*/, int /*displayIndex*/,
                                             const int32_t* list, int listCount) {
  return ContextExport(ctx, [&]() -> int {
    if (!disp) return VANTOR_INVALID_PARAMETER;
    // Modes 0 and 1 ignore the caller's list, and its count is passed on as 0. Mode 2 with a null
    // list is accepted for a count of 0 but refused for a count of 4.
    const bool listed = mode != 0 && mode != 1;
    if (listed && listCount > 0 && !list) return VANTOR_INVALID_PARAMETER;
    // Works on the caller's own record, so the caller sees the clamped values afterwards.
    ClampDispRecord(*disp);
    // Has to stay ahead of the next line, which reads the work mode; run later, the flag could
    // rest on an old mode.
    if (ctx->detectWorkMode) ctx->DetectWorkMode();
    // The condition is the whole && expression: work mode 3 gives 1 only if there is a sending
    // card, and 0 without one.
    const int twoBank = !SendingCards().empty() && Settings().workMode == 3 ? 1 : 0;
    // Every display turned for the writes is turned back on the way out.
    RotationGuard rotation(*ctx);
    for (int i = 0; i < ctx->displays.EffectiveCount(); ++i) {
      DisplayObject* d = ctx->displays.Effective(i);
      if (!d) continue;
      d->twoBankFlag = twoBank;
      rotation.Remap(*d);
      const int rc = ChangeDataPortOrder(*d, *disp, mode, list, listed ? listCount : 0,
                                         ctx->displays, ctx->lastPreparedCardRate);
      // Leaves before the sending cards are touched. Displays already handled keep their new
      // order.
      if (rc != 0) return rc;
    }
    // Reached only when every display succeeded; the sending cards get the same flag the displays
    // got.
    ForEachSendingCard([&](int, CCardTransBase& card) { card.UpdatePortAreaFlag(twoBank); });
    if (mode == 0) SetSendingCardsReset(1);
    // Passes false where CoreContext::SaveParams passes true: the parameters are sent but not
    // saved.
    return ctx->WriteSendingCardParams(false, nullptr, nullptr);
  });
}
