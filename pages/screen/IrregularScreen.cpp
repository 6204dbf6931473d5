#include "pages/screen/IrregularScreen.h"

// The editor's form and behaviour arrive with the free-position grid
// control; until then it keeps what it is told and shows nothing.
IrregularScreen::IrregularScreen(QWidget* parent) : QWidget(parent) {}

IrregularScreen::~IrregularScreen() = default;

void IrregularScreen::activate() {}

void IrregularScreen::refresh() {}

void IrregularScreen::onConnectedDeviceChanged(int count) { devices = count; }
