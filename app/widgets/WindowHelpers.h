// Helpers that give every frameless window of the program its look and
// place: the white body with its soft shadow, the owning window, centring
// and style sheets from the resources.
#pragma once

#include <QString>

class QPaintDevice;
class QWidget;

// Alpha of shadow ring i, counted from the body outwards.
int shadowRingAlpha(int ring);

// Fills the body and draws margin shadow rings of (50, 50, 50), fading out.
void paintWindowShadow(QPaintDevice* device, int margin, int radius);

// Walks up from widget's parent to the nearest dialog, main window, or
// widget named "MainWindowClass"; returns null if the walk finds none.
QWidget* findTopLevelWindow(QWidget* widget);

// Centres the widget on the whole desktop, or on the window found as by
// findTopLevelWindow; does nothing when there is no such window.
void centerWidget(QWidget* widget, bool onDesktop = false);

// Applies the file's contents as the widget's style sheet, leaving the
// current sheet in place if the file cannot be read.
void loadStyleSheet(QWidget* widget, const QString& path);
