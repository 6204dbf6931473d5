#include "chips/sm/SM16169SHDisplayTable.h"

#include <QtGlobal>

#include "chips/sm/DivisionSubframeForm.h"

using panel_desc::CodeTable;
using panel_desc::Description;
using panel_desc::listOf;

namespace {

// "32" is code 2, "64" code 0; any other code loads as "64", and a box
// without an item saves 2.
constexpr int kSubFrameCodes[] = {2, 0};
const CodeTable kSubFrames = {.codes = listOf(kSubFrameCodes), .loadMiss = 1, .saveMiss = 2};

// The form and its texts, looked up in the form context.
namespace SM16169SHDisplayClass {

#include "chips/sm/DivisionSubframeTexts.inc"

constexpr const char* kDivisionTexts[] = {"1", "2"};
constexpr const char* kRowGrayscaleTexts[] = {"128", "256", "512", "1024"};
constexpr const char* kSubFrameTexts[] = {"32", "64"};

Description describe() {
  division_subframe::Texts t =
      divisionSubframeTexts("SM16169SHDisplayClass", QT_TR_NOOP("SM16169SHDisplay"));
  t.divisions = listOf(kDivisionTexts);
  t.rowGrayscales = listOf(kRowGrayscaleTexts);
  t.subFrames = listOf(kSubFrameTexts);
  t.subFrameCodes = &kSubFrames;
  static const std::vector<panel_desc::Row> rows = division_subframe::rows(t);
  return division_subframe::describe(t, rows);
}

}  // namespace SM16169SHDisplayClass

}  // namespace

const Description& sm16169shDisplayTable() {
  static const Description description = SM16169SHDisplayClass::describe();
  return description;
}
