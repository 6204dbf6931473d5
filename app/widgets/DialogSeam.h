// Every nested modal run of the program goes through here: a dialog's exec
// and the open-file and save-file prompts. Tests install hooks that receive
// the real dialog (to drive its widgets by object name) or the prompt's
// arguments, and give the answer; without a hook the dialog runs for real.
// A job's progress ring is not a prompt and never passes through here.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

class DialogSeam {
 public:
  struct FilePrompt {
    enum Kind { Open, Save };
    Kind kind = Open;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
  };

  // The hook gets the constructed dialog and returns what exec would have.
  using ExecHook = std::function<int(QDialog& dialog)>;
  // The hook returns the chosen path; an empty path is a cancelled prompt.
  using FileHook = std::function<QString(const FilePrompt& prompt)>;

  static int exec(QDialog& dialog);
  // `filter` is in Qt's form; qtFileFilter turns the program's texts into it.
  static QString openFileName(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter);
  static QString saveFileName(QWidget* parent, const QString& caption, const QString& directory,
                              const QString& filter);

  // An empty hook restores the real dialogs.
  static void setExecHook(ExecHook hook);
  static void setFileHook(FileHook hook);
};

// The program writes its file filters as "text(*.ext)|*.ext", descriptions
// and patterns alternating; Qt wants "text (*.ext)" with ";;" between
// entries. A description without a pattern list gets its pattern appended.
QString qtFileFilter(const QString& filter);
