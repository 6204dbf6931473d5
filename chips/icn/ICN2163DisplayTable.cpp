#include "chips/icn/ICN2163DisplayTable.h"

#include <QtGlobal>

#include "chips/icn/FM6363DisplayTable.h"

const panel_desc::Description& icn2163DisplayTable() {
  static const panel_desc::Description description = gclkListPanel({
      .formName = "ICN2163DisplayClass",
      .windowTitle = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "ICN2163Display"),
      .refreshRate = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "Refresh Rate(Hz) ："),
      .dclkRate = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "DCLK Freq(MHz) ："),
      .dclkPhase = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "DCLK Phase ："),
      .gclkRate = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "GCLK Freq(MHz) ："),
      .grayLevel = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "Grayscale Bits ："),
      .lineBlank = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "Row Blank Time ："),
      .lineBreak = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "Line Change Time ："),
      .lightEnd = QT_TRANSLATE_NOOP("ICN2163DisplayClass", "Lighting End Time ："),
      .loadLog = "______ICN2163 数据已加载!",
  });
  return description;
}
