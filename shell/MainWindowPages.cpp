/*
 * Gives each of two placeholder pages an object name, a default size, a window title and a flat
 * background colour, with no child widgets and no behaviour.
 */
#include "shell/MainWindowPages.h"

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
