/*
 * Holds two fixed colour lists, sixteen card colours and four backgrounds, and hands them out by
 * const reference, so callers share one copy and must keep their index within size().
 */
#include "app/settings/ScreenColors.h"

namespace {

const QStringList kCardColors{"#858585", "#858AC5", "#85B5C8", "#85C5C5", "#C58585", "#C585C5",
                              "#C5C585", "#85C585", "#918597", "#CDE6C7", "#FAB27B", "#9341D7",
                              "#485F70", "#A04070", "#4070A0", "#70A040"};
const QStringList kBackgroundColors{"#F5F5F5", "#E5F5F5", "#E5F5E5", "#E0E5F5"};

}  // namespace

namespace CommonService {

const QStringList& cardColors() { return kCardColors; }
const QStringList& backgroundColors() { return kBackgroundColors; }

}  // namespace CommonService
