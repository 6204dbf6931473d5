// Counts what Qt's style-sheet style keeps in its process-wide caches, for
// the heap benchmarks. The caches are Qt's private object; it is found as
// the receiver of a styled widget's destroyed() signal, through which Qt
// drops a widget's entries. Built against the private headers of the Qt in
// use, so the layout read is that Qt's own.
#pragma once

#include <private/qobject_p.h>
#include <private/qstylesheetstyle_p.h>

#include <QApplication>
#include <QSet>
#include <QWidget>

namespace style_sheet_cache {

inline QStyleSheetStyleCaches* find(const QWidget& styled) {
  const QObjectPrivate::ConnectionData* connections =
      QObjectPrivate::get(const_cast<QWidget*>(&styled))->connections.loadRelaxed();
  if (!connections) return nullptr;
  const QObjectPrivate::SignalVector* signalsOf = connections->signalVector.loadRelaxed();
  if (!signalsOf) return nullptr;
  for (int i = 0; i < signalsOf->count(); ++i)
    for (const QObjectPrivate::Connection* c = signalsOf->at(i).first.loadRelaxed(); c;
         c = c->nextConnectionList.loadRelaxed()) {
      QObject* receiver = c->receiver.loadRelaxed();
      if (receiver && qstrcmp(receiver->metaObject()->className(), "QStyleSheetStyleCaches") == 0)
        return static_cast<QStyleSheetStyleCaches*>(receiver);
    }
  return nullptr;
}

// Entries keyed by an object that no longer lives: Qt drops an object's
// entries when it is destroyed only if it connected to the object, so these
// stay until a later object at the same address is dropped.
struct Stale {
  int renderRules = 0;
  int styleRules = 0;
};

inline Stale countStale(const QStyleSheetStyleCaches& caches) {
  QSet<const QObject*> alive;
  for (const QWidget* w : QApplication::allWidgets()) alive.insert(w);
  alive.insert(qApp);
  Stale stale;
  for (auto it = caches.renderRulesCache.cbegin(); it != caches.renderRulesCache.cend(); ++it)
    stale.renderRules += !alive.contains(it.key());
  for (auto it = caches.styleRulesCache.cbegin(); it != caches.styleRulesCache.cend(); ++it)
    stale.styleRules += !alive.contains(it.key());
  return stale;
}

}  // namespace style_sheet_cache
