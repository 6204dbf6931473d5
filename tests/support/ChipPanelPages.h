// The object names of the receiving-card page's chip panel stack, in stack
// order: the index of a name is the page number the chip table gives.
#pragma once

#include <array>

inline constexpr std::array<const char*, 24> kChipPanelPages = {
    "display_CommonSingle", "display_CommonDouble", "display1063",           "display1065",
    "display1065L",         "display1065S",         "display2053_2153_6353", "display2065_6565",
    "displayICN2153S",      "display2163",          "display5153_5253",      "display3153",
    "display3264_3265",     "display16169SH",       "display16380",          "display16380SH",
    "display16389",         "display16509_389SF",   "display6363",           "displayRT5965_5966",
    "display8863_8865",     "displayZeroIC",        "displayCFD455C",        "displayC8365",
};
