// What every page of the screen test shares: it works only while shown.
// Shown, it makes its pattern the selected one, draws it once and connects
// its widgets and timers; hidden, it drops exactly those connections and
// stops its timers, so a hidden page reacts to nothing, not even refresh.
// The page draws through the dialog's pattern window and never owns it.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QWidget>

class PatternWindow;

class PatternPage : public QWidget {
  Q_OBJECT

 public:
  explicit PatternPage(int patternCode, QWidget* parent = nullptr);

  int patternCode() const { return code; }
  // Given once by the dialog, before the page can be shown.
  void setPatternWindow(PatternWindow* window) { patternWindow = window; }

  // The timer interval of an automatic run of speed steps a second.
  static int intervalForSpeed(int speed);

 signals:
  void loaded();
  void unloaded();
  // The window moved or changed size: the page draws again.
  void refresh();

 public slots:
  void onLoaded();
  void onUnloaded();

 protected:
  // A page's own steps of a load, after its pattern became the selected one
  // and refresh was connected: its settings into its widgets, one drawing,
  // its connections (through whileLoaded) and its automatic run.
  virtual void load() {}
  // Stops the page's timers; its connections are already gone.
  virtual void unload() {}
  // Draws the page's pattern through patternWindow.
  virtual void sendPattern() {}
  // Sets the page's texts; called again on each language change.
  virtual void retranslate() {}

  // Keeps a connection made by load, to be dropped at the next unload.
  void whileLoaded(const QMetaObject::Connection& connection) { connections << connection; }

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

  PatternWindow* patternWindow = nullptr;

 private:
  int code;
  QList<QMetaObject::Connection> connections;
};
