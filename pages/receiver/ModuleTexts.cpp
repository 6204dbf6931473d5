/*
 * Turns record codes and counts into display text, translated in the page's own context so that
 * the page's translations serve here as well. The functions keep no state, so a language change
 * needs no more than calling them again.
 */
#include "pages/receiver/ModuleTexts.h"

#include <QCoreApplication>

#include "app/settings/ChipNames.h"

namespace module_texts {

// Each text is a literal inside its translate call, which lets Qt's extraction find it. Codes
// between the cases, such as 2 and 3, give the empty text.
QString moduleTypeText(int dataType) {
  switch (dataType) {
    case 0:
      return QCoreApplication::translate("ReceiverConfigPage", "Parallel");
    case 1:
      return QCoreApplication::translate("ReceiverConfigPage", "R-Z Code");
    case 4:
      return QCoreApplication::translate("ReceiverConfigPage", "3 color 16 dot serial");
    case 5:
      return QCoreApplication::translate("ReceiverConfigPage", "3 color 12 dot serial");
    case 6:
      return QCoreApplication::translate("ReceiverConfigPage", "3 color 8 dot serial");
    case 7:
      return QCoreApplication::translate("ReceiverConfigPage", "3 color 4 dot serial");
    case 8:
      return QCoreApplication::translate("ReceiverConfigPage", "3 color 2 dot serial");
    case 9:
      return QCoreApplication::translate("ReceiverConfigPage", "3 color 1 dot serial");
    default:
      return QString();
  }
}

QString scanModeText(int scanNum) {
  return scanNum == 1 ? QCoreApplication::translate("ReceiverConfigPage", "Static")
                      : QCoreApplication::translate("ReceiverConfigPage", "%1 Scan").arg(scanNum);
}

// A width of 64 with 16 scans and 2 breaks reads "64 * 32".
QString moduleSizeText(int width, int scanNum, int breakNum) {
  return QCoreApplication::translate("ReceiverConfigPage", "%1 * %2")
      .arg(width)
      .arg(scanNum * breakNum);
}

QString yesNoText(bool yes) {
  return yes ? QCoreApplication::translate("ReceiverConfigPage", "Yes")
             : QCoreApplication::translate("ReceiverConfigPage", "No");
}

QString brightnessPercentText(float ratio) {
  return QString::number(static_cast<double>(ratio) * 100.0, 'f', 1);
}

QString defaultSaveFileName(const StructBoardParam& board) {
  // Width 64, 16 scans and 2 breaks end the name in "-64w-16s-2z.disp". The two names go in by one
  // call, so a place marker inside the first is not filled by the second.
  return QStringLiteral("%1-%2-%3w-%4s-%5z.disp")
      .arg(CommonService::chipName(board.icType), CommonService::decoderName(board.mosType))
      .arg(board.width)
      .arg(board.scanNum)
      .arg(board.breakNum);
}

}  // namespace module_texts
