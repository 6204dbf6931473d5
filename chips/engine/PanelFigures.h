// Where the panels' read-outs come from: the refresh rate, grayscale bits
// and GCLK division the core computes from the page's records, and the DCLK
// frequency of a DCLK index. Tests put figures in place that the core cannot
// give (0, a division above 8, a DCLK of 0 Hz); a replacement reaches every
// panel, also those the page bound.
#pragma once

class ReceiverConfigService;

class PanelFigures {
 public:
  virtual ~PanelFigures() = default;
  virtual int refreshRate(ReceiverConfigService& service);
  virtual int bitCount(ReceiverConfigService& service);
  virtual float gclkDivision(ReceiverConfigService& service);
  // Hz behind one entry of the DCLK list.
  virtual int clkFreq(int dclkIndex);

  // The figures in use: the service's and the core's unless a test put
  // others in place.
  static PanelFigures& current();
  // A test's figures, until replaced again; nullptr restores the real ones.
  static void replace(PanelFigures* figures);
};

// Puts figures in place for one scope.
class ScopedPanelFigures {
 public:
  explicit ScopedPanelFigures(PanelFigures& figures) { PanelFigures::replace(&figures); }
  ~ScopedPanelFigures() { PanelFigures::replace(nullptr); }
  ScopedPanelFigures(const ScopedPanelFigures&) = delete;
  ScopedPanelFigures& operator=(const ScopedPanelFigures&) = delete;
};
