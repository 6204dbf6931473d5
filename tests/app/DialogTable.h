// Every dialog of the program as the dialog tests open it, in one table:
// how it is built, the button Enter presses, the one that closes it, the
// field a user types in first and what Escape does. Beside it, the list of
// the dialogs the program's sources build, read from the sources
// themselves, so that a dialog built anywhere and missing from the table
// fails by its name.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class AppSettings;
class DisplayRef;
class QDialog;
class QWidget;
class ReceiverConfigService;
class RegisterEditorRegistry;
class RevCardOps;

// What the dialogs are built over.
struct DialogWorld {
  ReceiverConfigService& service;
  AppSettings& settings;
  DisplayRef& display;
  RevCardOps& ops;
  const RegisterEditorRegistry& editors;
};

struct DialogRow {
  enum class Escape { Cancels, KeepsItOpen };

  // The name a failure gives, and the stem of its pictures.
  QString what = {};
  std::function<std::unique_ptr<QDialog>(QWidget* parent)> open = {};
  // The button Enter presses; null where Enter presses nothing.
  const char* accepting = nullptr;
  // The button that closes it without accepting and, as the desktop does,
  // takes Enter while it holds the focus; null where no such button does.
  const char* closing = nullptr;
  // The field a user types in first, where Enter and Escape are tried;
  // empty for the first widget of its tab chain that is not a button, null
  // where the window holds no field.
  const char* field = nullptr;
  // Cancels: Escape closes it, rejected. KeepsItOpen: a job's window, which
  // stays until its job ends.
  Escape escape = Escape::Cancels;
  // A register editor: its sheet is held in both languages and its focus
  // frames on both pages, by the tests of the editors.
  bool editor = false;
  // Where set: a value typed into the field, and whether the dialog kept it
  // once Enter accepted it.
  std::function<void(QWidget* field)> type = {};
  std::function<bool(QDialog& dialog)> kept = {};
  // Findings of the source scan this row answers for beyond its classes:
  // a dialog built in a function is named by what builds it and its file.
  QStringList covers = {};
};

// The rows, in a stable order: the program's dialogs, then its register
// editors from the registry.
std::vector<DialogRow> dialogRows(DialogWorld& world);

// The row of that name; a test of one dialog fails loudly without it.
const DialogRow& dialogRow(const std::vector<DialogRow>& rows, const QString& what);

// The dialog's field as its row names it, or null.
QWidget* rowField(const DialogRow& row, QDialog& dialog);

// The dialogs the sources of every program folder build: each class
// derived from a dialog, however far and by whatever declaration, by its
// name; each dialog, message box or prompt of Qt's built or asked in a
// function, as "QDialog built in tools/X.cpp" or "QMessageBox::question in
// tools/X.cpp". The folders are the build's own program roots.
QStringList dialogsInTheSources();

// The scan over one folder tree of sources, named relative to root.
QStringList dialogsInTheSources(const QString& root, const QStringList& folders);

// Findings whose keys a suite of their own holds, with why.
bool heldByTheirOwnSuite(const QString& finding);
