// The screen editors' colour lists: one colour for each port's cards and
// one background for each sending card.
#pragma once

#include <QStringList>

namespace CommonService {

const QStringList& cardColors();
const QStringList& backgroundColors();

}  // namespace CommonService
