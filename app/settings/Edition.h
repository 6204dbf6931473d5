// The program's edition code: fixed when the program is built, never read
// from a file. Classes whose behaviour varies by edition take the code as an
// argument so that every edition can be exercised by the tests.
#pragma once

#ifndef PIVORA_EDITION_CODE
#define PIVORA_EDITION_CODE 2
#endif

inline constexpr int kBuildEditionCode = PIVORA_EDITION_CODE;
