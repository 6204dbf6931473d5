/*
 * Judges cabinet sizes by a ladder of tests that returns at the first one failing, so a verdict
 * carries a single text even when several rules are broken. The load limit comes first, then the
 * tests for values that cannot be divided by, then the remainders. Nothing is stored between
 * calls: the results follow from the arguments and the language installed at that moment.
 */
#include "pages/receiver/CabinetRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace cabinet {

namespace {

// Callers wrap the literal in QT_TRANSLATE_NOOP, because Qt's text extraction cannot see through
// the variable here. The context in both places must stay the same or the lookup falls back to the
// source text.
RuleVerdict failed(const char* text) {
  return {false, QCoreApplication::translate("ReceiverConfigPage", text)};
}

RuleVerdict passed(const char* text) {
  return {true, QCoreApplication::translate("ReceiverConfigPage", text)};
}

}  // namespace

// With split 2 and module width 64, a width of 256 gives parts of 128 and passes, while 192 gives
// parts of 96, which leaves 32 over and fails the module rule.
RuleVerdict checkBoxWidth(int width, int limit, int split, int moduleWidth) {
  if (width > limit)
    return failed(
        QT_TRANSLATE_NOOP("ReceiverConfigPage", "Current width exceeds the loading limit!"));
  if (split < 1)
    return failed(QT_TRANSLATE_NOOP("ReceiverConfigPage", "Current split num is invalid!"));
  if (moduleWidth == 0)
    return failed(QT_TRANSLATE_NOOP("ReceiverConfigPage",
                                    "Module width is 0, please check the module information!"));
  // Has to precede the module rule: 257 / 2 is cut to 128, which would pass for modules 64 wide.
  if (width % split != 0)
    return failed(QT_TRANSLATE_NOOP("ReceiverConfigPage",
                                    "Current width is not an integer multiple of split num!"));
  if ((width / split) % moduleWidth != 0)
    return failed(QT_TRANSLATE_NOOP("ReceiverConfigPage",
                                    "Current width is not an integer multiple of module width!"));
  return passed(
      QT_TRANSLATE_NOOP("ReceiverConfigPage", "Current width complies with setting rules!"));
}

RuleVerdict checkBoxHeight(int height, int limit, int moduleHeight) {
  if (height > limit)
    return failed(
        QT_TRANSLATE_NOOP("ReceiverConfigPage", "Current height exceeds the loading limit!"));
  if (moduleHeight == 0)
    return failed(QT_TRANSLATE_NOOP("ReceiverConfigPage",
                                    "Module height is 0, please check the module information!"));
  if (height % moduleHeight != 0)
    return failed(QT_TRANSLATE_NOOP("ReceiverConfigPage",
                                    "Current height is not an integer multiple of module height!"));
  return passed(
      QT_TRANSLATE_NOOP("ReceiverConfigPage", "Current height complies with setting rules!"));
}

// The tooltip of a label takes the label's style sheet, so the same text block is written under
// both selectors.
QString limitStyleSheet(bool holds) {
  const QStringList text =
      holds ? QStringList{QStringLiteral("\tcolor: #333333;"), QStringLiteral("\tfont-size: 13px;"),
                          QStringLiteral("\tfont-style: normal;"),
                          QStringLiteral("\tfont-weight: Medium;")}
            : QStringList{QStringLiteral("\tcolor: #FF0000;"), QStringLiteral("\tfont-size: 13px;"),
                          QStringLiteral("\tfont-style: normal;"),
                          QStringLiteral("\tfont-weight: Bold;")};
  const QStringList block =
      text + QStringList{QStringLiteral("\tfont-family: 'Microsoft YaHei UI';")};
  QStringList lines{QStringLiteral("QLabel {")};
  lines << block << QStringLiteral("}") << QStringLiteral("QToolTip {")
        << QStringLiteral("\tpadding: 6px;") << QStringLiteral("\tborder-width: 1px;")
        << QStringLiteral("\tborder-style: solid;") << QStringLiteral("\tborder-color: #CACACA;")
        << QStringLiteral("\tbackground-color: #FFFFFF;");
  lines << block << QStringLiteral("}");
  return lines.join(QLatin1Char('\n'));
}

bool checkLoadLimits(int width, int height, int maxWidth, int maxHeight, int degree) {
  const bool turned = degree == 90 || degree == 270;
  const int widthLimit = turned ? maxHeight : maxWidth;
  const int heightLimit = turned ? maxWidth : maxHeight;
  return width <= widthLimit && height <= heightLimit;
}

}  // namespace cabinet
