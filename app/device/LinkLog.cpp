/*
 * Prints the link's no-reply warnings, or collects them while a sending-card scan runs. One record
 * behind a mutex serves all threads: logNoReply adds to it during a scan, logReplied empties it,
 * and the ScanSilence destructor prints or drops what is left.
 */
#include "app/device/LinkLog.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <mutex>

Q_LOGGING_CATEGORY(lcLink, "pivora.link", QtWarningMsg)

namespace {

// Process-wide: in the partner edition the scan runs on a job's thread and
// its requests time out on the partner worker's.
struct Held {
  std::mutex lock;
  bool scanning = false;
  QStringList lines;
};

Held& held() {
  static Held h;
  return h;
}

void show(const QStringList& lines) {
  for (const QString& line : lines) qCWarning(lcLink).noquote() << line;
}

}  // namespace

void logNoReply(const QString& line) {
  Held& h = held();
  {
    const std::lock_guard<std::mutex> hold(h.lock);
    if (h.scanning) {
      h.lines << line;
      return;
    }
  }
  show({line});
}

void logReplied() {
  Held& h = held();
  QStringList lines;
  {
    const std::lock_guard<std::mutex> hold(h.lock);
    // The lines are taken under the lock and printed after it, so slow log output keeps no other
    // thread waiting.
    lines.swap(h.lines);
  }
  show(lines);
}

ScanSilence::ScanSilence() {
  Held& h = held();
  const std::lock_guard<std::mutex> hold(h.lock);
  h.scanning = true;
  h.lines.clear();
}

ScanSilence::~ScanSilence() {
  Held& h = held();
  QStringList lines;
  {
    const std::lock_guard<std::mutex> hold(h.lock);
    h.scanning = false;
    lines.swap(h.lines);
  }
  // cards is still 0 when a scan ends before found is called, so an early exit shows its lines
  // too.
  if (cards == 0) show(lines);
}

void ScanSilence::found(int sendingCards) { cards = sendingCards; }

void applyLogConfiguration(const QString& path) {
  if (!QFileInfo(path).isFile()) return;
  const QSettings conf(path, QSettings::IniFormat);
  if (conf.value(QStringLiteral("otherCtrl/logConsole"), 0).toInt() == 0) return;
  QLoggingCategory::setFilterRules(QStringLiteral("pivora.link.debug=true\npivora.link.info=true"));
}
