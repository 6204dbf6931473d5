// Value widgets whose handlers act only while they have the keyboard focus
// must not change under a passing mouse wheel either: the widget would then
// show a value that no handler applied. The guard drops wheel turns while
// the widget has no focus, and keeps a turn from giving it the focus.
#pragma once

class QWidget;

// Installs the guard on widget; it stays for the widget's life.
void ignoreWheelWhileUnfocused(QWidget* widget);
