// The cabinet-size rules of the receiving-card page, apart from any widget:
// whether a width or height fits the load limit, the split count and the
// module size, the tooltip that says which rule failed, the label style of
// the verdict, and the load-limit check that stops a command.
#pragma once

#include <QString>

namespace cabinet {

struct RuleVerdict {
  bool holds = false;
  QString tip;  // translated in the page's context
};

// limit is the shown maximum width; split the split count; moduleWidth the
// board's module width. No rule divides by a count or size of 0: those fail
// with a text of their own after the limit rule.
RuleVerdict checkBoxWidth(int width, int limit, int split, int moduleWidth);
// moduleHeight is the scan count times the breaks.
RuleVerdict checkBoxHeight(int height, int limit, int moduleHeight);

// The style of a limit label pair: grey medium text when the rule holds,
// red bold text when it does not.
QString limitStyleSheet(bool holds);

// Both sides within the core's maxima; at 90 and 270 degrees the cabinet is
// turned, so its width is held against the maximum height and its height
// against the maximum width. Equal values pass.
bool checkLoadLimits(int width, int height, int maxWidth, int maxHeight, int degree);

}  // namespace cabinet
