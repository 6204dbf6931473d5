#include "chips/sm/SmDescriptions.h"

#include <QtGlobal>

#include "chips/sm/DivisionSubframeForm.h"

using namespace panel_desc;

namespace {

// "32" is code 2, "64" code 0, "128" code 3; code 1 loads as "64", and a
// box without an item saves 2.
constexpr int kSubFrameCodes[] = {2, 0, 3};
constexpr CodeTable kSubFrames = {.codes = listOf(kSubFrameCodes), .loadMiss = 1, .saveMiss = 2};

// The form and its texts, looked up in the form context.
namespace SM16380SHDisplayClass {

#include "chips/sm/DivisionSubframeTexts.inc"

constexpr const char* kDivisionTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kRowGrayscaleTexts[] = {"64", "128", "256", "512"};
constexpr const char* kSubFrameTexts[] = {"32", "64", "128"};

constexpr division_subframe::Texts kTexts = divisionSubframeTexts(
    "SM16380SHDisplayClass", QT_TR_NOOP("SM16380SHDisplay"), listOf(kDivisionTexts),
    listOf(kRowGrayscaleTexts), listOf(kSubFrameTexts), &kSubFrames);

#include "chips/sm/DivisionSubframeForm.inc"

}  // namespace SM16380SHDisplayClass

}  // namespace

const Description& sm16380shDisplayTable() { return SM16380SHDisplayClass::kDescription; }
