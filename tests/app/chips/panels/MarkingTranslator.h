// A language for panel tests: every text of the chosen translation contexts
// comes back marked with its context, so a test sees both that a text
// followed a language change and in which context it was looked up.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace panel_test {

class MarkingTranslator : public QTranslator {
 public:
  explicit MarkingTranslator(QStringList contexts) : contexts(std::move(contexts)) {}
  ~MarkingTranslator() override {
    if (installed) QCoreApplication::removeTranslator(this);
  }

  // Installs the language and delivers the change it causes.
  void install() {
    QCoreApplication::installTranslator(this);
    installed = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!contexts.contains(QLatin1String(context))) return QString();
    return marked(QLatin1String(context), QString::fromUtf8(source));
  }

  static QString marked(const QString& context, const QString& source) {
    return QLatin1Char('[') + context + QStringLiteral("] ") + source;
  }

 private:
  QStringList contexts;
  bool installed = false;
};

}  // namespace panel_test
