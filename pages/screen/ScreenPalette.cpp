/*
 * Looks up a colour in one of two settings lists by index.
 */
#include "pages/screen/ScreenPalette.h"

#include <QStringList>

#include "app/settings/ScreenColors.h"

namespace {

QColor entry(const QStringList& list, int index) {
  // With 4 entries, index 4 or -1 reads entry 0; an empty list gives an invalid colour.
  return QColor(list.value(index >= 0 && index < list.size() ? index : 0));
}

}  // namespace

namespace screenpalette {

QColor background(int sendingCard) { return entry(CommonService::backgroundColors(), sendingCard); }

QColor cardColor(int port) { return entry(CommonService::cardColors(), port); }

}  // namespace screenpalette
