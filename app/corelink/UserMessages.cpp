#include "app/corelink/UserMessages.h"

#include <QCoreApplication>

#include "app/widgets/QelMessageBox.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/WindowHelpers.h"

namespace {

QWidget* reportParent(QWidget* reporter) {
  QWidget* window = findTopLevelWindow(reporter);
  return window ? window : reporter;
}

}  // namespace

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
