// The names of the driver chips and row decoders by their codes, each
// chip's class and channel count, and the lists a user picks from. The
// chip class and the generic chip's name are texts of the "CommonService"
// translation context.
#pragma once

#include <QHash>
#include <QString>

namespace CommonService {

QString chipName(quint16 code);
QString chipClass(quint16 code);
int chipChannels(quint16 code);
QString decoderName(quint16 code);

// The chips and row decoders a user may pick. Not safe on two threads.
const QHash<quint16, QString>& supportedChips();
const QHash<quint16, QString>& decoderChips();

}  // namespace CommonService
