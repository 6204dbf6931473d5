#include "pages/receiver/ReceiverConfigPage.h"

#include "app/WindowHelpers.h"

ReceiverConfigPage::ReceiverConfigPage(QWidget* parent) : QWidget(parent) {
  makePlaceholderPage(this, QStringLiteral("ReceiverConfigPage"));
}
