#include "chips/tables/SM16380SHDisplayTable.h"

#include <QtGlobal>

#include "chips/tables/DivisionSubframeForm.h"

using panel_desc::CodeTable;
using panel_desc::Description;

namespace {

// "32" is code 2, "64" code 0, "128" code 3; code 1 loads as "64", and a
// box without an item saves 2.
const CodeTable kSubFrames = {.codes = {2, 0, 3}, .loadMiss = 1, .saveMiss = 2};

// The form and its texts, looked up in the form context.
namespace SM16380SHDisplayClass {

Description describe() {
  division_subframe::Texts t;
  t.formName = "SM16380SHDisplayClass";
  t.windowTitle = QT_TR_NOOP("SM16380SHDisplay");
  t.refreshRate = QT_TR_NOOP("Refresh Rate(Hz) ：");
  t.dclkRate = QT_TR_NOOP("DCLK Freq(MHz) ：");
  t.dclkPhase = QT_TR_NOOP("DCLK Phase ：");
  t.gclkRate = QT_TR_NOOP("GCLK Freq(MHz) ：");
  t.gclkDivision = QT_TR_NOOP("GCLK Division ：");
  t.grayLevel = QT_TR_NOOP("Grayscale Bits ：");
  t.grayScaleOfRow = QT_TR_NOOP("Row Scan Grayscale ：");
  t.subFrameRate = QT_TR_NOOP("SubFrame Rate ：");
  t.lineBlank = QT_TR_NOOP("Row Blank Time ：");
  t.lineBreak = QT_TR_NOOP("Line Change Time ：");
  t.lightEnd = QT_TR_NOOP("Lighting End Time ：");
  t.divisions = {"1", "2", "3", "4", "5", "6", "7", "8"};
  t.rowGrayscales = {"64", "128", "256", "512"};
  t.subFrames = {"32", "64", "128"};
  t.subFrameCodes = &kSubFrames;
  return division_subframe::describe(t);
}

}  // namespace SM16380SHDisplayClass

}  // namespace

const Description& sm16380shDisplayTable() {
  static const Description description = SM16380SHDisplayClass::describe();
  return description;
}
