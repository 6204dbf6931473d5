/*
 * Builds the simple pages of the main window's stack. Three of them get a centred label with their
 * class name from makePlaceholder; the monitoring and multi-function pages set only a size, a
 * background colour and a title. Only ScreenCreatePage keeps a value of its own, the device count
 * its slot receives.
 */
#include "app/MainWindowPages.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// A page that is still to come shows its class name, so that a look at the
// running program tells which page stands where.
void makePlaceholder(QWidget* page, const QString& className) {
  page->setObjectName(className);
  page->setAccessibleName(className);
  page->setWindowTitle(className);
  // Constructed with the page as parent, the layout installs itself there and is deleted with it,
  // as is the label.
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel(className, page);
  // The label has the same object name on each placeholder page, so a lookup by name has to start
  // from the page wanted.
  label->setObjectName(QStringLiteral("placeholderName"));
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
}
}  // namespace

SenderConfigPage::SenderConfigPage(QWidget* parent) : QWidget(parent) {
  makePlaceholder(this, QStringLiteral("SenderConfigPage"));
}

ReceiverConfigPage::ReceiverConfigPage(QWidget* parent) : QWidget(parent) {
  makePlaceholder(this, QStringLiteral("ReceiverConfigPage"));
}

ScreenCreatePage::ScreenCreatePage(QWidget* parent) : QWidget(parent) {
  makePlaceholder(this, QStringLiteral("ScreenCreatePage"));
}

// Keeps just the latest count for devices(), which answers 0 until the first signal arrives.
void ScreenCreatePage::onDevicesChanged(int num) { deviceNum = num; }

MonitorInfoPage::MonitorInfoPage(QWidget* parent) : QWidget(parent) {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("MonitorInfoPageClass"));
  resize(600, 400);
  setStyleSheet(QStringLiteral("background-color: rgb(201, 176, 255);"));
  setWindowTitle(tr("MonitorInfoPage"));
}

MultifunctionPage::MultifunctionPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MultifunctionPage"));
  resize(600, 400);
  setStyleSheet(QStringLiteral("background-color: rgb(169, 255, 212);"));
  setWindowTitle(tr("MultifunctionpPage"));
}
