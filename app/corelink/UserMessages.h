// The two reports every page and dialog makes: a failure with the core's
// message for its result code, and a success. Both are parented to the
// window that holds the reporting widget.
#pragma once

#include <QString>

class QWidget;

// "Error" with the error icon: sentence followed by the code's message.
void showError(QWidget* reporter, const QString& sentence, int code);

// "Tips" with the information icon.
void showTips(QWidget* reporter, const QString& text);
