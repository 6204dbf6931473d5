#include "chips/sm/SM16380SHDisplayTable.h"

#include <QtGlobal>

#include "chips/sm/DivisionSubframeForm.h"

using panel_desc::CodeTable;
using panel_desc::Description;

namespace {

// "32" is code 2, "64" code 0, "128" code 3; code 1 loads as "64", and a
// box without an item saves 2.
const CodeTable kSubFrames = {.codes = {2, 0, 3}, .loadMiss = 1, .saveMiss = 2};

Description describe() {
  division_subframe::Texts t;
  t.formName = "SM16380SHDisplayClass";
  t.windowTitle = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "SM16380SHDisplay");
  t.refreshRate = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "Refresh Rate(Hz) ：");
  t.dclkRate = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "DCLK Freq(MHz) ：");
  t.dclkPhase = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "DCLK Phase ：");
  t.gclkRate = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "GCLK Freq(MHz) ：");
  t.gclkDivision = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "GCLK Division ：");
  t.grayLevel = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "Grayscale Bits ：");
  t.grayScaleOfRow = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "Row Scan Grayscale ：");
  t.subFrameRate = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "SubFrame Rate ：");
  t.lineBlank = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "Row Blank Time ：");
  t.lineBreak = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "Line Change Time ：");
  t.lightEnd = QT_TRANSLATE_NOOP("SM16380SHDisplayClass", "Lighting End Time ：");
  t.divisions = {"1", "2", "3", "4", "5", "6", "7", "8"};
  t.rowGrayscales = {"64", "128", "256", "512"};
  t.subFrames = {"32", "64", "128"};
  t.subFrameCodes = &kSubFrames;
  return division_subframe::describe(t);
}

}  // namespace

const Description& sm16380shDisplayTable() {
  static const Description description = describe();
  return description;
}
