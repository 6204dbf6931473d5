#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/sm/DivisionSubframeForm.h"

using namespace panel_desc;

namespace {

// "32" is code 2, "64" code 0; any other code loads as "64", and a box
// without an item saves 2.
constexpr int kSubFrameCodes[] = {2, 0};
constexpr CodeTable kSubFrames = {.codes = listOf(kSubFrameCodes), .loadMiss = 1, .saveMiss = 2};

// The form and its texts, looked up in the form context.
namespace SM16169SHDisplayClass {

#include "chips/sm/DivisionSubframeTexts.inc"

constexpr const char* kDivisionTexts[] = {"1", "2"};
constexpr const char* kRowGrayscaleTexts[] = {"128", "256", "512", "1024"};
constexpr const char* kSubFrameTexts[] = {"32", "64"};

constexpr division_subframe::Texts kTexts = divisionSubframeTexts(
    "SM16169SHDisplayClass", QT_TR_NOOP("SM16169SHDisplay"), listOf(kDivisionTexts),
    listOf(kRowGrayscaleTexts), listOf(kSubFrameTexts), &kSubFrames);

#include "chips/sm/DivisionSubframeForm.inc"

}  // namespace SM16169SHDisplayClass

}  // namespace

const Description& sm16169shDisplayTable() { return SM16169SHDisplayClass::kDescription; }
