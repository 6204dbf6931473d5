// The two push-button looks of the program's dialogs: the primary (filled
// blue) button of the default action and the secondary (white) one.
#pragma once

#include <QString>

inline QString secondaryButtonStyle(int heightPx) {
  return QStringLiteral(
             "QPushButton{height:%1px;border:1px solid #979797;border-radius:6px;"
             "font-size:14px;font-style:normal;font-weight:500;font-family:\"Microsoft YaHei UI\";"
             "color:#234AD8;background:#FFFFFF;}"
             "QPushButton:hover{color:#1B39A6;border:1px solid #7EB4EA;"
             "background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #F8F8F8,stop:1 #FFFFFF);}"
             "QPushButton:disabled{background:#A7A7A7;}")
      .arg(heightPx);
}

inline QString primaryButtonStyle(int heightPx) {
  return QStringLiteral(
             "QPushButton{height:%1px;border:1px solid #979797;border-radius:6px;"
             "font-size:14px;font-style:normal;font-weight:500;font-family:\"Microsoft YaHei UI\";"
             "color:#FFFFFF;background:#234AD8;}"
             "QPushButton:hover{border:1px solid #7EB4EA;background:#1B39A6;}"
             "QPushButton:disabled{background:#979797;}")
      .arg(heightPx);
}
