// A translator that answers every text of one context with the text in
// brackets, so a language-change test sees exactly which texts a panel
// translated again and which it left alone.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace panel_test {

class BracketingTranslator : public QTranslator {
 public:
  explicit BracketingTranslator(const char* context) : context(context) {
    QCoreApplication::installTranslator(this);
  }
  ~BracketingTranslator() override { QCoreApplication::removeTranslator(this); }
  BracketingTranslator(const BracketingTranslator&) = delete;
  BracketingTranslator& operator=(const BracketingTranslator&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char* ctx, const char* source, const char*, int) const override {
    if (QLatin1String(ctx) != QLatin1String(context)) return {};
    return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
  }

  static QString bracketed(const char* text) {
    return QLatin1Char('[') + QString::fromUtf8(text) + QLatin1Char(']');
  }

 private:
  const char* context;
};

}  // namespace panel_test
