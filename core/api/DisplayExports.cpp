// Exports of the displays and their card layout.
#include "core/base/ExportGuard.h"
#include "core/model/DisplayList.h"
#include "vantor/Vantor.h"

namespace {

// Finds the card and runs fn on it inside the guard. A null display or a position without a card
// leaves everything unchanged, and the caller is not told.
template <typename Fn>
void SetOnCard(DisplayObject* display, int row, int column, Fn&& fn) {
  if (!display) return;
  GuardedVoid([&] {
    if (CCardRecASIC* card = display->Card(row, column)) fn(*card);
  });
}

// Returns fn's result as an int, and 0 for a null display, a missing card or a failure. A caller
// cannot tell such a 0 from a card whose value really is 0.
template <typename Fn>
int GetFromCard(DisplayObject* display, int row, int column, Fn&& fn) {
  if (!display) return 0;
  return Guarded<int>(0, [&] {
    const CCardRecASIC* card = display->Card(row, column);
    return card ? static_cast<int>(fn(*card)) : 0;
  });
}

// Passes a mutable display, unlike GetFromCard, because exports such as Vantor_RevCardAdd change
// the display and also return a number.
template <typename Fn>
int GetFromDisplay(DisplayObject* display, Fn&& fn) {
  if (!display) return 0;
  return Guarded<int>(0, [&] { return static_cast<int>(fn(*display)); });
}

// The null check comes before the guard, so fn can rely on a valid reference.
template <typename Fn>
void SetOnDisplay(DisplayObject* display, Fn&& fn) {
  if (!display) return;
  GuardedVoid([&] { fn(*display); });
}

// The display at an effective position, or null.
DisplayObject* EffectivePosition(CoreContext& ctx, int index) {
  // The effective count and the real count are separate limits, and the index must be below both
  // before the array is read.
  if (index < 0 || index >= EffectiveDisplayCount(ctx) || index >= ctx.displayCount) return nullptr;
  return ctx.displays[index];
}

}  // namespace

VANTOR_API DisplayObject* Vantor_CreateDisplay(CoreContext* ctx) {
  if (!ctx) return nullptr;
  return Guarded<DisplayObject*>(nullptr, [&] { return AddDisplay(*ctx); });
}

// The display is handed on without a check here; only the context is tested for null.
VANTOR_API void Vantor_DestroyDisplay(CoreContext* ctx, DisplayObject* display) {
  if (!ctx) return;
  GuardedVoid([&] { DestroyDisplay(*ctx, display); });
}

// This is the effective count, while Vantor_GetDisplay checks its index against displayCount, so
// the two limits need not agree.
VANTOR_API int Vantor_GetDisplayCount(CoreContext* ctx) {
  if (!ctx) return 0;
  return Guarded<int>(0, [&] { return EffectiveDisplayCount(*ctx); });
}

// The index is cut to a signed byte before the range check. 200 becomes -56 and gives null, but
// 256 becomes 0 and gives the first display.
VANTOR_API DisplayObject* Vantor_GetDisplay(CoreContext* ctx, int index) {
  if (!ctx) return nullptr;
  const int position = static_cast<int8_t>(index);
  if (position < 0 || position >= ctx->displayCount) return nullptr;
  return ctx->displays[position];
}

// The result points into the context, so it is valid only as long as the context is, and the
// caller does not own it.
VANTOR_API DisplayObject* Vantor_GetDisplayForSmartSetting(CoreContext* ctx) {
  return ctx ? &ctx->smartSettingDisplay : nullptr;
}

VANTOR_API void Vantor_SetDisplayLeft(DisplayObject* display, int left) {
  SetOnDisplay(display, [&](DisplayObject& d) { d.left = left; });
}

VANTOR_API void Vantor_SetDisplayTop(DisplayObject* display, int top) {
  SetOnDisplay(display, [&](DisplayObject& d) { d.top = top; });
}

VANTOR_API int Vantor_GetDisplayLeft(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.left; });
}

VANTOR_API int Vantor_GetDisplayTop(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.top; });
}

VANTOR_API int Vantor_GetDisplayWidth(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.GetDisplayWidth(); });
}

VANTOR_API int Vantor_GetDisplayHeight(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.GetDisplayHeight(); });
}

// Only the low byte is passed on: 0x102 sets type 2, and -1 sets 255.
VANTOR_API void Vantor_SetDisplayType(DisplayObject* display, int type) {
  SetOnDisplay(display, [&](DisplayObject& d) { d.SetType(type & 0xFF); });
}

VANTOR_API int Vantor_GetDisplayType(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.type; });
}

// Rows and columns are set and read with the same kTargetCurrent, so Vantor_GetRevNumV and
// Vantor_GetRevNumH look at the target changed here.
VANTOR_API void Vantor_SetRevNumV(DisplayObject* display, int rows) {
  SetOnDisplay(display, [&](DisplayObject& d) { d.SetRowCount(rows, kTargetCurrent); });
}

VANTOR_API void Vantor_SetRevNumH(DisplayObject* display, int columns) {
  SetOnDisplay(display, [&](DisplayObject& d) { d.SetColumnCount(columns, kTargetCurrent); });
}

VANTOR_API int Vantor_GetRevNumV(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.GetRowCount(kTargetCurrent); });
}

VANTOR_API int Vantor_GetRevNumH(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.GetColumnCount(kTargetCurrent); });
}

// The three state queries return 1 on a match. They also return 0 where there is no card, so three
// zeros do not prove that a card is in some other state.
VANTOR_API int Vantor_RevIsInit(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column,
                     [](const CCardRecASIC& c) { return c.state == kCardInit; });
}

VANTOR_API int Vantor_RevIsActive(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column,
                     [](const CCardRecASIC& c) { return c.state == kCardActive; });
}

VANTOR_API int Vantor_RevIsVirtual(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column,
                     [](const CCardRecASIC& c) { return c.state == kCardVirtual; });
}

// The state is a single value, so entering one state leaves the previous one. No check is made of
// which state the card was in.
VANTOR_API void Vantor_RevEnterInit(DisplayObject* display, int row, int column) {
  SetOnCard(display, row, column, [](CCardRecASIC& c) { c.state = kCardInit; });
}

VANTOR_API void Vantor_RevEnterActive(DisplayObject* display, int row, int column) {
  SetOnCard(display, row, column, [](CCardRecASIC& c) { c.state = kCardActive; });
}

VANTOR_API void Vantor_RevEnterVirtual(DisplayObject* display, int row, int column) {
  SetOnCard(display, row, column, [](CCardRecASIC& c) { c.state = kCardVirtual; });
}

// Sizes and positions are kept in 16 signed bits and are not range-checked: 40000 is stored as
// -25536, and the matching getter returns that number.
VANTOR_API void Vantor_RevSetWidthUser(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column,
            [&](CCardRecASIC& c) { c.widthUser = static_cast<int16_t>(value); });
}

VANTOR_API void Vantor_RevSetHeightUser(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column,
            [&](CCardRecASIC& c) { c.heightUser = static_cast<int16_t>(value); });
}

// Negative positions within the 16-bit range are kept and read back with their sign.
VANTOR_API void Vantor_RevSetLeft(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column, [&](CCardRecASIC& c) { c.left = static_cast<int16_t>(value); });
}

VANTOR_API void Vantor_RevSetTop(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column, [&](CCardRecASIC& c) { c.top = static_cast<int16_t>(value); });
}

// The ID, sending card and port numbers are cut to one byte: 300 is stored as 44, and -1 as 255.
VANTOR_API void Vantor_RevSetID(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column, [&](CCardRecASIC& c) { c.ID = static_cast<uint8_t>(value); });
}

VANTOR_API void Vantor_RevSetTransID(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column,
            [&](CCardRecASIC& c) { c.transCardID = static_cast<uint8_t>(value); });
}

VANTOR_API void Vantor_RevSetNetport(DisplayObject* display, int row, int column, int value) {
  SetOnCard(display, row, column,
            [&](CCardRecASIC& c) { c.netPort = static_cast<uint8_t>(value); });
}

// Reads back the stored 16-bit value, which is not necessarily the number given to the setter.
VANTOR_API int Vantor_RevGetWidthUser(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.widthUser; });
}

VANTOR_API int Vantor_RevGetHeightUser(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.heightUser; });
}

VANTOR_API int Vantor_RevGetLeft(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.left; });
}

VANTOR_API int Vantor_RevGetTop(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.top; });
}

VANTOR_API int Vantor_RevGetID(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.ID; });
}

VANTOR_API int Vantor_RevGetTransID(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.transCardID; });
}

VANTOR_API int Vantor_RevGetNetport(DisplayObject* display, int row, int column) {
  return GetFromCard(display, row, column, [](const CCardRecASIC& c) { return c.netPort; });
}

// A result of 0 can also mean a null display or a failed call.
VANTOR_API int Vantor_RevCardAdd(DisplayObject* display) {
  return GetFromDisplay(display, [](DisplayObject& d) { return d.RevCardAdd(); });
}

VANTOR_API void Vantor_RevCardDelete(DisplayObject* display, int column) {
  SetOnDisplay(display, [&](DisplayObject& d) { d.RevCardDelete(column); });
}

VANTOR_API void Vantor_DeleteAllRev(DisplayObject* display) {
  SetOnDisplay(display, [](DisplayObject& d) { d.DeleteAllCards(); });
}

// Copies the whole first board record into the caller's structure. The return value is 0 in every
// case, so it does not show whether a copy was made; an index without a display leaves the
// structure as it was. A caller that needs to know can fill the structure with a recognisable
// value first.
VANTOR_API int Vantor_GetBoardParam(CoreContext* ctx, int index, StructBoardParam* out) {
  if (!ctx || !out) return 0;
  GuardedVoid([&] {
    if (const DisplayObject* d = EffectivePosition(*ctx, index)) *out = *d->boardParams[0];
  });
  return 0;
}

// Works like Vantor_GetBoardParam, but copies the first display record, with the same index limits
// and the same constant result.
VANTOR_API int Vantor_GetDispParam(CoreContext* ctx, int index, StructDispParam* out) {
  if (!ctx || !out) return 0;
  GuardedVoid([&] {
    if (const DisplayObject* d = EffectivePosition(*ctx, index)) *out = *d->dispParams[0];
  });
  return 0;
}
