// Finds texts a user can see that are in the other language: under Chinese an
// English word, under English a Chinese character. Names the two languages
// share (chip and card names, units, acronyms, numbers, the program's own
// names) are not words of either language and pass.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

namespace langcheck {

enum class Language { Chinese, English };

struct Finding {
  QString where;  // object name path of the widget holding the text
  QString text;
};

inline QString pathOf(const QObject* o) {
  QStringList names;
  for (; o; o = o->parent())
    names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                            : o->objectName());
  return names.join(QLatin1Char('/'));
}

inline bool hasChinese(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) return true;
  return false;
}

// Words that read the same in both languages' forms.
inline const QStringList& sharedWords() {
  static const QStringList words = {
      "MHz",    "KHz",    "kHz", "Hz",   "ns",   "us",   "ms",   "px",    "dB",  "mA",   "Gamma",
      "Pivora", "Vantor", "Ok",  "OK",   "x",    "X",    "H",    "V",     "R",   "G",    "B",
      "Auto",   "Log",    "Y",   "N",    "bit",  "bits", "Byte", "Bytes", "bin", "json", "disp",
      "rbf",    "hex",    "Hex", "Mbps", "Kbps", "kbps", "ON",   "OFF"};
  return words;
}

// An English word: two or more letters, not an acronym or a name with
// digits (chip codes, "DCLK", "FPGA", "ICN2053"), not a shared word.
inline bool hasEnglishWord(const QString& text, const QStringList& alsoShared = {}) {
  static const QRegularExpression token(QStringLiteral("[A-Za-z][A-Za-z0-9_]*"));
  auto it = token.globalMatch(text);
  while (it.hasNext()) {
    const QString word = it.next().captured();
    if (word.size() < 2) continue;
    if (word.toUpper() == word) continue;  // acronyms and chip codes
    if (word.contains(QRegularExpression(QStringLiteral("[0-9_]")))) continue;
    if (sharedWords().contains(word) || alsoShared.contains(word)) continue;
    return true;
  }
  return false;
}

inline bool wrongLanguage(const QString& text, Language lang, const QStringList& alsoShared) {
  return lang == Language::Chinese ? hasEnglishWord(text, alsoShared) : hasChinese(text);
}

// Every text the widget tree under root shows (visible widgets only), with
// where it stands: labels, buttons, group titles, tabs, combo items, table
// and tree headers and items, list items, placeholders, window titles, menus.
inline QList<Finding> visibleTexts(QWidget* root) {
  QList<Finding> out;
  auto add = [&out](const QObject* o, const QString& text) {
    if (!text.trimmed().isEmpty()) out.append({pathOf(o), text});
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(root) && w != root) continue;
    if (w->isWindow()) add(w, w->windowTitle());
    if (auto* l = qobject_cast<QLabel*>(w)) add(l, l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b, b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(g, g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) add(e, e->placeholderText());
    if (auto* t = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < t->count(); ++i) add(t, t->tabText(i));
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) add(c, c->itemText(i));
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
      for (int i = 0; i < t->columnCount(); ++i)
        if (auto* h = t->horizontalHeaderItem(i)) add(t, h->text());
      for (int i = 0; i < t->rowCount(); ++i)
        if (auto* h = t->verticalHeaderItem(i)) add(t, h->text());
      for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
          if (auto* item = t->item(r, c)) add(t, item->text());
    }
    if (auto* t = qobject_cast<QTreeWidget*>(w)) {
      if (auto* h = t->headerItem())
        for (int i = 0; i < h->columnCount(); ++i) add(t, h->text(i));
    }
    if (auto* l = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < l->count(); ++i) add(l, l->item(i)->text());
    if (auto* m = qobject_cast<QMenu*>(w))
      for (const QAction* a : m->actions()) add(m, a->text());
  }
  return out;
}

// The visible texts under root in the wrong language for lang.
inline QList<Finding> wrongTexts(QWidget* root, Language lang, const QStringList& alsoShared = {}) {
  QList<Finding> wrong;
  for (const Finding& f : visibleTexts(root))
    if (wrongLanguage(f.text, lang, alsoShared)) wrong.append(f);
  return wrong;
}

inline QString describe(const QList<Finding>& findings) {
  QStringList lines;
  for (const Finding& f : findings) lines << f.where + QStringLiteral(": ") + f.text;
  return lines.join(QLatin1Char('\n'));
}

}  // namespace langcheck
