#include "chips/sm/SM16169SHDisplayTable.h"

#include <QtGlobal>

#include "chips/sm/DivisionSubframeForm.h"

using panel_desc::CodeTable;
using panel_desc::Description;

namespace {

// "32" is code 2, "64" code 0; any other code loads as "64", and a box
// without an item saves 2.
const CodeTable kSubFrames = {.codes = {2, 0}, .loadMiss = 1, .saveMiss = 2};

Description describe() {
  division_subframe::Texts t;
  t.formName = "SM16169SHDisplayClass";
  t.windowTitle = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "SM16169SHDisplay");
  t.refreshRate = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "Refresh Rate(Hz) ：");
  t.dclkRate = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "DCLK Freq(MHz) ：");
  t.dclkPhase = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "DCLK Phase ：");
  t.gclkRate = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "GCLK Freq(MHz) ：");
  t.gclkDivision = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "GCLK Division ：");
  t.grayLevel = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "Grayscale Bits ：");
  t.grayScaleOfRow = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "Row Scan Grayscale ：");
  t.subFrameRate = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "SubFrame Rate ：");
  t.lineBlank = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "Row Blank Time ：");
  t.lineBreak = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "Line Change Time ：");
  t.lightEnd = QT_TRANSLATE_NOOP("SM16169SHDisplayClass", "Lighting End Time ：");
  t.divisions = {"1", "2"};
  t.rowGrayscales = {"128", "256", "512", "1024"};
  t.subFrames = {"32", "64"};
  t.subFrameCodes = &kSubFrames;
  return division_subframe::describe(t);
}

}  // namespace

const Description& sm16169shDisplayTable() {
  static const Description description = describe();
  return description;
}
