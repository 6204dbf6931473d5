/*
 * Shows an error or a tip in a message box with an OK button, placed over the reporter's top-level
 * window, or over the reporter itself when none is found.
 */
#include "app/UserMessages.h"

#include <QCoreApplication>

#include "app/QelMessageBox.h"
#include "app/RyxCoreAPI.h"
#include "app/WindowHelpers.h"

namespace {

QWidget* reportParent(QWidget* reporter) {
  QWidget* window = findTopLevelWindow(reporter);
  return window ? window : reporter;
}

}  // namespace

// The code's text follows sentence directly, so sentence must bring its own closing space or
// punctuation.
void showError(QWidget* reporter, const QString& sentence, int code) {
  QelMessageBox::showMessage(
      reportParent(reporter), QCoreApplication::translate("UserMessages", "Error"),
      sentence + RyxCoreAPI::errorString(code), QelMessageBox::Ok, QelMessageBox::Error);
}

void showTips(QWidget* reporter, const QString& text) {
  QelMessageBox::showMessage(reportParent(reporter),
                             QCoreApplication::translate("UserMessages", "Tips"), text,
                             QelMessageBox::Ok, QelMessageBox::Information);
}
