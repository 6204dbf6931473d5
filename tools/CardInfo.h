// One receiving card of a free-position display as the card dialog takes it
// and gives it back. ID, Sending and Port count from 1 here, while the
// display stores them from 0.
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
