// A language for the panel tests: every text of the listed contexts comes
// back with a marker in front, so a test sees which texts a language reached
// and which kept the language they were built in. Installed for its own
// lifetime only.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <utility>

namespace panel_test {

class MarkingTranslator : public QTranslator {
 public:
  MarkingTranslator(QString marker, QStringList contexts)
      : marker(std::move(marker)), contexts(std::move(contexts)) {
    QCoreApplication::installTranslator(this);
  }
  ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
  MarkingTranslator(const MarkingTranslator&) = delete;
  MarkingTranslator& operator=(const MarkingTranslator&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!contexts.contains(QLatin1String(context))) return QString();
    return marker + QString::fromUtf8(source);
  }

  // The text a source of context reads as under this language.
  QString marked(const char* source) const { return marker + QString::fromUtf8(source); }

 private:
  QString marker;
  QStringList contexts;
};

// Lets a language installed or removed reach the widgets, as the event loop
// would.
inline void deliverLanguageChange() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace panel_test
