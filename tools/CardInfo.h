// The card dialog's in/out value for one free-position card. ID, Sending
// and Port count from 1 as the user sees them; the display stores them
// counted from 0, so callers convert on the way in and out.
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
