// The reports pages and dialogs make. showError and showTips are parented
// to the window that holds the reporting widget and carry titles of their
// own; the save and export reports take every word and the parent from the
// caller.
#pragma once

#include <QString>
#include <optional>

class QWidget;

// "Error" with the error icon: sentence followed by the code's message.
void showError(QWidget* reporter, const QString& sentence, int code);

// "Tips" with the information icon.
void showTips(QWidget* reporter, const QString& text);

// A failure's sentence followed by the core's message for its result code.
QString failureText(const QString& sentence, int code);

// The titles and sentences of a report whose words differ from page to page:
// the caller translates them in its own context, so each keeps its own
// translation.
struct FileSaveTexts {
  QString errorTitle;
  QString failed;
  QString tipsTitle;
  QString saved;
};

// After writing a file: the failure with the error icon, else the success
// with the information icon, parented to parent.
void reportFileSave(QWidget* parent, bool saved, const FileSaveTexts& texts);

struct ExportTexts {
  QString tipsTitle;
  QString notOpened;
  QString errorTitle;
  QString failed;  // followed by the code's message
  QString done;
};

// After an export: no file to write to (nullopt), a failing code, or the
// success, parented to parent.
void reportExport(QWidget* parent, const std::optional<int>& exported, const ExportTexts& texts);
