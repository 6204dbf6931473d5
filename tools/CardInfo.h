// The card dialog's in/out value for one free-position card. ID, Sending
// and Port are 1-based for the user; the display's own store is 0-based.
#pragma once

struct CardInfo {
  int ID = 1;
  int Sending = 1;
  int Port = 1;
  int X = 0;
  int Y = 0;
  int Width = 64;
  int Height = 64;
};
