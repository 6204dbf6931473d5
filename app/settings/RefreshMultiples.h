// The refresh multiples a chip panel offers, by gray levels and priority
// mode.
#pragma once

#include <QList>

namespace CommonService {

const QList<int>& refreshTimesOptions(int grayLevels, int priorityMode);

}  // namespace CommonService
