// The gain texts the SM16380 and SM16389 editors show, under the name the
// rest of the program knows them by. There is no editor of this name: the
// class only holds the text function.
#pragma once

#include <QString>

class WinRegister_RT5965_5966 {
 public:
  // The text of a six-bit gain code, without "%": 12.5 % up to 193.75 % in
  // 64 steps; a code outside 0-63 reads as code 0, "12.50".
  static QString gainText(int value);
};
