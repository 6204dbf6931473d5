/*
 * Runs the card scans and the two program upgrades, one slot per job, and tells their progress
 * through stateWorkObj. Each job takes the device gate, clears bCancel and then polls it at its
 * own checkpoints, so a cancel never breaks into a device call. The upgrades read and judge the
 * file before the first command that changes the card, then leave the chunk loop to writeVerified
 * and turn its LoopResult into the closing report. Each path out of a job sends one finished
 * report.
 */
#include "pages/sender/SenderConfigPageWorkObj.h"

#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/settings/ProgramClock.h"
#include "pages/sender/SenderConfigPageUpgrade.h"

namespace {

// The MCU takes its new firmware between control values 1 and 0, and
// starts it on 2, given a moment after 0.
constexpr int kMcuEnterUpgrade = 1;
constexpr int kMcuImageDone = 0;
constexpr int kMcuStart = 2;
constexpr int kMcuStartDelayMs = 200;
constexpr int kFpgaSelector = 0;
constexpr int kMcuSelector = 1;
// A net port's card index is one byte, and 255 addresses every card.
constexpr int kCardsPerPort = 255;

// What the user reads when the file is refused; an image too large names
// what the card takes, which no code's text does.
QString refusalText(const upgrade::Image& image, const QString& failedText) {
  if (image.code != upgrade::kTooLarge) return failedText;
  return failedText + QLatin1Char('\n') +
         SenderConfigPageWorkObj::tr("The file is larger than the card takes: at most %1 bytes.")
             .arg(image.limit);
}

}  // namespace

WorkReport WorkReport::of(bool bFinished, bool bCancel, int errCode, bool bShowInfo,
                          const QString& strInfo, bool bShowProgreessCtrl, double fPercent) {
  return {bFinished, bCancel, errCode, bShowInfo, strInfo, bShowProgreessCtrl, fPercent};
}

WorkReport WorkReport::start(const QString& info) {
  return of(false, false, 0, true, info, true, 0);
}

WorkReport WorkReport::running(const QString& info, double percent, int code) {
  return of(false, false, code, true, info, true, percent);
}

WorkReport WorkReport::completed() { return of(true, false, 0, false, QString(), true, 100); }

WorkReport WorkReport::ended(int code, const QString& info) {
  return of(true, false, code, false, info, false, 0);
}

// bFinished is set too and errCode is 0, so a receiver must look at bCancel before it reads the
// code as success.
WorkReport WorkReport::cancelled(const QString& info) {
  return of(true, true, 0, false, info, false, 0);
}

bool WorkReport::operator==(const WorkReport& o) const {
  return bFinished == o.bFinished && bCancel == o.bCancel && errCode == o.errCode &&
         bShowInfo == o.bShowInfo && strInfo == o.strInfo &&
         bShowProgreessCtrl == o.bShowProgreessCtrl && fPercent == o.fPercent;
}

SenderConfigPageWorkObj::SenderConfigPageWorkObj() : api(RyxCoreAPI::instance()) {}

SenderConfigPageWorkObj::~SenderConfigPageWorkObj() = default;

QString SenderConfigPageWorkObj::incompleteWarning() {
  return tr("Upgrade cancelled: the program in flash is incomplete, please upgrade again!");
}

void SenderConfigPageWorkObj::report(const WorkReport& r) {
  emit stateWorkObj(r.bFinished, r.bCancel, r.errCode, r.bShowInfo, r.strInfo, r.bShowProgreessCtrl,
                    r.fPercent);
}

// The records are created here and handed over through transInfoList; this job deletes none of
// them. After a cancel the ones already appended stay in the list and scanTransCardFinished is not
// emitted.
void SenderConfigPageWorkObj::onScanTransCards(Trans_Info_List* transInfoList) {
  DeviceGate::Hold hold(DeviceGate::instance());
  bCancel = false;
  report(WorkReport::start(tr("Searching ...")));
  const int count = api.scanLedSystem();
  for (int id = 0; id < count; ++id) {
    auto* info = new Trans_Info();
    // Unchecked: a call that fails leaves the record's zeros.
    api.transGetInfo(id, info->strType, &info->uFpgaVerMajor, &info->uFpgaVerMinor,
                     &info->uMcuVerMajor, &info->uMcuVerMinor);
    api.transGetConf(id, &info->nPosX, &info->nPosY, &info->nLoadWidth, &info->nLoadHeight);
    api.transGetCardResolution(id, &info->nWidth, &info->nHeight, &info->nRefreshRate);
    transInfoList->append(info);
    if (bCancel) {
      report(WorkReport::cancelled());
      return;
    }
  }
  report(WorkReport::completed());
  emit scanTransCardFinished();
}

void SenderConfigPageWorkObj::onScanRevCards(Rev_Info_List* revInfoList) {
  DeviceGate::Hold hold(DeviceGate::instance());
  bCancel = false;
  report(WorkReport::start(tr("Searching ...")));
  const int count = api.scanLedSystem();
  int found = 0;
  for (int card = 0; card < count; ++card) {
    const int ports = api.transGetPortCount(card);
    for (int port = 0; port < ports; ++port) {
      for (int index = 0; index < kCardsPerPort; ++index) {
        QString model;
        uint8_t major = 0;
        uint8_t minor = 0;
        // The first nonzero code ends the port, whatever its reason, so the indices found on a
        // port run from 0 without gaps.
        if (api.getRevInfo(card, port, index, model, &major, &minor) != 0) break;
        ++found;
        revInfoList->append(new Rev_Info{model, QStringLiteral("%1.%2").arg(major).arg(minor),
                                         static_cast<uint8_t>(card + 1),
                                         static_cast<uint8_t>(port + 1)});
      }
      // The current card's port count stands for every card's.
      const int percent = (ports * card + port) * 100 / (ports * count);
      // With 2 cards of 4 ports, card 1 and port 2 give (4 * 1 + 2) * 100 / 8 = 75. The last port
      // gives 87, so 100 comes only from the completed report. The divisor cannot be 0, since this
      // loop runs only with at least one card and one port.
      report(WorkReport::running(tr("Searching, %1 ...").arg(found), percent));
      if (bCancel) {
        report(WorkReport::cancelled());
        return;
      }
    }
    // A card with ports had its test after the last port; one without needs its own.
    if (ports == 0 && bCancel) {
      report(WorkReport::cancelled());
      return;
    }
  }
  report(WorkReport::completed());
  emit scanRevCardFinished();
}

// The order matters: file, type, window and image are settled while the flash is untouched, and
// only then come protection off, erase, write and protection on. The early returns before that
// point have nothing to undo.
void SenderConfigPageWorkObj::onUpgradeTransFpgaPrg(uchar transID, QString strFilePath) {
  DeviceGate::Hold hold(DeviceGate::instance());
  bCancel = false;
  const QString failedText = tr("Upgraded failed!");
  upgrade::ImageSource source(strFilePath);
  if (!source.opened()) {
    report(WorkReport::ended(upgrade::kOpenFailed, failedText));
    return;
  }
  report(WorkReport::start(tr("Reading information ...")));
  QString type;
  int r = api.transGetInfo(transID, type, nullptr, nullptr, nullptr, nullptr);
  if (r != 0) {
    report(WorkReport::ended(r, failedText));
    return;
  }
  const std::optional<upgrade::FpgaWindow> window = upgrade::fpgaWindowFor(type);
  if (!window) {
    report(WorkReport::ended(upgrade::kNotUpgradable, failedText));
    return;
  }
  const upgrade::Image image = source.readFpga(window->size);
  if (image.code != 0) {
    report(WorkReport::ended(image.code, refusalText(image, failedText)));
    return;
  }

  report(WorkReport::start(tr("Erasing ...")));
  r = api.transFlashProtectOff(transID);
  if (r != 0) {
    report(WorkReport::ended(r, failedText));
    return;
  }
  // From here on every way out turns the protection on again. After a
  // failure that is best effort: the first failure's code is the one told.
  const auto failed = [&](int code) {
    api.transFlashProtectOn(transID);
    report(WorkReport::ended(code, failedText));
  };
  const auto cancelled = [&](bool flashChanged) {
    // A failure to restore the protection outranks the cancel and is reported as the job's error.
    if (const int on = api.transFlashProtectOn(transID)) {
      report(WorkReport::ended(on, failedText));
      return;
    }
    report(WorkReport::cancelled(flashChanged ? incompleteWarning() : QString()));
  };

  // Never 0, as readFpga refuses an empty file, so the percent below can divide by it. It fits 32
  // bits, being at most the window size.
  const uint32_t length = static_cast<uint32_t>(image.data.size());
  bool erasedAny = false;
  for (const upgrade::EraseStep& step : upgrade::fpgaErasePlan(window->start, length)) {
    // A cancel seen before the first step leaves erasedAny false, so the closing report carries no
    // warning.
    if (bCancel) break;
    erasedAny = true;
    r = api.transFlashErase(transID, step.address, step.kind);
    if (r != 0) return failed(r);
    // The last sector may pass length: for 0x11800 bytes the plan ends at 0x12000, which gives 102
    // and is cut to 100.
    const uint64_t percent = std::min<uint64_t>(100, uint64_t(step.erasedAfter) * 100 / length);
    report(WorkReport::running(tr("Erasing ..."), double(percent)));
  }
  // Also catches a cancel that came during the last erase step, after the loop's own test.
  if (bCancel) return cancelled(erasedAny);

  report(WorkReport::start(tr("Writing ...")));
  // Chunk and erase sector are both 4096 bytes and count from the same start, so the 0xFF filler
  // of the last chunk lands in erased flash: an image of 10000 bytes erases three sectors and
  // writes three chunks, 12288 bytes in both cases.
  const upgrade::LoopResult written =
      upgrade::writeVerified(api, transID, kFpgaSelector, window->start, image.data,
                             upgrade::kFpgaChunk, bCancel, [&](int code, double percent) {
                               if (code == 0)
                                 report(WorkReport::running(tr("Writing ..."), percent));
                             });
  if (written.end == upgrade::LoopEnd::Failed) return failed(written.code);
  // The old program is already erased here, so the warning is due even when no chunk was written.
  if (written.end == upgrade::LoopEnd::Cancelled) return cancelled(true);
  // Past the last compared chunk a cancel no longer counts. Success now depends on the protection
  // going back on.
  r = api.transFlashProtectOn(transID);
  report(WorkReport::ended(r, r == 0 ? tr("Upgraded successfully!") : failedText));
}

// Unlike the FPGA job, this one sends no erase or protection command; control values frame the
// transfer instead. When a chunk fails, the job ends without sending another control value.
void SenderConfigPageWorkObj::onUpgradeTransFirmware(uchar transID, QString strFilePath) {
  DeviceGate::Hold hold(DeviceGate::instance());
  bCancel = false;
  const QString failedText = tr("Upgraded failed!");
  upgrade::ImageSource source(strFilePath);
  if (!source.opened()) {
    report(WorkReport::ended(upgrade::kOpenFailed, failedText));
    return;
  }
  report(WorkReport::start(QString()));
  const upgrade::Image image = source.readMcu();
  if (image.code != 0) {
    report(WorkReport::ended(image.code, refusalText(image, failedText)));
    return;
  }
  int c = api.transFwUpgradeCtrl(transID, kMcuEnterUpgrade);
  if (c != 0) {
    report(WorkReport::ended(c, failedText));
    return;
  }
  const upgrade::LoopResult written =
      upgrade::writeVerified(api, transID, kMcuSelector, 0, image.data, upgrade::kMcuChunk, bCancel,
                             [&](int code, double percent) {
                               // A failed chunk is told once, by the end report.
                               if (code == 0)
                                 report(WorkReport::running(tr("Upgrading ..."), percent));
                             });
  if (written.end == upgrade::LoopEnd::Failed) {
    report(WorkReport::ended(written.code, failedText));
    return;
  }
  // Neither 0 nor 2 follows a cancel: the MCU stays in its upgrade state.
  if (written.end == upgrade::LoopEnd::Cancelled || bCancel) {
    // A cancel that comes after the last chunk also arrives here, with chunksStarted above 0, and
    // so carries the warning.
    report(WorkReport::cancelled(written.chunksStarted > 0 ? incompleteWarning() : QString()));
    return;
  }
  c = api.transFwUpgradeCtrl(transID, kMcuImageDone);
  if (c != 0) {
    report(WorkReport::ended(c, failedText));
    return;
  }
  // The last test of bCancel: the image is written but not started, and the warning is still
  // given.
  if (bCancel) {
    report(WorkReport::cancelled(incompleteWarning()));
    return;
  }
  ProgramClock::current().sleepMs(kMcuStartDelayMs);
  api.transFwUpgradeCtrl(transID, kMcuStart);
  report(WorkReport::ended(0, tr("Upgraded successfully!")));
}
