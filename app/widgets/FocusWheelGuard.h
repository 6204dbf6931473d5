// Value widgets whose handler acts only while the widget has the keyboard
// focus must not change on a wheel turn while unfocused: the new value would
// show without being applied. This makes such a widget ignore the wheel
// until it has the focus, and keeps the wheel from giving it the focus.
#pragma once

class QWidget;

void ignoreWheelUnlessFocused(QWidget* widget);
