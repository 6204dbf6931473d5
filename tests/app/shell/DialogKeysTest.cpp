// The dialogs' keys as a user meets them. Every dialog closed by the shared
// OK/Cancel row: a value typed into a field and confirmed with Enter is
// kept, and Escape cancels. Every other dialog with an accepting button
// makes that button the one Enter presses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/PasswordDialog.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "pages/shared/ReadCardDialog.h"
#include "shell/SystemSettingsDialog.h"
#include "tests/app/FakeProgramClock.h"
#include "tests/app/FakeRevCardOps.h"
#include "tests/app/FocusLook.h"
#include "tests/app/SettingsFileOnDisk.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tools/BoardInfosDialog.h"
#include "tools/CardInfoDialog.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/QEL7720_UpdateFlash.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"
#include "wizard/SmartSettingDialog.h"

namespace {

class DialogKeys : public ::testing::Test {
 protected:
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* field;
    std::function<void(QWidget* field)> type;
    std::function<bool(QDialog& dialog)> kept;
  };

  // A spin box's whole text replaced by what the user types.
  static void retype(QWidget* field, const char* text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QLatin1String(text));
  }

  std::vector<Case> cases() {
    return {
        {"password", [] { return std::make_unique<PasswordDialog>(); }, "lePassword",
         [](QWidget* f) { QTest::keyClicks(f, "qmt317"); },
         [](QDialog& d) { return static_cast<PasswordDialog&>(d).password() == "qmt317"; }},
        {"system settings",
         [this] {
           return std::make_unique<SystemSettingsDialog>(nullptr, 0, settings,
                                                         SystemSettingsDialog::Effects{});
         },
         "sb_CommTimeout", [](QWidget* f) { retype(f, "500"); },
         [this](QDialog&) { return settings.data().Connection.Timeout == 500; }},
        {"read from receiving card", [] { return std::make_unique<ReadCardDialog>(); }, "sbCardID",
         [](QWidget* f) { retype(f, "5"); },
         [](QDialog& d) {
           int sending = -1, port = -1, card = -1;
           static_cast<ReadCardDialog&>(d).selection(&sending, &port, &card);
           return card == 4;
         }},
        {"create new card",
         [] {
           auto dialog = std::make_unique<CardInfoDialog>(nullptr, nullptr, false,
                                                          QStringLiteral("Create New Card"));
           dialog->setCardInfo(0, CardInfo{});
           return dialog;
         },
         "sbLocationX", [](QWidget* f) { retype(f, "64"); },
         [](QDialog& d) { return static_cast<CardInfoDialog&>(d).cardInfo().X == 64; }},
        {"send options", [] { return std::make_unique<RevParamConfTypeDialog>(true); },
         "cbResetCoor", [](QWidget* f) { QTest::keyClick(f, Qt::Key_Space); },
         [](QDialog& d) {
           int type = -1, selector = -1, display = -1;
           bool reset = false;
           QList<int> cards;
           static_cast<RevParamConfTypeDialog&>(d).sendTarget(&type, &selector, &display, &reset,
                                                              &cards);
           return type == 0 && reset;
         }},
        {"signal swap",
         [this] {
           StructBoardParam* board = service.boardParam();
           board->tbl_sig_exchange_left[0] = 1;
           board->tbl_sig_exchange_right[0] = 2;
           return std::make_unique<SignalExchangeDialog>(nullptr, &service);
         },
         "cbb_firstSourceSignal", [](QWidget* f) { QTest::keyClick(f, Qt::Key_Down); },
         [this](QDialog&) { return service.boardParam()->tbl_sig_exchange_left[0] == 2; }},
    };
  }

  // Shows the dialog as the active window and types into the field.
  static QWidget* typeInto(QDialog& dialog, const Case& c) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* field = namedChild<QWidget>(dialog, QLatin1String(c.field));
    EXPECT_NE(field, nullptr);
    if (!field) return nullptr;
    field->setFocus();
    EXPECT_TRUE(field->hasFocus());
    c.type(field);
    return field;
  }

  SettingsFileOnDisk file;
  AppSettings settings{0, QString()};
  FakeProgramClock clock;
  ScopedProgramClock useClock{clock};
  FakeRevCardOps ops;
  ReceiverConfigService service{RyxCoreAPI::instance(), ops};
  QWidget owner;
};

TEST_F(DialogKeys, EnterInAFieldConfirmsWithTheTypedValue) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> dialog = c.open();
    QWidget* field = typeInto(*dialog, c);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(namedChild<QPushButton>(*dialog, "pbConfirm")->isDefault());
    EXPECT_FALSE(namedChild<QPushButton>(*dialog, "pbCancel")->isDefault());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(c.kept(*dialog));
  }
}

TEST_F(DialogKeys, EscapeInAFieldCancels) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> dialog = c.open();
    QWidget* field = typeInto(*dialog, c);
    ASSERT_NE(field, nullptr);
    dialog->setResult(QDialog::Accepted);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
}

TEST_F(DialogKeys, EveryOtherAcceptingButtonIsTheDefault) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* accepting;
  };
  const Case cases[] = {
      {"more settings",
       [this] { return std::make_unique<MoreSettingsDialog>(&owner, &service, 0); }, "pbConfirm"},
      {"RGB swap", [this] { return std::make_unique<RGBExchangeDialog>(&owner, &service); },
       "pbSend"},
      {"cabinet builder", [this] { return std::make_unique<IrregularBoxDialog>(&owner, &service); },
       "pbConfirm"},
      {"board infos", [this] { return std::make_unique<BoardInfosDialog>(&owner, &service); },
       "pbConfirm"},
      {"driver chip picker", [] { return std::make_unique<DriverQueryDialog>(); }, "pbConform"},
      {"decoder picker", [] { return std::make_unique<MosQueryDialog>(); }, "pbConform"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> dialog = c.open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QCoreApplication::processEvents();
    EXPECT_TRUE(namedChild<QPushButton>(*dialog, QLatin1String(c.accepting))->isDefault());
    for (QPushButton* other : dialog->findChildren<QPushButton*>()) {
      if (other->objectName() != QLatin1String(c.accepting)) {
        EXPECT_FALSE(other->isDefault()) << other->objectName().toStdString();  // Cancel too
      }
    }
  }
}

// Their sheets give the fields a border of their own, which takes the
// native focus frame with it; a chip picker's list kept Tab to itself.
TEST_F(DialogKeys, EveryWidgetTabReachesShowsItsFocus) {
  const struct {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;
  } cases[] = {
      {"create new card",
       [] {
         auto dialog = std::make_unique<CardInfoDialog>(nullptr, nullptr, false,
                                                        QStringLiteral("Create New Card"));
         dialog->setCardInfo(0, CardInfo{});
         return dialog;
       }},
      {"advanced settings", [] { return std::make_unique<QEL7720_AdvancedSettings>(); }},
      {"flash update", [] { return std::make_unique<QEL7720_UpdateFlash>(); }},
      {"driver chip picker", [] { return std::make_unique<DriverQueryDialog>(); }},
      {"decoder picker", [] { return std::make_unique<MosQueryDialog>(); }},
      {"send options", [] { return std::make_unique<RevParamConfTypeDialog>(true); }},
      {"signal swap", [this] { return std::make_unique<SignalExchangeDialog>(nullptr, &service); }},
      {"more settings",
       [this] { return std::make_unique<MoreSettingsDialog>(&owner, &service, 0); }},
      {"RGB swap", [this] { return std::make_unique<RGBExchangeDialog>(&owner, &service); }},
      {"board infos", [this] { return std::make_unique<BoardInfosDialog>(&owner, &service); }},
      {"port swap", [this] { return std::make_unique<PortExchangeDialog>(&owner, &service); }},
      {"smart setting wizard", [this] { return std::make_unique<SmartSettingDialog>(&owner); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> dialog = c.open();
    const QStringList reached = expectEveryTabStopShowsItsFocus(*dialog);
    EXPECT_GE(reached.size(), 2) << reached.join(' ').toStdString();
  }
}

}  // namespace
