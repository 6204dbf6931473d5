/*
 * Runs modal dialogs and file prompts, or lets an installed hook answer in their place. Each call
 * looks at the current hook first, so a hook set or cleared takes effect from the next call. A
 * separate helper rewrites filter texts into the form the file prompts take.
 */
#include "app/widgets/DialogSeam.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>

namespace {

// Made on first use, so a hook can be set even while other static objects are being built. The
// reference lets the setter replace the stored hook.
DialogSeam::ExecHook& execHook() {
  static DialogSeam::ExecHook hook;
  return hook;
}

DialogSeam::FileHook& fileHook() {
  static DialogSeam::FileHook hook;
  return hook;
}

}  // namespace

int DialogSeam::exec(QDialog& dialog) {
  if (execHook()) return execHook()(dialog);
  return dialog.exec();
}

QString DialogSeam::openFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter) {
  if (fileHook()) return fileHook()({FilePrompt::Open, parent, caption, directory, filter});
  return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString DialogSeam::saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                                 const QString& filter) {
  if (fileHook()) return fileHook()({FilePrompt::Save, parent, caption, directory, filter});
  return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void DialogSeam::setExecHook(ExecHook hook) { execHook() = std::move(hook); }

void DialogSeam::setFileHook(FileHook hook) { fileHook() = std::move(hook); }

QString qtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  // Steps over description and pattern pairs: "Map(*.map)|*.map|All|*.*" becomes "Map (*.map);;All
  // (*.*)". A last description without a partner gets empty patterns.
  for (int i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns =
        i + 1 < parts.size() ? parts[i + 1].trimmed().remove(QLatin1Char(';')) : QString();
    if (description.isEmpty()) continue;
    const int open = description.indexOf(QLatin1Char('('));
    if (open < 0) {
      // With neither brackets nor patterns, "All" becomes "All (*)", which matches every file.
      if (patterns.isEmpty()) patterns = QStringLiteral("*");
      description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    } else if (open > 0 && description[open - 1] != QLatin1Char(' ')) {
      description.insert(open, QLatin1Char(' '));
    }
    entries << description;
  }
  return entries.join(QStringLiteral(";;"));
}
