// The dialogs' keys as a user meets them. Every dialog closed by the shared
// OK/Cancel row: a value typed into a field and confirmed with Enter is
// kept, and Escape cancels. Every other dialog with an accepting button
// makes that button the one Enter presses, and in every dialog no button
// that resets, replaces what was entered or opens another dialog takes
// Enter. A question that starts what cannot be taken back answers No.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/corelink/DisplayRef.h"
#include "app/corelink/ReceiverConfigService.h"
#include "app/corelink/RyxCoreAPI.h"
#include "app/settings/AppSettings.h"
#include "app/widgets/PasswordDialog.h"
#include "app/widgets/QelMessageBox.h"
#include "pages/receiver/dialogs/MoreSettingsDialog.h"
#include "pages/receiver/dialogs/PortExchangeDialog.h"
#include "pages/receiver/dialogs/RGBExchangeDialog.h"
#include "pages/receiver/dialogs/RevParamConfTypeDialog.h"
#include "pages/receiver/dialogs/SignalExchangeDialog.h"
#include "pages/shared/IrregularBoxDialog.h"
#include "pages/shared/ReadCardDialog.h"
#include "screentest/ScreenTestDialog.h"
#include "shell/SystemSettingsDialog.h"
#include "tests/app/FocusLook.h"
#include "tests/app/shell/DialogFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/WidgetTestHelpers.h"
#include "tools/BoardInfosDialog.h"
#include "tools/CardInfoDialog.h"
#include "tools/LightnessSettingDialog.h"
#include "tools/QEL7720_AdvancedSettings.h"
#include "tools/QEL7720_UpdateFlash.h"
#include "wizard/DriverQueryDialog.h"
#include "wizard/MosQueryDialog.h"
#include "wizard/SmartSettingDialog.h"

namespace {

class DialogKeys : public DialogFixture {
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

// What Enter presses can be seen: the default button wears a border of the
// focus colour over the colours its dialog's sheet gives it, and loses it
// with the default.
TEST_F(DialogKeys, TheDefaultButtonWearsTheFocusColour) {
  const QColor focusColour(QStringLiteral("#234AD8"));
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> dialog = c.open();
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    auto* confirm = namedChild<QPushButton>(*dialog, "pbConfirm");
    ASSERT_TRUE(confirm->isDefault());
    const auto edge = [confirm] {
      const QImage image = confirm->grab().toImage();
      return image.pixelColor(0, image.height() / 2);
    };
    EXPECT_EQ(edge(), focusColour) << edge().name().toStdString();
    confirm->setDefault(false);
    EXPECT_NE(edge(), focusColour);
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

// Every dialog class under these folders, found by its declaration: each
// must be one the table below builds (or a base of one), so a new dialog
// cannot go untested.
const char* const kDialogFolders[] = {"pages",      "tools", "wizard",
                                      "screentest", "shell", "app/widgets"};
// Its buttons are the answers themselves; its own suite holds its keys.
const QStringList kOwnSuite{QStringLiteral("QelMessageBox")};

// Answers every message box through hook while it lives.
struct BoxAnswers {
  explicit BoxAnswers(QelMessageBox::AnswerHook hook) {
    QelMessageBox::setAnswerHook(std::move(hook));
  }
  ~BoxAnswers() { QelMessageBox::setAnswerHook({}); }
  BoxAnswers(const BoxAnswers&) = delete;
  BoxAnswers& operator=(const BoxAnswers&) = delete;
};

// The first widget of the dialog's tab chain that is not a push button.
QWidget* firstField(QDialog& dialog) {
  for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !qobject_cast<QPushButton*>(w))
      return w;
  }
  return nullptr;
}

QSet<QString> dialogClassesInTheSources() {
  static const QRegularExpression declaration(
      QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
  QMap<QString, QString> baseOf;
  for (const char* folder : kDialogFolders) {
    QDirIterator files(QStringLiteral(PIVORA_SOURCE_DIR "/") + QLatin1String(folder),
                       {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(file.readAll());
      for (auto match = declaration.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        baseOf.insert(found.captured(1), found.captured(2));
      }
    }
  }
  QSet<QString> dialogs;
  for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
    for (QString base = it.value(); !base.isEmpty(); base = baseOf.value(base)) {
      if (base == QLatin1String("QDialog")) {
        dialogs.insert(it.key());
        break;
      }
    }
  }
  return dialogs;
}

// Each dialog with its accepting button (the one Enter presses) and the one
// that closes it, either absent where it has none. No other button of it may
// take Enter, even with the focus on it; Enter in its first field presses
// the accepting button and nothing else.
TEST_F(DialogKeys, EnterPressesTheAcceptingButtonAndNoOther) {
  DialogAnswers nested;
  nested.onExec([](QDialog&) { return int(QDialog::Rejected); });
  nested.answerFiles({});
  const BoxAnswers boxes([](QWidget*, const QString&, const QString&, int, int) {
    return int(QelMessageBox::Closed);
  });
  DisplayRef display;
  display.setHandle(RyxCoreAPI::instance().createDisplay());
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* accepting;
    const char* closing;
  };
  const Case cases[] = {
      {"password", [] { return std::make_unique<PasswordDialog>(); }, "pbConfirm", "pbCancel"},
      {"system settings",
       [this] {
         return std::make_unique<SystemSettingsDialog>(nullptr, 0, settings,
                                                       SystemSettingsDialog::Effects{});
       },
       "pbConfirm", "pbCancel"},
      {"read from receiving card", [] { return std::make_unique<ReadCardDialog>(); }, "pbConfirm",
       "pbCancel"},
      {"create new card",
       [] {
         auto dialog = std::make_unique<CardInfoDialog>(nullptr, nullptr, false,
                                                        QStringLiteral("Create New Card"));
         dialog->setCardInfo(0, CardInfo{});
         return dialog;
       },
       "pbConfirm", "pbCancel"},
      {"send options", [] { return std::make_unique<RevParamConfTypeDialog>(true); }, "pbConfirm",
       "pbCancel"},
      {"signal swap", [this] { return std::make_unique<SignalExchangeDialog>(nullptr, &service); },
       "pbConfirm", "pbCancel"},
      {"more settings",
       [this] { return std::make_unique<MoreSettingsDialog>(&owner, &service, 0); }, "pbConfirm",
       "pbCancel"},
      {"RGB swap", [this] { return std::make_unique<RGBExchangeDialog>(&owner, &service); },
       "pbSend", "pbCancel"},
      {"cabinet builder", [this] { return std::make_unique<IrregularBoxDialog>(&owner, &service); },
       "pbConfirm", "pbCancel"},
      // Information only: its Confirm stays hidden, and Enter presses nothing.
      {"board infos", [this] { return std::make_unique<BoardInfosDialog>(&owner, &service); },
       nullptr, "pbClose"},
      {"driver chip picker", [] { return std::make_unique<DriverQueryDialog>(); }, "pbConform",
       "pbCancle"},
      {"decoder picker", [] { return std::make_unique<MosQueryDialog>(); }, "pbConform",
       "pbCancel"},
      {"port swap", [this] { return std::make_unique<PortExchangeDialog>(&owner, &service); },
       "pbEffect", "pbCancel"},
      {"smart setting wizard", [this] { return std::make_unique<SmartSettingDialog>(&owner); },
       "pbNextOrFininsh", nullptr},
      {"controller chip voltages", [] { return std::make_unique<QEL7720_AdvancedSettings>(); },
       "pbWrite", "pbClose"},
      {"controller chip flash", [] { return std::make_unique<QEL7720_UpdateFlash>(); }, "pbWrite",
       "pbClose"},
      {"brightness and gamma",
       [this, &display] {
         return std::make_unique<LightnessSettingDialog>(&owner, &display, &service);
       },
       "pbSave", "pbClose"},
      {"screen test", [] { return std::make_unique<ScreenTestDialog>(); }, nullptr, nullptr},
  };
  QSet<QString> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QDialog> dialog = c.open();
    for (const QMetaObject* meta = dialog->metaObject(); meta; meta = meta->superClass())
      covered.insert(QLatin1String(meta->className()));
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QCoreApplication::processEvents();

    QStringList pressed;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      const QString name = button->objectName();
      if (!button->isVisibleTo(dialog.get())) continue;
      SCOPED_TRACE(name.toStdString());
      const bool accepting = c.accepting && name == QLatin1String(c.accepting);
      const bool closing = c.closing && name == QLatin1String(c.closing);
      EXPECT_EQ(button->isDefault(), accepting);
      if (!accepting && !closing) {
        EXPECT_FALSE(button->autoDefault());
      }
      QObject::connect(button, &QPushButton::clicked, dialog.get(),
                       [&pressed, name] { pressed << name; });
    }
    QWidget* field = firstField(*dialog);
    ASSERT_NE(field, nullptr) << "no field to press Enter in";
    field->setFocus();
    dialog->setResult(QDialog::Rejected);
    QTest::keyClick(field, Qt::Key_Return);
    // A field may accept on its own Enter, as the accepting button does.
    if (pressed.isEmpty() && dialog->result() == QDialog::Accepted && c.accepting)
      pressed << QLatin1String(c.accepting);
    EXPECT_EQ(pressed, c.accepting ? QStringList{QLatin1String(c.accepting)} : QStringList{})
        << "Enter in " << field->objectName().toStdString();
  }
  RyxCoreAPI::instance().destroyDisplay(display.displayHandle());

  const QSet<QString> declared = dialogClassesInTheSources();
  ASSERT_TRUE(declared.contains(QStringLiteral("PortExchangeDialog"))) << "no sources read";
  QStringList missing;
  for (const QString& dialog : declared) {
    if (!covered.contains(dialog) && !kOwnSuite.contains(dialog)) missing << dialog;
  }
  EXPECT_TRUE(missing.isEmpty()) << "dialogs this test does not build: "
                                 << missing.join(' ').toStdString();
}

// The questions before what cannot be taken back or what drops work, each
// asked in a real box: Enter answers No, and the work goes on as before.
TEST_F(DialogKeys, AQuestionBeforeWhatCannotBeTakenBackAnswersNoToEnter) {
  DialogAnswers nested;
  nested.onExec([](QDialog&) { return int(QDialog::Rejected); });
  QStringList asked;
  std::vector<int> answers;
  const BoxAnswers boxes(
      [&](QWidget* parent, const QString& title, const QString& text, int buttons, int icon) {
        QelMessageBox box(parent, title, text, buttons, icon);
        box.show();
        QApplication::setActiveWindow(&box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        asked << text;
        answers.push_back(box.buttonResult());
        return box.buttonResult();
      });
  DisplayRef display;
  const struct {
    const char* what;
    std::function<std::unique_ptr<QDialog>()> open;
    const char* button;
  } cases[] = {
      {"brightness and gamma into the cards",
       [this, &display] {
         return std::make_unique<LightnessSettingDialog>(&owner, &display, &service);
       },
       "pbSave"},
      {"leaving the smart setting wizard",
       [this] { return std::make_unique<SmartSettingDialog>(&owner); }, "titleBar_CloseButton"},
      {"a port order with ports left out or repeated",
       [this] { return std::make_unique<PortExchangeDialog>(&owner, &service); }, "pbEffect"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    asked.clear();
    answers.clear();
    std::unique_ptr<QDialog> dialog = c.open();
    dialog->show();
    QTest::mouseClick(namedChild<QPushButton>(*dialog, QLatin1String(c.button)), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EXPECT_EQ(answers[0], QelMessageBox::ResultNo) << asked[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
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
