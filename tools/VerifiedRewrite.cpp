/*
 * Changes blocks of a card's flash by reading their sectors, merging in memory, then erasing,
 * writing, reading back and comparing them. runRewriteBehindRing() runs that sequence on a worker
 * thread under the device gate, while a modal ring on the GUI thread shows the stage. The worker
 * reaches the ring only through queued calls, and the outcome is read after the thread has been
 * joined. showRewriteOutcome() then turns the outcome into a message.
 */
#include "tools/VerifiedRewrite.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPainter>
#include <QThread>
#include <memory>

#include "app/corelink/RyxCoreAPI.h"
#include "app/jobs/DeviceGate.h"
#include "app/widgets/QelMessageBox.h"

namespace {

constexpr int kScreen = 0;
constexpr char kSectorErase = 32;
constexpr int kRingArea = 74;

// One hook shared by all rings; a function-local static is built on first use, so it does not
// depend on the order in which statics are initialised.
std::function<void(RewriteRing&)>& ringObserver() {
  static std::function<void(RewriteRing&)> observer;
  return observer;
}

// Clears the low 12 bits, which works because the sector size is a power of two: 0xA100 gives
// 0xA000.
uint32_t sectorOf(uint32_t address) { return address & ~uint32_t(kFlashSectorBytes - 1); }

QString text(const char* source) { return QCoreApplication::translate("VerifiedRewrite", source); }

}  // namespace

int readCardBlock(const RevCardAddress& card, uint32_t address, uint8_t* block) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  const int code = api.revAddrGenerate();
  // A non-zero code is passed on as it came, and block is then left untouched.
  if (code != 0) return code;
  return api.revFlashRead(card.sendingCard, card.netPort, kScreen, card.card, address, block,
                          kFlashBlockBytes);
}

RewriteOutcome runVerifiedRewrite(const RevCardAddress& card,
                                  const std::vector<RewriteBlock>& blocks,
                                  const std::function<void(RewriteStep)>& step) {
  RyxCoreAPI& api = RyxCoreAPI::instance();
  const int s = card.sendingCard, p = card.netPort, c = card.card;
  auto stopped = [](RewriteOutcome::Kind kind, RewriteStep at, int code) {
    RewriteOutcome outcome;
    outcome.kind = kind;
    outcome.step = at;
    outcome.code = code;
    return outcome;
  };

  // Each stage is announced before its work starts, so the last one announced is the one that
  // failed.
  step(RewriteStep::AddressGeneration);
  int code = api.revAddrGenerate();
  if (code != 0)
    return stopped(RewriteOutcome::ReadbackFailed, RewriteStep::AddressGeneration, code);
  step(RewriteStep::Read);
  // Element i is the image of the sector that holds blocks[i]; merging, writing and comparing all
  // lean on this shared order.
  std::vector<std::vector<uint8_t>> sectors;
  for (const RewriteBlock& block : blocks) {
    // The reference holds only until the next emplace_back, which may move the elements, so it is
    // not kept beyond this round.
    std::vector<uint8_t>& image = sectors.emplace_back(kFlashSectorBytes);
    code = api.revFlashRead(s, p, kScreen, c, sectorOf(block.address), image.data(),
                            kFlashSectorBytes);
    if (code != 0) return stopped(RewriteOutcome::ReadbackFailed, RewriteStep::Read, code);
  }
  // A block at 0xA100 is merged at offset 0x100 of the image of sector 0xA000. Two blocks in one
  // sector would get separate images, and the later write would undo the earlier merge. Merging
  // comes before protect-off, so a merge works on memory while the card is still unchanged.
  for (size_t i = 0; i < blocks.size(); ++i)
    blocks[i].merge(sectors[i].data() + (blocks[i].address - sectorOf(blocks[i].address)));

  // From protect-off on, a failure may leave the flash writable (a card can
  // take the switch and lose its answer): one protect-on is tried, and the
  // first failure is what the user hears of.
  auto unprotected = [&](RewriteStep at, int failure) {
    // The result is dropped on purpose of the contract above: the outcome carries the failure that
    // led here.
    api.revFlashProtectOn(s, p, kScreen, c);
    return stopped(RewriteOutcome::WritingFailed, at, failure);
  };
  step(RewriteStep::ProtectOff);
  code = api.revFlashProtectOff(s, p, kScreen, c);
  if (code != 0) return unprotected(RewriteStep::ProtectOff, code);
  step(RewriteStep::Erase);
  // Every sector is erased before the first one is written, so until the writes are done the
  // images in memory hold the only full copy of these bytes.
  for (const RewriteBlock& block : blocks) {
    code = api.revFlashErase(s, p, kScreen, c, sectorOf(block.address), kSectorErase);
    if (code != 0) return unprotected(RewriteStep::Erase, code);
  }
  step(RewriteStep::Write);
  for (size_t i = 0; i < blocks.size(); ++i) {
    code = api.revFlashWrite(s, p, kScreen, c, sectorOf(blocks[i].address), sectors[i].data(),
                             kFlashSectorBytes);
    if (code != 0) return unprotected(RewriteStep::Write, code);
  }
  step(RewriteStep::ProtectOn);
  code = api.revFlashProtectOn(s, p, kScreen, c);
  if (code != 0) return stopped(RewriteOutcome::WritingFailed, RewriteStep::ProtectOn, code);

  // Protection is already back on here, so the failures below need no further protect-on and go
  // straight to stopped().
  step(RewriteStep::ReadBack);
  std::vector<std::vector<uint8_t>> readBack;
  for (const RewriteBlock& block : blocks) {
    std::vector<uint8_t>& image = readBack.emplace_back(kFlashSectorBytes);
    code = api.revFlashRead(s, p, kScreen, c, sectorOf(block.address), image.data(),
                            kFlashSectorBytes);
    if (code != 0) return stopped(RewriteOutcome::WritingFailed, RewriteStep::ReadBack, code);
  }
  step(RewriteStep::Compare);
  // Compares whole sectors, so a neighbouring byte that changed counts as much as a merged one. No
  // call has failed at this point, hence code 0.
  if (readBack != sectors) return stopped(RewriteOutcome::CheckFailed, RewriteStep::Compare, 0);

  step(RewriteStep::Reset);
  code = api.revReset(s, p, kScreen, c);
  // Reported as a writing failure although the bytes compared equal; the step tells the two apart.
  if (code != 0) return stopped(RewriteOutcome::WritingFailed, RewriteStep::Reset, code);
  return stopped(RewriteOutcome::Written, RewriteStep::Reset, 0);
}

// ---- The ring ----

QString rewriteStepText(RewriteStep step) {
  // Nine stages share five texts. There is no default branch, so a compiler that checks enum
  // switches can point out a stage added without a text.
  switch (step) {
    case RewriteStep::AddressGeneration:
    case RewriteStep::Read:
      return text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Reading"));
    case RewriteStep::ProtectOff:
    case RewriteStep::Erase:
      return text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Erasing"));
    case RewriteStep::Write:
    case RewriteStep::ProtectOn:
      return text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Writing"));
    case RewriteStep::ReadBack:
    case RewriteStep::Compare:
      return text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Checking"));
    case RewriteStep::Reset:
      return text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Resetting"));
  }
  return QString();
}

RewriteRing::RewriteRing(QWidget* parent) : ProcessRing(parent) {
  setObjectName(QStringLiteral("RewriteRing"));
  // The ring spins without a number; the stage's name stands under it.
  setTextMode(false, 1);
  // The ring takes the upper 74 pixels and the stage's name the 30 below, 104 in all.
  setFixedSize(120, kRingArea + 30);
}

void RewriteRing::setObserver(std::function<void(RewriteRing&)> observer) {
  ringObserver() = std::move(observer);
}

void RewriteRing::showStep(RewriteStep step) {
  const QString shown = rewriteStepText(step);
  // Neighbouring stages can share a text, as Erase does with ProtectOff; the ring then neither
  // repaints nor emits a second time.
  if (shown == shownStep) return;
  shownStep = shown;
  update();
  emit stepShown(shownStep);
}

void RewriteRing::finish() {
  // Set before accept(), so that a close event arriving with it is let through and not ignored.
  arrived = true;
  accept();
}

// The Escape key of a dialog ends up here, so before the outcome it does nothing.
void RewriteRing::reject() {
  if (arrived) ProcessRing::reject();
}

void RewriteRing::closeEvent(QCloseEvent* event) {
  if (arrived) {
    ProcessRing::closeEvent(event);
  } else {
    // Ignoring the event keeps the window open and exec() running while the worker still uses the
    // ring.
    event->ignore();
  }
}

void RewriteRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor panel(Qt::white);
  panel.setAlpha(220);
  painter.setPen(Qt::NoPen);
  painter.setBrush(panel);
  painter.drawRoundedRect(rect(), 8, 8);
  // Saved and restored so that nothing paintRing() sets on the painter carries over into the text.
  painter.save();
  paintRing(painter, QSize(width(), kRingArea));
  painter.restore();
  QFont font = painter.font();
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(textColor());
  // The text starts 2 pixels up into the ring's area: it spans 72 to 102 of the 104 pixels.
  painter.drawText(QRect(0, kRingArea - 2, width(), height() - kRingArea), Qt::AlignCenter,
                   shownStep);
}

RewriteOutcome runRewriteBehindRing(QWidget* parent, const RevCardAddress& card,
                                    std::vector<RewriteBlock> blocks) {
  // Filled on the worker thread. Its default kind is Written, so it means nothing until wait() has
  // returned.
  RewriteOutcome outcome;
  RewriteRing ring(parent);
  if (ringObserver()) ringObserver()(ring);
  RewriteRing* shown = &ring;
  // The ring outlives the thread, and calls still queued when it goes are
  // dropped with it.
  std::unique_ptr<QThread> worker(QThread::create([&outcome, &card, &blocks, shown] {
    {
      // The inner scope frees the gate before finish() is queued, so the gate has been given up by
      // the time the ring closes.
      DeviceGate::Hold hold(DeviceGate::instance());
      outcome = runVerifiedRewrite(card, blocks, [shown](RewriteStep step) {
        // Widgets may be touched only on the GUI thread, so the step is copied into a call that is
        // queued there.
        QMetaObject::invokeMethod(
            shown, [shown, step] { shown->showStep(step); }, Qt::QueuedConnection);
      });
    }
    // Queued after all the showStep() calls, so the ring handles those first and closes last.
    QMetaObject::invokeMethod(
        shown, [shown] { shown->finish(); }, Qt::QueuedConnection);
  }));
  // A worker that is done before exec() begins is no problem: finish() stays queued until the
  // ring's event loop runs.
  worker->start(QThread::InheritPriority);
  ring.exec();
  // Joins the thread before outcome is read and before the locals it captured by reference go
  // away; a QThread must not be destroyed while running either.
  worker->wait();
  return outcome;
}

// ---- Messages ----

void showRewriteOutcome(QWidget* parent, const RewriteOutcome& outcome) {
  switch (outcome.kind) {
    case RewriteOutcome::Written:
      QelMessageBox::showMessage(
          parent, text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Tips")),
          text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Parameters written successfully!")),
          QelMessageBox::Ok, QelMessageBox::Information);
      return;
    case RewriteOutcome::ReadbackFailed:
      // The same message serves a plain block read that failed, since the card is unchanged in
      // both cases.
      showReadbackFailed(parent, outcome.code);
      return;
    case RewriteOutcome::WritingFailed:
      QelMessageBox::showMessage(
          parent, text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Error")),
          QStringLiteral("%1%2").arg(
              text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Parameters writing failed!\nError : ")),
              RyxCoreAPI::errorString(outcome.code)),
          QelMessageBox::Ok, QelMessageBox::Error);
      return;
    case RewriteOutcome::CheckFailed:
      QelMessageBox::showMessage(parent, text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Tips")),
                                 text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Data check failed.")),
                                 QelMessageBox::Ok, QelMessageBox::Error);
      return;
  }
}

void showReadbackFailed(QWidget* parent, int code) {
  QelMessageBox::showMessage(
      parent, text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Error")),
      QStringLiteral("%1%2").arg(
          text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Parameters readback failed!\nError : ")),
          RyxCoreAPI::errorString(code)),
      QelMessageBox::Ok, QelMessageBox::Error);
}

void showDeviceBusy(QWidget* parent) {
  QelMessageBox::showMessage(
      parent, text(QT_TRANSLATE_NOOP("VerifiedRewrite", "Tips")),
      text(QT_TRANSLATE_NOOP(
          "VerifiedRewrite",
          "The device is busy with another operation. Please try again when it has finished.")),
      QelMessageBox::Ok, QelMessageBox::Warning);
}
