// What the tests of the driver-chip panels share: a service over a patterned
// record in which every scalar and register word starts non-zero (bits
// 16-31 included), the page's step for paramChanged, widget lookups, fake
// core figures, and the round trip of one field from widget to record and
// back.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "chips/engine/ChipPanel.h"
#include "chips/engine/PanelFigures.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/chips/CategoryLogCapture.h"

namespace panel_test {

using Factory = std::function<std::unique_ptr<ChipPanel>()>;

template <typename Panel>
Factory factory() {
  return [] { return std::make_unique<Panel>(); };
}

// Every scalar a driver-chip panel may edit, by name.
inline std::map<std::string, int> scalars(const StructDispParam& d) {
  return {{"uDclk", d.uDclk},
          {"uPhaseDCLK", d.uPhaseDCLK},
          {"uGclk", d.uGclk},
          {"nLineBlankLen", d.nLineBlankLen},
          {"nCrTime", d.nCrTime},
          {"nLightEndTime", d.nLightEndTime},
          {"nGray", d.nGray},
          {"uMode", d.uMode},
          {"ufresh_num", d.ufresh_num},
          {"uSubframe_num", d.uSubframe_num},
          {"uGrayOffset", d.uGrayOffset},
          {"dataRate_of_zeroChip", d.dataRate_of_zeroChip},
          {"bDmx512ReverseEven", d.bDmx512ReverseEven},
          {"bDmx512ReverseOdd", d.bDmx512ReverseOdd},
          {"logic_0_time_ns_h", d.logic_0_time_ns_h},
          {"logic_1_time_ns_h", d.logic_1_time_ns_h}};
}

// The word a pattern puts in entry n of colour c (0 red, 1 green, 2 blue):
// distinct per colour and entry, every low bit pattern different, bits
// 16-31 set.
inline int32_t patternWord(int colour, int n) {
  return static_cast<int32_t>(
      0x5A5A0000u + static_cast<uint32_t>(colour) * 0x01000000u +
      ((static_cast<uint32_t>(n) * 0x9E37u + 0x1234u * (static_cast<uint32_t>(colour) + 1u)) &
       0xFFFFu));
}

inline int32_t* colourTable(StructDispParam& d, int colour) {
  return colour == 0   ? d.tbl_DriverRegRed
         : colour == 1 ? d.tbl_DriverRegGreen
                       : d.tbl_DriverRegBlue;
}
inline const int32_t* colourTable(const StructDispParam& d, int colour) {
  return colourTable(const_cast<StructDispParam&>(d), colour);
}

// Figures a test sets where the core cannot give them.
class FakeFigures : public PanelFigures {
 public:
  int refreshRate(ReceiverConfigService&) override { return rate; }
  int bitCount(ReceiverConfigService&) override { return bits; }
  float gclkDivision(ReceiverConfigService&) override { return division; }
  int clkFreq(int dclkIndex) override {
    lastDclkIndex = dclkIndex;
    return hz >= 0 ? hz : RyxCoreAPI::instance().getClkFreq(dclkIndex);
  }

  int rate = 1920;
  int bits = 14;
  float division = 1.0f;
  // -1: the core's frequency of the index asked for.
  int hz = -1;
  int lastDclkIndex = -2;
};

// One field of one panel, set in the widget, saved, and loaded back.
struct FieldCase {
  const char* panel;
  Factory make;
  const char* widget;
  // A combo box is set by text when it has one, else by index (-1: no
  // item); a spin box by value; a check box checked when the value is 1.
  const char* text;
  int indexOrValue;
  // Either a scalar ...
  const char* scalar;
  // ... or a register field: word, the field's mask within it, the field's
  // value expected there, and the colours written (1 red, 3 all).
  int word;
  uint32_t mask;
  int expected;
  int colours;
  // Bits 16-31 of the written words: cleared, unless the panel keeps them.
  bool keepsHigh = false;
};

// The panels' load lines while it lives, with their category turned on.
class PanelLogCapture : public CategoryLogCapture {
 public:
  PanelLogCapture() : CategoryLogCapture("pivora.chips.panels", true) {}
};

// Lets a language installed or removed reach the widgets, as the event loop
// would.
inline void deliverLanguageChange() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A language for the panel tests: every text of the given contexts reads
// "[<tag><context>] <source>", so a test sees that a text followed a
// language change, in which context it was looked up, and (by the tag) which
// of two such languages it kept. Installed while it lives; the change
// reaches the widgets at once, both ways.
class MarkingTranslator : public QTranslator {
 public:
  explicit MarkingTranslator(QStringList contexts, QString tag = {})
      : contexts(std::move(contexts)), tag(std::move(tag)) {
    QCoreApplication::installTranslator(this);
    deliverLanguageChange();
  }
  explicit MarkingTranslator(const char* context)
      : MarkingTranslator(QStringList{QLatin1String(context)}) {}
  ~MarkingTranslator() override {
    QCoreApplication::removeTranslator(this);
    deliverLanguageChange();
  }
  MarkingTranslator(const MarkingTranslator&) = delete;
  MarkingTranslator& operator=(const MarkingTranslator&) = delete;

  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (!contexts.contains(QLatin1String(context))) return QString();
    return marked(tag + QLatin1String(context), QString::fromUtf8(source));
  }

  // A source of the first context as this language shows it.
  QString marked(const char* source) const {
    return marked(tag + contexts.first(), QString::fromUtf8(source));
  }
  static QString marked(const QString& context, const QString& source) {
    return QLatin1Char('[') + context + QStringLiteral("] ") + source;
  }

 private:
  QStringList contexts;
  QString tag;
};

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override { fillPattern(); }

  // Scalars every panel can show, register words in the pattern.
  void fillPattern() {
    StructDispParam& d = disp();
    d.uDclk = 3;
    d.uPhaseDCLK = 5;
    d.uGclk = 7;
    d.nLineBlankLen = 40;
    d.nCrTime = 9;
    d.nLightEndTime = 11;
    d.nGray = 8192;
    d.uMode = 1;
    d.ufresh_num = 2;
    d.uSubframe_num = 16;
    d.uGrayOffset = 6;
    // The two flags differ, so a field written for the other shows.
    d.dataRate_of_zeroChip = 700;
    d.bDmx512ReverseEven = 1;
    d.bDmx512ReverseOdd = 0;
    d.logic_0_time_ns_h = 250;
    d.logic_1_time_ns_h = 800;
    for (int c = 0; c < 3; ++c)
      for (int n = 0; n < 64; ++n) colourTable(d, c)[n] = patternWord(c, n);
  }

  StructDispParam& disp() { return *service.dispParam(); }

  void roundTrip(const FieldCase& c);

  // The page's step for a panel's paramChanged: save it, then refresh it.
  void wirePage(ChipPanel& panel) {
    QObject::connect(&panel, &ChipPanel::paramChanged, &panel, [this, &panel] {
      ++pageSteps;
      panel.saveParam();
      panel.updateDerivedValues();
    });
  }

  template <typename W>
  static W* child(QWidget& panel, const char* name) {
    auto* widget = panel.findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QComboBox* combo(QWidget& panel, const char* name) {
    return child<QComboBox>(panel, name);
  }
  static QSpinBox* spin(QWidget& panel, const char* name) { return child<QSpinBox>(panel, name); }
  static QCheckBox* check(QWidget& panel, const char* name) {
    return child<QCheckBox>(panel, name);
  }
  static QStringList items(QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }

  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  int pageSteps = 0;
};

// Runs one case on a fresh patterned record: what the panel does not own
// stays, the field holds the expected value in the named colours only, and a
// fresh panel shows the value again.
inline void PanelTest::roundTrip(const FieldCase& c) {
  SCOPED_TRACE(std::string(c.panel) + " " + c.widget);
  fillPattern();
  StructDispParam& d = disp();
  const StructDispParam original = d;
  std::unique_ptr<ChipPanel> panel = c.make();
  panel->setService(&service);
  panel->saveParam();
  const StructDispParam before = d;

  QWidget* widget = panel->findChild<QWidget*>(QLatin1String(c.widget));
  ASSERT_NE(widget, nullptr) << c.widget;
  auto* box = qobject_cast<QComboBox*>(widget);
  auto* spinBox = qobject_cast<QSpinBox*>(widget);
  auto* checkBox = qobject_cast<QCheckBox*>(widget);
  if (box && c.text)
    box->setCurrentIndex(box->findText(QLatin1String(c.text)));
  else if (box)
    box->setCurrentIndex(c.indexOrValue);
  else if (spinBox)
    spinBox->setValue(c.indexOrValue);
  else if (checkBox)
    checkBox->setChecked(c.indexOrValue == 1);
  panel->saveParam();

  std::map<std::string, int> expected = scalars(before);
  if (c.scalar) expected[c.scalar] = c.expected;
  EXPECT_EQ(scalars(d), expected);
  for (int colour = 0; colour < 3; ++colour) {
    for (int n = 0; n < 64; ++n) {
      const uint32_t now = static_cast<uint32_t>(colourTable(d, colour)[n]);
      const uint32_t was = static_cast<uint32_t>(colourTable(before, colour)[n]);
      if (c.scalar || n != c.word || colour >= c.colours) {
        EXPECT_EQ(now, was) << "colour " << colour << " word " << n;
        continue;
      }
      EXPECT_EQ(now & 0xFFFFu & ~c.mask, was & 0xFFFFu & ~c.mask)
          << "other bits, colour " << colour << " word " << n;
      const uint32_t high =
          c.keepsHigh ? static_cast<uint32_t>(colourTable(original, colour)[n]) & 0xFFFF0000u : 0u;
      EXPECT_EQ(now & 0xFFFF0000u, high) << "bits 16-31, colour " << colour << " word " << n;
      int shift = 0;
      while (shift < 16 && !(c.mask & (1u << shift))) ++shift;
      EXPECT_EQ(static_cast<int>((now & c.mask) >> shift), c.expected)
          << "field, colour " << colour << " word " << n;
    }
  }

  std::unique_ptr<ChipPanel> fresh = c.make();
  fresh->setService(&service);
  if (box) {
    QComboBox* shown = PanelTest::combo(*fresh, c.widget);
    EXPECT_EQ(shown->currentIndex(), box->currentIndex());
    EXPECT_EQ(shown->currentText(), box->currentText());
  } else if (spinBox) {
    EXPECT_EQ(PanelTest::spin(*fresh, c.widget)->value(), spinBox->value());
  } else if (checkBox) {
    EXPECT_EQ(PanelTest::check(*fresh, c.widget)->isChecked(), checkBox->isChecked());
  }
}

}  // namespace panel_test
