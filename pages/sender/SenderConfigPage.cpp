#include "pages/sender/SenderConfigPage.h"

#include "app/WindowHelpers.h"

SenderConfigPage::SenderConfigPage(QWidget* parent) : QWidget(parent) {
  makePlaceholderPage(this, QStringLiteral("SenderConfigPage"));
}
