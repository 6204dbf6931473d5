// What a chip dispatch works on, and what the receiving-card page asks of it.
// The host is built by the page and names only what a dispatch touches: the
// records the panels bind to and the stack the panels stand in.
#pragma once

class QStackedWidget;
class ReceiverConfigService;

struct ChipHost {
  ReceiverConfigService* service = nullptr;
  QStackedWidget* panelStack = nullptr;
};

// Which chip panel the page shows, and how that panel writes its fields
// back. The page runs its chip table's dispatch unless a test puts another
// in; without a dispatch it shows no panel and writes nothing, so the
// records keep what they were loaded with.
class ChipPanelDispatch {
 public:
  virtual ~ChipPanelDispatch() = default;
  // Raises the stack page that edits the current chip code, bound to the
  // host's service.
  virtual void showChipPanel(const ChipHost& host) = 0;
  // The visible panel writes its fields into the service's records.
  virtual void applyChipPanel(const ChipHost& host) = 0;
  // After an edit: the visible panel refreshes its read-only items.
  virtual void updateDerivedValues(const ChipHost&) {}
  // The visible panel loads its widgets again, after something other than
  // the panel changed the records.
  virtual void reloadChipPanel(const ChipHost&) {}
};
