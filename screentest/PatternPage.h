// Base of the screen-test pages, which are live only while visible. On show
// a page selects its pattern, draws it once and makes its connections; on
// hide it removes exactly those and stops its timers, so nothing (refresh
// included) reaches a hidden page. The pattern window belongs to the dialog.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <algorithm>

class PatternWindow;
struct PatternHeader;
class QPushButton;
class QTimer;

class PatternPage : public QWidget {
  Q_OBJECT

 public:
  // formContext names the translation context of the page's texts.
  explicit PatternPage(int patternCode, const char* formContext = "PatternPage",
                       QWidget* parent = nullptr);

  int patternCode() const { return code; }
  // Set once by the dialog ahead of the first show.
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
  template <typename Sender, typename Signal, typename Receiver, typename Slot>
  void link(Sender* sender, Signal signal, Receiver* receiver, Slot slot) {
    whileLoaded(connect(sender, signal, receiver, slot));
  }

  // A stored speed brought into its slider's range and written back, so the
  // interval the slider shows is the one the run uses.
  template <typename Number>
  static Number boundSpeed(Number& speed, Number low, Number high) {
    speed = std::clamp(speed, low, high);
    return speed;
  }
  // (Re)starts a step timer at speed steps a second.
  static void startSteps(QTimer* timer, int speed);
  // A new timer of the page, under the given object name.
  QTimer* namedTimer(const char* name);
  // "Is Auto" toggled: the run starts at the record's speed, or stops.
  static void switchAutoRun(QTimer* timer, PatternHeader& header, bool on);
  // A new speed is stored; a running step restarts at once at its interval,
  // a stopped one stays stopped.
  static void changeSpeed(QTimer* timer, PatternHeader& header, int speed);

  // A colour swatch's fill, from a colour text.
  static void paintSwatch(QPushButton* swatch, const QString& value);
  // The modal colour dialog of one slot, starting from the swatch's fill and
  // offering the alpha channel. Accepted, the slot's value becomes the
  // picked colour's text and the swatch shows it; cancelled, nothing changes.
  bool pickColor(QPushButton* swatch, QString& value);

  // A text of the page's form in its translation context.
  QString formText(const char* text) const;

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

  PatternWindow* patternWindow = nullptr;

 private:
  int code;
  const char* context;
  QList<QMetaObject::Connection> connections;
};
