// The device link's log: a loss is written once, however many commands
// fail on it, and again only after the link was back in between.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include "app/corelink/DeviceLink.h"

namespace {

QStringList logged;

void keep(QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; }

QStringList linesWith(const QString& text) { return logged.filter(text); }

// Without a partner device every frame of a search answers 7.
constexpr int kNoPartnerDevice = 7;

TEST(DeviceLinkLog, ALossIsWrittenOnceUntilTheLinkIsBack) {
  DeviceLink& link = DeviceLink::instance();
  link.jobEnded(0, 0);  // whatever an earlier test left, the link is up
  QSignalSpy lost(&link, &DeviceLink::lost);
  logged.clear();
  const QtMessageHandler previous = qInstallMessageHandler(&keep);
  for (int i = 0; i < 6; ++i) link.jobEnded(kNoPartnerDevice, kNoPartnerDevice);
  const QStringList firstLoss = linesWith(QStringLiteral("the device link is lost"));
  link.jobEnded(0, 0);
  link.jobEnded(kNoPartnerDevice, kNoPartnerDevice);
  qInstallMessageHandler(previous);

  ASSERT_EQ(firstLoss.size(), 1);
  EXPECT_TRUE(firstLoss.front().endsWith(QStringLiteral("code 7")));
  EXPECT_EQ(linesWith(QStringLiteral("the device link is back")).size(), 1);
  EXPECT_EQ(linesWith(QStringLiteral("the device link is lost")).size(), 2);
  // The window still hears each failure.
  EXPECT_EQ(lost.count(), 7);
  link.jobEnded(0, 0);
}

}  // namespace
