// What the screen test and its pattern pages remember between runs, in
// "painter.json": where the pattern window stood and how large it was, its
// flags, which page was open and every pattern's own values.
#pragma once

#include <QString>

// Pattern type codes, as SelectedType and the records' type fields hold them.
enum PatternTypeCode : int {
  kPatternGray = 0,
  kPatternGrid = 1,
  kPatternVitta = 2,
  kPatternBlur = 3,
  kPatternAgeing = 4,
};

struct PatternColor {
  QString Value;  // "#RRGGBB" in the defaults, colorToHex's text once picked
  bool IsChecked = true;

  bool operator==(const PatternColor&) const = default;
};

struct PatternHeader {
  explicit PatternHeader(int code) : type(code) {}

  int type;             // fixed per record, not stored
  bool isAuto = false;  // not stored: every run starts without the automatic run
  int Speed = 5;        // steps per second; may be below 1 when read from a file

  // The automatic run's timer interval, 1000 / Speed milliseconds. A stored
  // Speed below 1 counts as 1 so that an edited file never divides by zero.
  int stepIntervalMs() const;

  bool operator==(const PatternHeader&) const = default;
};

struct GrayPattern : PatternHeader {
  GrayPattern() : PatternHeader(kPatternGray) {}

  int Color = 0;
  int Value = 255;
  bool HideValue = false;

  bool operator==(const GrayPattern&) const = default;
};

struct GridPattern : PatternHeader {
  GridPattern() : PatternHeader(kPatternGrid) {}

  PatternColor FirstColor{QStringLiteral("#FF0000"), true};
  PatternColor SecondColor{QStringLiteral("#00FF00"), true};
  PatternColor ThirdColor{QStringLiteral("#0000FF"), true};
  PatternColor FourthColor{QStringLiteral("#FFFFFF"), true};
  bool IsHorizontal = true;
  bool IsVertical = true;
  bool IsLeftInclin = true;
  bool IsRightInclin = true;
  int LineWidth = 1;
  int GridDistance = 8;

  bool operator==(const GridPattern&) const = default;
};

struct VittaPattern : PatternHeader {
  VittaPattern() : PatternHeader(kPatternVitta) {}

  bool IsRed = true;
  bool IsGreen = true;
  bool IsBlue = true;
  bool IsWhite = true;
  int Height = 16;
  int GrayNum = 256;
  int StretchNum = 1;
  int Direction = 0;

  bool operator==(const VittaPattern&) const = default;
};

struct BlurPattern : PatternHeader {
  BlurPattern() : PatternHeader(kPatternBlur) {}

  int ShowMode = 0;

  bool operator==(const BlurPattern&) const = default;
};

// Has no automatic run of its own, so no header; only the type code.
struct AgeingPattern {
  int type = kPatternAgeing;
  bool ShowColor = true;
  int ColorRetention = 5;
  PatternColor FirstColor{QStringLiteral("#FF0000"), true};
  PatternColor SecondColor{QStringLiteral("#00FF00"), true};
  PatternColor ThirdColor{QStringLiteral("#0000FF"), true};
  PatternColor FourthColor{QStringLiteral("#FF0000"), false};
  PatternColor FifthColor{QStringLiteral("#FFFFFF"), true};
  PatternColor SixthColor{QStringLiteral("#00FFFF"), true};
  PatternColor SeventhColor{QStringLiteral("#FF00FF"), true};
  PatternColor EighthColor{QStringLiteral("#000000"), true};
  bool ShowGrid = true;
  int GridRetention = 10;
  bool IsHorizontal = true;
  bool IsVertical = true;
  bool IsLeftInclin = true;
  bool IsRightInclin = true;
  int LineWidth = 1;
  int GridDistance = 16;
  double GridSpeed = 1.0;  // shake steps per second

  // The grid shake interval, 1000.0 / GridSpeed milliseconds truncated; a
  // stored GridSpeed below 1 counts as 1.
  int shakeIntervalMs() const;

  bool operator==(const AgeingPattern&) const = default;
};

// A single GUI-thread instance shared by the screen-test dialog and its
// pattern pages, which edit it directly. It is read at start-up and written
// at quit. Range checks belong to the pages' widgets, not to this class.
class PatternSettings {
 public:
  static PatternSettings& instance();

  // Takes over only well-typed keys, so a hand-edited file cannot break the
  // record. Without a readable JSON document it returns false and changes
  // nothing.
  bool load(const QString& path);
  // All-or-nothing save of every field; false if writing failed.
  bool save(const QString& path) const;

  int X = 0;
  int Y = 0;
  int Width = 256;
  int Height = 64;
  bool TopMost = false;
  bool IsHide = false;
  int SelectedType = kPatternGray;
  // Qualified: each member is named after its record type.
  ::GrayPattern GrayPattern;
  ::GridPattern GridPattern;
  ::VittaPattern VittaPattern;
  ::BlurPattern BlurPattern;
  ::AgeingPattern AgeingPattern;

  bool operator==(const PatternSettings&) const = default;
};
