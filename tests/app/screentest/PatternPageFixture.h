// One pattern page, loaded on its own over the recording backend: a real
// PatternWindow of 256 x 64 at 0, 0, the settings reset to their defaults
// (and put back afterwards), and helpers to read what the page sent.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "app/settings/PatternSettings.h"
#include "screentest/PatternPage.h"
#include "screentest/PatternWindow.h"
#include "tests/support/RecordingPatternLibrary.h"
#include "tests/support/WidgetTestHelpers.h"

template <typename Page>
class PatternPageFixture : public ::testing::Test {
 public:
  void SetUp() override {
    PatternSettings::instance() = PatternSettings();
    window.createOrUpdate(0, 0, 0, 256, 64, nullptr, nullptr);
    library.clear();
  }
  void TearDown() override {
    page.reset();
    window.destroy();
    PatternSettings::instance() = saved;
  }

  PatternSettings& settings() { return PatternSettings::instance(); }

  // Builds the page (once) and shows it: it loads.
  Page& load() {
    if (!page) {
      page = std::make_unique<Page>();
      page->setPatternWindow(&window);
    }
    page->show();
    return *page;
  }

  template <typename W>
  W* widget(const char* name) {
    return namedChild<W>(*page, name);
  }
  QTimer* timer(const char* name = "timer") { return widget<QTimer>(name); }

  // The records handed to `setter`, in order.
  template <typename Record>
  std::vector<Record> sent(const std::string& setter) const {
    std::vector<Record> out;
    for (const PatternCall& call : library.callsNamed(setter)) out.push_back(call.record<Record>());
    return out;
  }

  PatternSettings saved = PatternSettings::instance();
  RecordingPatternLibrary library;
  PatternWindow window;
  std::unique_ptr<Page> page;
};
