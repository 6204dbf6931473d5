// Rewriting 256-byte blocks in a receiving card's flash so that nothing else
// is lost and nothing goes unchecked. A sector erase clears the whole 4 KiB
// sector that holds a block, so each block's sector is read whole, the
// caller's merge changes the block inside that image, and the whole sector
// is erased, written, read back and compared. Once protection is off, every
// road ends with the flash protected again, and the card is reset only
// after every byte has read back equal.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/jobs/ProcessRing.h"

class QWidget;

// Which receiving card: its sending card, its net port and its place in
// that port's chain. Screen 0 is always used.
struct RevCardAddress {
  int sendingCard = 0;
  int netPort = 0;
  int card = 0;
};

// A block's flash address (inside a sector of its own) and the caller's
// change to its 256 bytes, as the card held them.
struct RewriteBlock {
  uint32_t address = 0;
  std::function<void(uint8_t* block)> merge;
};

enum class RewriteStep {
  AddressGeneration,
  Read,
  ProtectOff,
  Erase,
  Write,
  ProtectOn,
  ReadBack,
  Compare,
  Reset,
};

struct RewriteOutcome {
  enum Kind {
    Written,
    // Nothing was changed on the card.
    ReadbackFailed,
    WritingFailed,
    // The card holds what it holds; it was not reset.
    CheckFailed,
  };
  Kind kind = Written;
  // Where the rewrite stopped.
  RewriteStep step = RewriteStep::Reset;
  // The failing call's result; 0 for Written and CheckFailed.
  int code = 0;
};

constexpr int kFlashBlockBytes = 256;
constexpr int kFlashSectorBytes = 4096;

// Address generation, then one 256-byte read at address into block.
int readCardBlock(const RevCardAddress& card, uint32_t address, uint8_t* block);

// The whole rewrite on the calling thread; step is told each stage as it
// begins. The caller holds the device gate.
RewriteOutcome runVerifiedRewrite(const RevCardAddress& card,
                                  const std::vector<RewriteBlock>& blocks,
                                  const std::function<void(RewriteStep)>& step);

// The modal ring of one rewrite: its text names the stage under way, and
// nothing dismisses it before the outcome has arrived.
class RewriteRing : public ProcessRing {
  Q_OBJECT

 public:
  explicit RewriteRing(QWidget* parent = nullptr);

  QString stepText() const { return shownStep; }
  bool outcomeArrived() const { return arrived; }

  // Lets tests see each ring as it is built; an empty hook removes it.
  static void setObserver(std::function<void(RewriteRing&)> observer);

 signals:
  void stepShown(const QString& text);

 public slots:
  void showStep(RewriteStep step);
  void finish();
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QString shownStep;
  bool arrived = false;
};

// The ring's text for a stage.
QString rewriteStepText(RewriteStep step);

// Runs the rewrite off the GUI thread, holding the device gate, while a
// modal ring over parent shows its stages; returns once the ring is closed.
RewriteOutcome runRewriteBehindRing(QWidget* parent, const RevCardAddress& card,
                                    std::vector<RewriteBlock> blocks);

// The one place where outcomes become messages, all parented to parent.
void showRewriteOutcome(QWidget* parent, const RewriteOutcome& outcome);
void showReadbackFailed(QWidget* parent, int code);
// Said instead of reading while another device job holds the gate.
void showDeviceBusy(QWidget* parent);
