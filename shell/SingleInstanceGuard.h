// Allows one instance per user. A lock file next to a per-user local socket
// separates a running owner from a stale one left by a crash. A second
// start connects to the socket (it sends nothing) and waits until the owner
// closes it: the owner brings its window forward first, so the second
// start's notice, shown after that, comes above it and keeps the keyboard.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QLocalServer;
class QWidget;

class SingleInstanceGuard : public QObject {
  Q_OBJECT

 public:
  // name: the channel's file name inside the user's runtime folder.
  explicit SingleInstanceGuard(const QString& name, QObject* parent = nullptr);
  ~SingleInstanceGuard() override;

  // The channel of the running executable for the current user.
  static QString defaultName();

  bool isRunning() const { return running; }
  bool isListening() const;
  QString socketPath() const { return path; }

  void setWindow(QWidget* window);

 public slots:
  void serverBeenConnected();

 private:
  void raiseWindow();

  QString path;
  std::unique_ptr<QLockFile> lock;
  QLocalServer* server = nullptr;
  QPointer<QWidget> window;
  bool running = false;
};
