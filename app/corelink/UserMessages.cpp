/*
 * Builds the texts of message boxes and shows them, each with a single Ok button. showError and
 * showTips look up the window of the reporting widget and translate their titles here, while the
 * two report functions use parent and texts as given. Result codes become words through
 * RyxCoreAPI::errorString.
 */
#include "app/corelink/UserMessages.h"

#include <QCoreApplication>

#include "app/corelink/RyxCoreAPI.h"
#include "app/widgets/QelMessageBox.h"

namespace {

// The box belongs to the reporter's own window (a dialog the user is in, or
// the main window of a page), which has the keyboard back after it.
QWidget* reportParent(QWidget* reporter) { return reporter ? reporter->window() : nullptr; }

}  // namespace

void showError(QWidget* reporter, const QString& sentence, int code) {
  // Nothing is put between the two parts, so a separating blank has to be in one of them.
  QelMessageBox::showMessage(
      reportParent(reporter), QCoreApplication::translate("UserMessages", "Error"),
      sentence + RyxCoreAPI::errorString(code), QelMessageBox::Ok, QelMessageBox::Error);
}

void showTips(QWidget* reporter, const QString& text) {
  QelMessageBox::showMessage(reportParent(reporter),
                             QCoreApplication::translate("UserMessages", "Tips"), text,
                             QelMessageBox::Ok, QelMessageBox::Information);
}

QString failureText(const QString& sentence, int code) {
  // The two-argument arg fills both places in one pass, so a "%2" inside sentence stays as text.
  return QStringLiteral("%1%2").arg(sentence, RyxCoreAPI::errorString(code));
}

void reportFileSave(QWidget* parent, bool saved, const FileSaveTexts& texts) {
  if (!saved) {
    QelMessageBox::showMessage(parent, texts.errorTitle, texts.failed, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  QelMessageBox::showMessage(parent, texts.tipsTitle, texts.saved, QelMessageBox::Ok,
                             QelMessageBox::Information);
}

void reportExport(QWidget* parent, const std::optional<int>& exported, const ExportTexts& texts) {
  // Tested first, since exported may be dereferenced only when it holds a value. No code exists
  // here, so none is shown.
  if (!exported) {
    QelMessageBox::showMessage(parent, texts.tipsTitle, texts.notOpened, QelMessageBox::Ok,
                               QelMessageBox::Error);
    return;
  }
  // A negative code counts as a failure too.
  if (*exported != 0) {
    QelMessageBox::showMessage(parent, texts.errorTitle, failureText(texts.failed, *exported),
                               QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  QelMessageBox::showMessage(parent, texts.tipsTitle, texts.done, QelMessageBox::Ok,
                             QelMessageBox::Information);
}
