/*
 * Builds a table of the program's dialogs for tests to open and drive, and searches the source
 * tree for dialogs so that the table can be held against what the program contains. A row carries
 * functions that open a dialog, type into one of its fields and check what was kept, and names its
 * buttons and that field as text. The rows work on one shared DialogWorld, which must outlive
 * them. The search strips comments and literals from each source, matches class declarations and
 * uses of Qt's dialogs by pattern, then follows base classes up to Qt's own. Its findings are
 * plain strings, and one further function picks out those covered elsewhere.
 */
#include "tests/app/DialogTable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cstdlib>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/jobs/ProcessStateDlg.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/PasswordDialog.h"
#include "chips/engine/ChipRegistries.h"
#include "chips/engine/RegisterEditor.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "pages/shared/ReadCardDialog.h"
#include "screentest/ScreenTestDialog.h"
#include "shell/SystemSettingsDialog.h"
#include "tools/BoardInfosDialog.h"
#include "tools/CardInfoDialog.h"
#include "tools/LightnessSettingDialog.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/QEL7720_UpdateFlash.h"
#include "tools/VerifiedRewrite.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"
#include "wizard/SmartSettingDialog.h"

namespace {

// A spin box's whole text replaced by what the user types.
void retype(QWidget* field, const char* text) {
  // Selecting all first makes the typed text replace the old value. Without it the digits would
  // join those already there, so 5 typed into a field showing 1 could read 15 or 51.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, QLatin1String(text));
}

// Has the signature a row's open needs, so the table names it directly. The card record is set
// before the dialog is handed out, so the row's check of X reads a record that began from a
// default CardInfo.
std::unique_ptr<QDialog> newCard(QWidget* parent) {
  auto dialog =
      std::make_unique<CardInfoDialog>(parent, nullptr, false, QStringLiteral("Create New Card"));
  dialog->setCardInfo(0, CardInfo{});
  return dialog;
}

}  // namespace

// The rows hold closures over the world and its service, so the world must live as long as any row
// is used. The dialogs' board values are written when a row is opened, not when the table is
// built, because rows share one board record and an earlier dialog may have changed it.
std::vector<DialogRow> dialogRows(DialogWorld& world) {
  using Escape = DialogRow::Escape;
  ReceiverConfigService* const service = &world.service;
  // Designated initializers must follow the order in which DialogRow declares its members, or the
  // table does not compile. A member left out keeps its default: a row without accepting names no
  // button that accepts, and one without kept has no check of its own.
  std::vector<DialogRow> rows = {
      {.what = "password",
       .open = [](QWidget* p) { return std::make_unique<PasswordDialog>(p); },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "lePassword",
       .type = [](QWidget* f) { QTest::keyClicks(f, "qmt317"); },
       .kept = [](QDialog& d) { return static_cast<PasswordDialog&>(d).password() == "qmt317"; }},
      {.what = "system settings",
       .open =
           [&world](QWidget* p) {
             // The world's own settings and an empty Effects stand in for the program's, so none
             // of the default effects on the core or the transport service are passed in. The
             // row's check then reads the time-out from those same settings, which the dialog
             // edits live.
             return std::make_unique<SystemSettingsDialog>(p, 0, world.settings,
                                                           SystemSettingsDialog::Effects{});
           },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "sb_CommTimeout",
       .type = [](QWidget* f) { retype(f, "500"); },
       .kept = [&world](QDialog&) { return world.settings.data().Connection.Timeout == 500; }},
      {.what = "read from receiving card",
       .open = [](QWidget* p) { return std::make_unique<ReadCardDialog>(p); },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "sbCardID",
       .type = [](QWidget* f) { retype(f, "5"); },
       .kept =
           [](QDialog& d) {
             // The box counts cards from one and the selection from zero, so 5 typed gives card 4.
             // Starting at -1 keeps an output that was never written from passing the check.
             int sending = -1, port = -1, card = -1;
             static_cast<ReadCardDialog&>(d).selection(&sending, &port, &card);
             return card == 4;
           }},
      {.what = "create new card",
       .open = newCard,
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "sbLocationX",
       .type = [](QWidget* f) { retype(f, "64"); },
       .kept = [](QDialog& d) { return static_cast<CardInfoDialog&>(d).cardInfo().X == 64; }},
      {.what = "send options",
       .open = [](QWidget* p) { return std::make_unique<RevParamConfTypeDialog>(true, p); },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "cbResetCoor",
       .type = [](QWidget* f) { QTest::keyClick(f, Qt::Key_Space); },
       .kept =
           [](QDialog& d) {
             // Type 0 is the expected answer, so the variable starts at -1; starting at 0 would
             // pass even if sendTarget wrote nothing. The reset flag likewise starts false and
             // must be turned on by the space key pressed on the check box.
             int type = -1, selector = -1, display = -1;
             bool reset = false;
             QList<int> cards;
             static_cast<RevParamConfTypeDialog&>(d).sendTarget(&type, &selector, &display, &reset,
                                                                &cards);
             return type == 0 && reset;
           }},
      {.what = "signal swap",
       .open =
           [service](QWidget* p) {
             StructBoardParam* board = service->boardParam();
             // Set before the dialog is built and again at each opening. The first left entry
             // starts at 1, the Down key moves the choice one on, and the check expects 2; a 2
             // left by an earlier run would otherwise pass unearned.
             board->tbl_sig_exchange_left[0] = 1;
             board->tbl_sig_exchange_right[0] = 2;
             return std::make_unique<SignalExchangeDialog>(p, service);
           },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "cbb_firstSourceSignal",
       .type = [](QWidget* f) { QTest::keyClick(f, Qt::Key_Down); },
       .kept =
           [service](QDialog&) { return service->boardParam()->tbl_sig_exchange_left[0] == 2; }},
      {.what = "more settings",
       .open =
           [service](QWidget* p) { return std::make_unique<MoreSettingsDialog>(p, service, 0); },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "cbbNoSignalDisplay"},
      {.what = "RGB swap",
       .open = [service](QWidget* p) { return std::make_unique<RGBExchangeDialog>(p, service); },
       .accepting = "pbSend",
       .closing = "pbCancel",
       .field = "cbbChannel_1"},
      {.what = "cabinet builder",
       .open = [service](QWidget* p) { return std::make_unique<IrregularBoxDialog>(p, service); },
       .accepting = "pbConfirm",
       .closing = "pbCancel",
       .field = "tbPortInfos"},
      // Information only: its Confirm stays hidden, and Enter presses nothing.
      {.what = "board infos",
       .open = [service](QWidget* p) { return std::make_unique<BoardInfosDialog>(p, service); },
       .closing = "pbClose",
       .field = "twBoardMap"},
      {.what = "driver chip picker",
       .open = [](QWidget* p) { return std::make_unique<DriverQueryDialog>(p); },
       .accepting = "pbConform",
       .closing = "pbCancle",
       .field = "queryTextBox"},
      {.what = "decoder picker",
       .open = [](QWidget* p) { return std::make_unique<MosQueryDialog>(p); },
       .accepting = "pbConform",
       .closing = "pbCancel",
       .field = "leQuery"},
      {.what = "port swap",
       .open = [service](QWidget* p) { return std::make_unique<PortExchangeDialog>(p, service); },
       .accepting = "pbEffect",
       .closing = "pbCancel",
       .field = "twPortMap"},
      {.what = "smart setting wizard",
       .open = [](QWidget* p) { return std::make_unique<SmartSettingDialog>(p); },
       .accepting = "pbNextOrFininsh",
       .field = "rbNormalBoard"},
      {.what = "controller chip voltages",
       .open = [](QWidget* p) { return std::make_unique<QEL7720_AdvancedSettings>(p); },
       .accepting = "pbWrite",
       .closing = "pbClose",
       .field = "cbbTrans"},
      {.what = "controller chip flash",
       .open = [](QWidget* p) { return std::make_unique<QEL7720_UpdateFlash>(p); },
       .accepting = "pbWrite",
       .closing = "pbClose",
       .field = "cbbTrans"},
      {.what = "brightness and gamma",
       .open =
           [&world, service](QWidget* p) {
             return std::make_unique<LightnessSettingDialog>(p, &world.display, service);
           },
       .accepting = "pbSave",
       .closing = "pbClose",
       .field = "lightnesSlider"},
      {.what = "screen test",
       .open = [](QWidget* p) { return std::make_unique<ScreenTestDialog>(p); },
       .field = "sbLocationX"},
      // A transfer's window: its one button is Cancel, which Enter never
      // presses, whatever holds the focus. Escape asks for the cancel as the
      // button does, and the window stays until the transfer ends.
      {.what = "transfer progress",
       .open = [](QWidget* p) { return std::make_unique<ProcessStateDlg>(p); },
       .escape = Escape::KeepsItOpen},
      // The rings of a running job: no button, and nothing dismisses them
      // before the job's outcome.
      {.what = "job ring",
       .open = [&world](QWidget* p) { return std::make_unique<SendableRing>(world.ops, p); },
       .escape = Escape::KeepsItOpen},
      {.what = "rewrite ring",
       .open = [](QWidget* p) { return std::make_unique<RewriteRing>(p); },
       .escape = Escape::KeepsItOpen},
      {.what = "wizard ring",
       .open = [](QWidget* p) { return std::make_unique<SmartSettingRing>(p); },
       .escape = Escape::KeepsItOpen},
  };
  // Apply commits into the record and closes; nothing else of an editor
  // but a focused Close, and nothing that sends, takes Enter. The board
  // names a decoder the decoder editor has a page for, as the program opens
  // that editor only for such a decoder; the chips' editors do not read it.
  for (const QString& className : world.editors.classNames()) {
    // The class name is captured by value, since the loop's reference is gone by the time a test
    // opens the row. It also serves as the row's name, so an editor can be looked up by its class.
    // The empty field name leaves the choice of field to rowField.
    rows.push_back({.what = className,
                    .open = [&world, service, className](QWidget* p) -> std::unique_ptr<QDialog> {
                      service->boardParam()->mosType = 3;
                      return world.editors.create(className, p, service);
                    },
                    .accepting = "pbEffect",
                    .closing = "pbClose",
                    .field = "",
                    .editor = true});
  }
  return rows;
}

// Returns a reference into the given vector, so the vector must outlive it and must not grow
// meanwhile. The first row of that name wins.
const DialogRow& dialogRow(const std::vector<DialogRow>& rows, const QString& what) {
  for (const DialogRow& row : rows)
    if (row.what == what) return row;
  // The failure is recorded first so that the log names the missing row; with no row to refer to,
  // the function cannot return and ends the process.
  ADD_FAILURE() << "no dialog row " << what.toStdString();
  std::abort();
}

// Three cases: no field name gives null, a name is searched among all descendants and gives null
// if absent, and an empty name takes the first suitable widget in tab order. For that last case
// the dialog must already be shown, as children of a hidden dialog do not count as visible.
QWidget* rowField(const DialogRow& row, QDialog& dialog) {
  if (!row.field) return nullptr;
  if (*row.field) return dialog.findChild<QWidget*>(QLatin1String(row.field));
  // The focus chain is a ring, so coming back to the dialog means every widget was tried. Push
  // buttons and classes derived from them are passed over, because the caller wants an input
  // field.
  for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !w->inherits("QPushButton"))
      return w;
  }
  return nullptr;
}

namespace {

// The source without its comments and the contents of its literals, which
// may name a dialog without building one.
QString codeOnly(const QString& text) {
  // Quotes stay in the result while their contents go, and newlines inside comments and raw
  // literals are kept, so words on separate lines do not run together.
  QString code;
  code.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      // The scan stops on the newline and the outer loop then steps past it, so it is put back
      // here. At the end of the text this adds one newline, which the patterns treat as blank.
      code += '\n';
    } else if (c == '/' && next == '*') {
      // Starting two characters on keeps the star of the opening from also closing the comment, as
      // it would in a slash, star, slash sequence.
      for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
        if (text[i] == '\n') code += '\n';
      ++i;
    } else if (c == '"' && i > 0 && text[i - 1] == 'R') {
      // A raw literal ends at its own delimiter, whatever quotes it holds.
      const int open = text.indexOf('(', i);
      // The delimiter is the text between the quote and the parenthesis. For R"x(a"b)x" it is x,
      // so the end looked for is )x" and the quote after a is passed over.
      const QString end = ')' + text.mid(i + 1, open - i - 1) + '"';
      const int close = open < 0 ? -1 : text.indexOf(end, open);
      code += QStringLiteral("\"\"");
      code += QString(text.mid(i, close < 0 ? text.size() - i : close + end.size() - i).count('\n'),
                      '\n');
      // Leaves the index on the closing quote, which the loop then steps past. A literal with no
      // end swallows the rest of the text.
      i = close < 0 ? text.size() : close + end.size() - 1;
    } else if (c == '"' || c == '\'') {
      code += c;
      // A backslash takes the next character with it, so an escaped quote does not end the
      // literal.
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      code += c;
    } else {
      code += c;
    }
  }
  return code;
}

// Qt's own dialogs, which a class may derive from or a function build.
const QSet<QString> kQtDialogs{
    QStringLiteral("QDialog"),         QStringLiteral("QMessageBox"),
    QStringLiteral("QInputDialog"),    QStringLiteral("QFileDialog"),
    QStringLiteral("QColorDialog"),    QStringLiteral("QFontDialog"),
    QStringLiteral("QProgressDialog"), QStringLiteral("QErrorMessage"),
    QStringLiteral("QWizard"),
};

}  // namespace

// Findings take three forms: a bare class name for a class derived from a Qt dialog, "type built
// in path" and "call in path". Paths are relative to the root, so the strings do not depend on
// where the tree lies. Bases are gathered from all files before any class is judged, since a base
// may be declared in a file read later.
QStringList dialogsInTheSources(const QString& root, const QStringList& folders) {
  // class/struct, an export macro perhaps, a name perhaps qualified, then
  // its bases up to the body.
  static const QRegularExpression declaration(QStringLiteral(
      R"(\b(?:class|struct)\s+(?:[A-Z][A-Z0-9_]+\s+)?((?:\w+::)*\w+)\s*(?:final\s*)?:([^;{}()]*)\{)"));
  static const QRegularExpression access(
      QStringLiteral(R"(\b(?:public|protected|private|virtual)\b)"));
  // Joined into one alternation that fills all three places of the pattern below. A pointer such
  // as QDialog* d matches none of them, as it builds nothing.
  const QString qtDialog = QStringList(kQtDialogs.values()).join('|');
  // new QDialog(..., make_unique<QDialog>(... or QDialog dialog(...: a
  // dialog of Qt's built where it is used.
  const QRegularExpression built(
      QStringLiteral(
          R"(\bnew\s+(%1)\b|\bmake_(?:unique|shared)\s*<\s*(%1)\s*>|\b(%1)\s+\w+\s*[({;=])")
          .arg(qtDialog));
  // QMessageBox::question(..., QInputDialog::getText(...: a static asks.
  static const QRegularExpression asked(
      QStringLiteral(R"(\b(QMessageBox::(?:question|warning|information|critical|about\w*)|)"
                     R"((?:QInputDialog|QFileDialog|QColorDialog|QFontDialog)::get\w+)\s*\()"));

  // Keyed by the bare name without its namespace, so classes of the same name share one list of
  // bases. A scoped enum with an underlying type is entered too, but int or the like leads to no
  // dialog.
  QMap<QString, QStringList> basesOf;
  QStringList found;
  for (const QString& folder : folders) {
    QDirIterator files(root + '/' + folder,
                       {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.inc")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
      const QString path = files.next();
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString code = codeOnly(QString::fromUtf8(file.readAll()));
      const QString relative = QDir(root).relativeFilePath(path);
      for (auto match = declaration.globalMatch(code); match.hasNext();) {
        const auto m = match.next();
        const QString name = m.captured(1).section(QStringLiteral("::"), -1);
        for (QString base : m.captured(2).split(',')) {
          // Reduces a base to its bare name: "public ns::Base<T>" loses its access word, then the
          // template arguments, then the qualifier, and leaves Base.
          base = base.remove(access).section('<', 0, 0).trimmed().section(QStringLiteral("::"), -1);
          if (!base.isEmpty()) basesOf[name] << base;
        }
      }
      for (auto match = built.globalMatch(code); match.hasNext();) {
        const auto m = match.next();
        // Just one of the three alternatives matches at a time and the other captures are empty,
        // so joining them yields the type.
        const QString type = m.captured(1) + m.captured(2) + m.captured(3);
        found << type + QStringLiteral(" built in ") + relative;
      }
      for (auto match = asked.globalMatch(code); match.hasNext();) {
        const auto m = match.next();
        found << m.captured(1) + QStringLiteral(" in ") + relative;
      }
    }
  }
  // A class is a dialog when a base, however far up, is one of Qt's.
  const std::function<bool(const QString&, int)> isDialog = [&](const QString& name, int depth) {
    if (kQtDialogs.contains(name)) return true;
    // Bare names can form a loop: a::Foo derived from b::Foo is stored as Foo with base Foo. The
    // depth limit ends such a search.
    if (depth > 32) return false;
    // Looked up with value rather than the index operator, which would insert unknown names into
    // the map while the loop below walks it.
    for (const QString& base : basesOf.value(name))
      if (isDialog(base, depth + 1)) return true;
    return false;
  };
  for (auto it = basesOf.cbegin(); it != basesOf.cend(); ++it)
    if (isDialog(it.key(), 0)) found << it.key();
  // Several uses of one type in the same file give the same string and count once; sorting then
  // makes the result independent of the order in which files were read.
  found.removeDuplicates();
  found.sort();
  return found;
}

QStringList dialogsInTheSources() {
  const QString root = QStringLiteral(PIVORA_SOURCE_DIR);
  // The build's own list of the folders the program is built from, so a
  // folder placed there is read here too.
  QFile lists(root + QStringLiteral("/CMakeLists.txt"));
  EXPECT_TRUE(lists.open(QIODevice::ReadOnly));
  static const QRegularExpression roots(QStringLiteral(R"(set\(PIVORA_PROGRAM_ROOTS\s+([^)]*)\))"));
  // A list such as set(PIVORA_PROGRAM_ROOTS app shell) yields app and shell, and may span lines.
  // Without a match the list is empty and nothing is searched, but the expectation below has
  // already failed the test.
  const auto match = roots.match(QString::fromUtf8(lists.readAll()));
  EXPECT_TRUE(match.hasMatch()) << "no PIVORA_PROGRAM_ROOTS in the top CMakeLists.txt";
  const QStringList folders =
      match.captured(1).split(QRegularExpression(QStringLiteral(R"(\s+)")), Qt::SkipEmptyParts);
  for (const QString& folder : folders)
    EXPECT_TRUE(QDir(root + '/' + folder).exists()) << folder.toStdString();
  return dialogsInTheSources(root, folders);
}

// The pattern is anchored at both ends, so a finding must match whole, path included. The same
// file prompt called from another source file, or a colour dialog built elsewhere, is not excused.
bool heldByTheirOwnSuite(const QString& finding) {
  // The message box: its buttons are the answers, its default the safe one;
  // its own suite holds its keys. The file prompts and the colour picker
  // are Qt's own, with Qt's keys, run through the dialog seam that tests
  // answer.
  static const QRegularExpression own(
      QStringLiteral(R"(^(?:QelMessageBox|)"
                     R"(QFileDialog::get(?:Open|Save)FileName in app/widgets/DialogSeam\.cpp|)"
                     R"(QColorDialog built in screentest/PatternPage\.cpp)$)"));
  return own.match(finding).hasMatch();
}
