// The two push-button looks of the program's dialogs: the primary (filled
// blue) button of the default action and the secondary (white) one, and the
// mark of the button Enter presses, which either look wears.
#pragma once

#include <QString>

// The program's blue: the primary button's fill, the secondary button's
// text and the focus colour.
inline QString programBlue() { return QStringLiteral("#234AD8"); }

// A ring of the focus colour with a hairline of the window's own colour
// inside it, between the ring and the fill: on a filled button of the same
// blue a ring alone would not show.
inline QString enterButtonMark() {
  return QStringLiteral(
             "QPushButton:default{border:2px solid %1;padding:1px;"
             "background-clip:content;}")
      .arg(programBlue());
}

inline QString secondaryButtonStyle(int heightPx) {
  return QStringLiteral(
             "QPushButton{height:%1px;border:1px solid #979797;border-radius:6px;"
             "font-size:14px;font-style:normal;font-weight:500;font-family:\"Microsoft YaHei UI\";"
             "color:%2;background:#FFFFFF;}"
             "QPushButton:hover{color:#1B39A6;border:1px solid #7EB4EA;"
             "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #F8F8F8,stop:1 #FFFFFF);}"
             "QPushButton:disabled{background:#A7A7A7;}")
             .arg(heightPx)
             .arg(programBlue()) +
         enterButtonMark();
}

inline QString primaryButtonStyle(int heightPx) {
  return QStringLiteral(
             "QPushButton{height:%1px;border:1px solid #979797;border-radius:6px;"
             "font-size:14px;font-style:normal;font-weight:500;font-family:\"Microsoft YaHei UI\";"
             "color:#FFFFFF;background:%2;}"
             "QPushButton:hover{border:1px solid #7EB4EA;background:#1B39A6;}"
             "QPushButton:disabled{background:#979797;}")
             .arg(heightPx)
             .arg(programBlue()) +
         enterButtonMark();
}
