// The device link's own log lines: every frame sent, every reply in hex and
// the local addresses a search goes through. At thousands of lines a session
// they stay off unless asked for, either by QT_LOGGING_RULES
// ("pivora.link.info=true") or by logConsole in the [otherCtrl] section of
// "logConf.ini", the switch that also puts the core's debug lines on the
// console. Warnings of the link (a lost reply, a refused acknowledgement)
// always show, but for the requests that end a sending-card scan.
#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

// Any thread: a reply that did not come in time. A warning at once, unless
// a sending-card scan runs, which holds it (ScanSilence).
void logNoReply(const QString& line);

// Any thread: a reply came in. What a scan held before it was a request
// that failed and was asked again, and shows now.
void logReplied();

// Lives around one sending-card scan. The scan asks id after id until one
// goes unanswered, so its last requests find no card by design: once a card
// answered, that silence is the scan's result, not a lost reply. The lines
// held since the last reply are dropped when the scan found a card, and
// shown when it found none (no device answered at all) or ended otherwise.
class ScanSilence {
 public:
  ScanSilence();
  ~ScanSilence();
  ScanSilence(const ScanSilence&) = delete;
  ScanSilence& operator=(const ScanSilence&) = delete;

  void found(int sendingCards);

 private:
  int cards = 0;
};

// Reads the log configuration at path and, when its logConsole is on, turns
// the link's info and debug lines on. A missing file changes nothing;
// QT_LOGGING_RULES still has the last word.
void applyLogConfiguration(const QString& path);
