// How each part of a saved file maps to JSON: the board and display
// records, the gamma record, a layout's cards and a card's ports, shared by
// the screen file and the display-parameter file. Reading forgives what is
// missing and refuses what is wrong: a missing or empty value (null, [] or
// {}) keeps the field's current value, a number is cut down to the field's
// width, and a value of another type throws FileFormatError, which the
// loaders report as result 4.
#pragma once

#include <span>

#include <json/json.h>

#include "core/model/DisplayObject.h"
#include "core/settings/JsonKeys.h"
#include "core/settings/JsonValues.h"
#include "core/settings/RecordReading.h"
#include "vantor/VantorRecords.h"

void ReadBoardParamJson(const Json::Value& obj, StructBoardParam& board);
Json::Value WriteBoardParamJson(const StructBoardParam& board);

// Resets frame to 60.0 and 0 first, then reads "nSrcFrameRate" (held within
// 10.0 .. 120.0), "isLightProcFront" and the record's keys.
void ReadDispParamJson(const Json::Value& obj, StructDispParam& disp, FileFrameSettings& frame);
Json::Value WriteDispParamJson(const StructDispParam& disp, const FileFrameSettings& frame);

// "uGamma", "uGammaCount" (at most 1024), "uGammaType", then the first
// uGammaCount entries of the three tables.
void ReadGammaInfoJson(const Json::Value& obj, StructGammaInfo& gamma);
Json::Value WriteGammaInfoJson(const StructGammaInfo& gamma);

// The entries fill the layout row by row, as many to a row as row 0 holds
// cards (entry i lands at row i / n, column i % n); a layout whose row 0 is
// empty takes none.
void ReadCardsJson(const Json::Value& cards, const CardRowList& layout);
Json::Value WriteCardsJson(const CardRowList& layout);

// Entries 0 .. portNum-1 of "tbl_port".
void ReadPortTableJson(const Json::Value& ports, CCardRecASIC& card);
Json::Value WritePortTableJson(const CCardRecASIC& card);

// The number keys of a card, in the order a load reads them ("portNum" last;
// "tbl_port" itself is read after all of a card's), and of a port entry.
std::span<const JsonKey<CCardRecASIC>> CardJsonKeys();
std::span<const JsonKey<StructPortRect>> PortJsonKeys();
