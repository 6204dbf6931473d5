// The chip tests' own copies of what each chip should do, written from the
// chip rather than copied from the chip table, each family's in its own test
// folder: its panels' form sizes (the geometry test) and its chips' codes as
// the receiving-card page dispatches them (the dispatch test). A family adds
// its rows where the test program starts:
//
//   const chip_test::AddPanelForms kForms{{chip_dispatch::C8365, ...}};
//   const chip_test::AddDispatchRows kRows{{1702, "displayC8365", ...}};
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace chip_test {

struct Size {
  int width;
  int height;  // 0: the layout's to decide, not checked
};

// A widget of the form's own size: a caption, or a holder whose height is
// the row's; with least, the form gives its width as the least.
struct Sized {
  const char* name;
  Size size;
  bool least = false;
};

struct PanelForm {
  int page;
  // The columns' captions all share one size; a name of nullptr: the form
  // has no such column.
  const char* left;
  Size leftCaptions;
  const char* right;
  Size rightCaptions;
  // Captions of their own size (not counted in their column) and holders.
  std::vector<Sized> own = {};
};

constexpr Size k130{130, 40};
constexpr Size k140{140, 40};
constexpr Size k130x30{130, 30};
constexpr Size k140x30{140, 30};
constexpr Size kHolder{170, 0};

// What the page does for one driver-chip code.
struct DispatchRow {
  uint16_t code;
  const char* panel;
  bool derived;
  bool minimumOE;
  const char* editor;
  bool connected = false;
};

// Every family's forms, in page order, and every family's codes, in code
// order: the order the families' files start in plays no part.
const std::vector<PanelForm>& panelForms();
const std::vector<DispatchRow>& dispatchRows();

struct AddPanelForms {
  AddPanelForms(std::initializer_list<PanelForm> forms);
};

struct AddDispatchRows {
  AddDispatchRows(std::initializer_list<DispatchRow> rows);
};

}  // namespace chip_test
