// A partner network sending device on 127.0.0.1 for the transport tests: a
// QTcpServer on a thread of its own that cuts what it receives into frames
// by their length fields and answers each as the test's script says, in
// segments that each go out a given time after the one before, or not at
// all, and closing the connection after a segment when the script says so.
// It counts the connections it accepted and those that closed.
#pragma once

#include <QHostAddress>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class FakePartnerDevice {
 public:
  struct Segment {
    QByteArray bytes;
    int afterMs = 0;         // after the frame, or after the segment before
    bool thenClose = false;  // the device closes the connection once it is out
  };
  using Script = std::function<std::vector<Segment>(const QByteArray& frame, int index)>;

  explicit FakePartnerDevice(Script script, QHostAddress address = QHostAddress::LocalHost)
      : script(std::move(script)), address(std::move(address)) {
    home.moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(
        &home, [this] { listen(); }, Qt::BlockingQueuedConnection);
  }
  ~FakePartnerDevice() {
    QMetaObject::invokeMethod(
        &home, [this] { delete server; }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
  }
  FakePartnerDevice(const FakePartnerDevice&) = delete;
  FakePartnerDevice& operator=(const FakePartnerDevice&) = delete;

  int port() const { return listeningPort; }
  // From now on no connection is taken: a connect to the port is refused.
  void stopListening() {
    QMetaObject::invokeMethod(
        &home, [this] { server->close(); }, Qt::BlockingQueuedConnection);
  }
  int connections() {
    std::lock_guard<std::mutex> hold(mutex);
    return accepted;
  }
  int closedConnections() {
    std::lock_guard<std::mutex> hold(mutex);
    return closed;
  }
  std::vector<QByteArray> frames() {
    std::lock_guard<std::mutex> hold(mutex);
    return received;
  }
  // Wait until count frames have come in, or count connections have closed;
  // the bound only keeps a broken test from hanging.
  bool waitForFrames(size_t count) {
    std::unique_lock<std::mutex> hold(mutex);
    return progress.wait_for(hold, std::chrono::seconds(10),
                             [&] { return received.size() >= count; });
  }
  bool waitForClosed(int count) {
    std::unique_lock<std::mutex> hold(mutex);
    return progress.wait_for(hold, std::chrono::seconds(10), [&] { return closed >= count; });
  }

 private:
  // Head, data, a pad byte to an even length, CRC.
  static int frameSize(const QByteArray& head) {
    const int data = static_cast<uint8_t>(head[15]) | (static_cast<uint8_t>(head[16]) << 8);
    const int unpadded = 17 + data;
    return unpadded + unpadded % 2 + 4;
  }

  void listen() {
    server = new QTcpServer(&home);
    server->listen(address);
    listeningPort = server->serverPort();
    QObject::connect(server, &QTcpServer::newConnection, &home, [this] {
      while (QTcpSocket* socket = server->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        {
          std::lock_guard<std::mutex> hold(mutex);
          ++accepted;
        }
        QObject::connect(socket, &QTcpSocket::readyRead, &home, [this, socket] { take(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, &home, [this, socket] {
          {
            std::lock_guard<std::mutex> hold(mutex);
            ++closed;
          }
          progress.notify_all();
          pending.remove(socket);
          socket->deleteLater();
        });
      }
    });
  }

  void take(QTcpSocket* socket) {
    QByteArray& buffer = pending[socket];
    buffer += socket->readAll();
    while (buffer.size() >= 17 && buffer.size() >= frameSize(buffer)) {
      const QByteArray frame = buffer.left(frameSize(buffer));
      buffer.remove(0, frame.size());
      int index = 0;
      {
        std::lock_guard<std::mutex> hold(mutex);
        index = static_cast<int>(received.size());
        received.push_back(frame);
      }
      progress.notify_all();
      int at = 0;
      for (const Segment& segment : script(frame, index)) {
        at += segment.afterMs;
        QPointer<QTcpSocket> to(socket);
        QTimer::singleShot(at, &home, [to, bytes = segment.bytes, close = segment.thenClose] {
          if (!to || to->state() != QAbstractSocket::ConnectedState) return;
          to->write(bytes);
          to->flush();
          if (close) to->disconnectFromHost();
        });
      }
    }
  }

  Script script;
  QHostAddress address;
  QThread thread;
  QObject home;
  QTcpServer* server = nullptr;
  int listeningPort = 0;
  QMap<QTcpSocket*, QByteArray> pending;
  std::mutex mutex;
  std::condition_variable progress;
  int accepted = 0;
  int closed = 0;
  std::vector<QByteArray> received;
};
