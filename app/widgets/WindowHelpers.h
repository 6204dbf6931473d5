// Helpers that give every frameless window of the program its look and
// place: the white body with its soft shadow, the owning window, centring
// and style sheets from the resources.
#pragma once

#include <QString>
#include <initializer_list>

class QPaintDevice;
class QPushButton;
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

// Makes button the one Enter presses in its dialog and marks it so: a ring
// of the focus colour over whatever its dialog's sheet gives it, seen on a
// filled button as on a white one. The mark follows Qt's default: while a
// focused button of the dialog that takes Enter for itself holds it, that
// one wears it.
void markDefault(QPushButton* button);

// A dialog's buttons that reset, replace the values shown or open another
// dialog never take Enter, not even while they have the focus: Enter goes on
// to the dialog's default (accepting) button. Only that one and the button
// that closes the dialog take Enter.
void keepOffEnter(std::initializer_list<QPushButton*> buttons);

// Applies the file's contents as the widget's style sheet, leaving the
// current sheet in place (and answering false) if the file cannot be read.
bool loadStyleSheet(QWidget* widget, const QString& path);

// As loadStyleSheet, for a widget built without its sheet and placed since
// under parents with sheets of their own, before its first polish. Qt only
// keeps such a sheet for the polish to come: what it polished before (on a
// size hint, or shown in a stack) and the metrics its widgets took from the
// rules they had would stay as they were. So those are polished again and
// each widget of the window is told once that its style changed.
void adoptStyleSheet(QWidget* widget, const QString& path);

// A page's own sheet: loaded at once, or, while a SheetsWaitForPlacing
// lives, adopted once the page stands under a parent (or as it is first
// polished, shown without ever being placed).
void loadPageStyleSheet(QWidget* page, const QString& path);

// While one lives, a page built meanwhile that takes its sheet through
// loadPageStyleSheet leaves it until it is placed under its parent, then
// adopts it. Qt polishes again everything under a widget with a sheet of its
// own whenever that widget is placed: a window that builds a page without a
// parent and places it under its own sheet has each of the page's widgets
// resolved once, not twice.
class SheetsWaitForPlacing {
 public:
  SheetsWaitForPlacing() { ++depth; }
  ~SheetsWaitForPlacing() { --depth; }
  SheetsWaitForPlacing(const SheetsWaitForPlacing&) = delete;
  SheetsWaitForPlacing& operator=(const SheetsWaitForPlacing&) = delete;

  static bool active() { return depth > 0; }

 private:
  static inline int depth = 0;
};
