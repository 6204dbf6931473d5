// The program's handle of one display of the core library: holds the
// display handle and puts it in front of the per-display and per-card
// calls. It owns nothing; the display belongs to the core library.
#pragma once

#include "vantor/Vantor.h"

class DisplayRef {
 public:
  DisplayRef() = default;

  void setHandle(DisplayObject* display) { handle = display; }
  DisplayObject* displayHandle() const { return handle; }

  // ---- The display ----
  int getDisplayType() const;
  void setDisplayType(int type);
  int getDisplayLeft() const;
  void setDisplayLeft(int left);
  int getDisplayTop() const;
  void setDisplayTop(int top);
  int getRevNumV() const;
  void setRevNumV(int rows);
  int getRevNumH() const;
  void setRevNumH(int columns);

  // ---- Its cards, by row and column ----
  bool revIsInit(int row, int column) const;
  bool revIsActive(int row, int column) const;
  bool revIsVirtual(int row, int column) const;
  void revEnterInit(int row, int column);
  void revEnterActive(int row, int column);
  void revEnterVirtual(int row, int column);
  int revGetWidthUser(int row, int column) const;
  void revSetWidthUser(int row, int column, int width);
  int revGetHeightUser(int row, int column) const;
  void revSetHeightUser(int row, int column, int height);
  int revGetLeft(int row, int column) const;
  void revSetLeft(int row, int column, int left);
  int revGetTop(int row, int column) const;
  void revSetTop(int row, int column, int top);
  int revGetID(int row, int column) const;
  void revSetID(int row, int column, int id);
  int revGetTransID(int row, int column) const;
  void revSetTransID(int row, int column, int sendingCard);
  int revGetNetport(int row, int column) const;
  void revSetNetport(int row, int column, int netPort);
  // The free card list: appends a card and returns its position, or removes one.
  int revCardAdd();
  void revCardDelete(int position);

 private:
  DisplayObject* handle = nullptr;
};
