// The lines one logging category writes while a capture lives, for tests
// that read what a chip engine logged.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CategoryLogCapture {
 public:
  // debugLines turns the category's debug lines on for the capture's life;
  // warnings pass whatever the rules say.
  explicit CategoryLogCapture(const char* category, bool debugLines = false)
      : category(QLatin1String(category)), debugLines(debugLines) {
    current() = this;
    if (debugLines)
      QLoggingCategory::setFilterRules(this->category + QStringLiteral(".debug=true"));
    previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
          CategoryLogCapture* capture = current();
          if (capture && QLatin1String(context.category) == capture->category)
            capture->lines << message;
        });
  }
  ~CategoryLogCapture() {
    qInstallMessageHandler(previous);
    if (debugLines) QLoggingCategory::setFilterRules(QString());
    current() = nullptr;
  }
  CategoryLogCapture(const CategoryLogCapture&) = delete;
  CategoryLogCapture& operator=(const CategoryLogCapture&) = delete;

  QStringList lines;

 private:
  static CategoryLogCapture*& current() {
    static CategoryLogCapture* capture = nullptr;
    return capture;
  }
  QString category;
  bool debugLines = false;
  QtMessageHandler previous = nullptr;
};
