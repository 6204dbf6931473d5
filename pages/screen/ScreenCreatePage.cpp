#include "pages/screen/ScreenCreatePage.h"

#include "app/WindowHelpers.h"

ScreenCreatePage::ScreenCreatePage(QWidget* parent) : QWidget(parent) {
  makePlaceholderPage(this, QStringLiteral("ScreenCreatePage"));
}

void ScreenCreatePage::onDevicesChanged(int num) { deviceNum = num; }
