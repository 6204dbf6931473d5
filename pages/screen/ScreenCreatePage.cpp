/*
 * Builds the form and keeps its tabs in step with the core's displays. A loaded file, a new
 * display count and a read-back each end in rebuildTabs, which throws the tabs away and makes new
 * ones. The first tab added fires currentChanged, which runs through onTabCurrentChanged, where
 * displayRef gets its handle, to onDisplayTypeChanged, where one of the two editors is shown and
 * loaded. The signals must therefore be connected before the first rebuild. Device jobs run in a
 * modal ring and come back as a result code, 0 for success.
 */
#include "pages/screen/ScreenCreatePage.h"

#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>
#include <optional>

#include "app/corelink/DataInteractionService.h"
#include "app/corelink/UserMessages.h"
#include "app/jobs/SendableRing.h"
#include "app/settings/AppSettings.h"
#include "app/settings/CommonService.h"
#include "app/widgets/DialogSeam.h"
#include "app/widgets/FormKit.h"
#include "app/widgets/QelMessageBox.h"
#include "app/widgets/WindowHelpers.h"
#include "pages/screen/InerraticScreen.h"
#include "pages/screen/IrregularScreen.h"
#include "pages/screen/ManageScreenDialog.h"
#include "pages/shared/CommandStreamRecorder.h"
#include "pages/shared/ReadCardDialog.h"
#include "tools/LightnessSettingDialog.h"

namespace {

constexpr char kStyleSheet[] = ":/style/main/page/screenCreate.qss";
// Upper end of the spin box. A core that reports more displays still gets a tab for each, while
// the box stops at 64.
constexpr int kMaxScreens = 64;
// The display type edited by the inerratic editor; any other value goes to the irregular one.
constexpr int kRegularGrid = 1;

// Runs one job of a modal ring to its end; the job's code, or the ring's
// "no result" when the job could not start.
int runRing(QWidget* parent, SendableRing::Job job) {
  SendableRing ring(parent);
  // exec blocks until the ring closes, so a job may capture its caller's locals by reference.
  if (ring.start(std::move(job))) ring.exec();
  return ring.result();
}

}  // namespace

ScreenCreatePage::ScreenCreatePage(int editionCode, DeviceCountSource devices,
                                   ReceiverConfigService* receiverService, QWidget* parent)
    : QWidget(parent),
      editionCode(editionCode),
      deviceSource(std::move(devices)),
      receiverService(receiverService) {
  // Comes first, because the lines below already use the widgets it creates.
  buildForm();
  loadPageStyleSheet(this, QLatin1String(kStyleSheet));
  // Set before rebuildTabs writes the count into the box, as a value outside the range would be
  // clamped.
  sbScreenCnt->setRange(1, kMaxScreens);
  tabWidget->setTabShape(QTabWidget::Rounded);
  pbSaveToUDisk->setHidden(editionCode != 6);
  // Without a readable screen file the page starts from whatever displays
  // the core already holds.
  service.loadFile(CommonService::screenFilePath());
  // After buildForm, so that its placeholder tab triggers no load, and before rebuildTabs, whose
  // first tab relies on currentChanged to be bound.
  connectSignals();
  rebuildTabs();
}

ScreenCreatePage::~ScreenCreatePage() {
  service.saveFile(CommonService::screenFilePath());
  // Tabs keep a raw pointer into this page's DisplayRef, so they must die
  // before it does.
  destroyTabs();
}

// ---- The form ----

void ScreenCreatePage::buildForm() {
  if (objectName().isEmpty()) setObjectName(QStringLiteral("ScreenCreatePageClass"));
  resize(1165, 630);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(6);
  layout->setContentsMargins(12, 12, 12, 8);

  tabWidget = new QTabWidget(this);
  tabWidget->setObjectName(QStringLiteral("tabWidget"));
  // A plain placeholder that the first rebuildTabs deletes. It is no ManageScreenDialog, so tab()
  // and currentTab() give null for it.
  auto* firstTab = new QWidget;
  firstTab->setObjectName(QStringLiteral("tab"));
  tabWidget->addTab(firstTab, tr("Tab 1"));
  layout->addWidget(tabWidget, 1);

  pageBottom = new QWidget(this);
  pageBottom->setObjectName(QStringLiteral("pageBottom"));
  pageBottom->setMinimumHeight(40);
  pageBottom->setMaximumHeight(60);
  auto* bottom = new QHBoxLayout(pageBottom);
  bottom->setSpacing(12);
  bottom->setContentsMargins(8, 0, 8, 0);

  label_screnCount = new QLabel(pageBottom);
  label_screnCount->setObjectName(QStringLiteral("label_screnCount"));
  label_screnCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bottom->addWidget(label_screnCount);
  sbScreenCnt = new QSpinBox(pageBottom);
  sbScreenCnt->setObjectName(QStringLiteral("sbScreenCnt"));
  sbScreenCnt->setMinimumSize(64, 24);
  bottom->addWidget(sbScreenCnt);
  pb_ScreenCount = new QPushButton(pageBottom);
  pb_ScreenCount->setObjectName(QStringLiteral("pb_ScreenCount"));
  pb_ScreenCount->setMinimumWidth(65);
  pb_ScreenCount->setMaximumHeight(26);
  bottom->addWidget(pb_ScreenCount);
  // Takes up the spare width, which keeps the count controls at the left and the action buttons at
  // the right.
  bottom->addItem(new QSpacerItem(420, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));

  // Each call appends to the row, so the order of the calls below is the order of the buttons on
  // screen.
  const auto button = [this, bottom](const char* name) {
    auto* b = form::make<QPushButton>(pageBottom, name, {80, 26});
    bottom->addWidget(b);
    return b;
  };
  pbScreenLightness = button("pbScreenLightness");
  pbLoadFormFile = button("pbLoadFormFile");
  pbSaveAsFile = button("pbSaveAsFile");
  pbSaveToUDisk = button("pbSaveToUDisk");
  pbReadFromRev = button("pbReadFromRev");
  pbWriteIntoFlash = button("pbWriteIntoFlash");
  pbSendToRAM = button("pbSendToRAM");
  layout->addWidget(pageBottom);
  retranslate();
}

void ScreenCreatePage::retranslate() {
  setWindowTitle(tr("ScreenCreatePage"));
  label_screnCount->setText(tr("Quantity\uFF1A"));
  pb_ScreenCount->setText(tr("Apply"));
  pbScreenLightness->setText(tr("Brightness"));
  pbLoadFormFile->setText(tr("Load File"));
  pbSaveAsFile->setText(tr("Save File"));
  pbSaveToUDisk->setText(tr("Save U-Disk"));
  pbReadFromRev->setText(tr("Read Back"));
  pbWriteIntoFlash->setText(tr("Save"));
  pbSendToRAM->setText(tr("Send"));
}

void ScreenCreatePage::connectSignals() {
  connect(pbScreenLightness, &QPushButton::clicked, this,
          &ScreenCreatePage::onLightnessSettingClicked);
  connect(pbLoadFormFile, &QPushButton::clicked, this, &ScreenCreatePage::onLoadFromFileClicked);
  connect(pbSaveAsFile, &QPushButton::clicked, this, &ScreenCreatePage::onSaveAsFileClicked);
  connect(pbWriteIntoFlash, &QPushButton::clicked, this,
          &ScreenCreatePage::onWriteIntoFlashClicked);
  connect(pbSendToRAM, &QPushButton::clicked, this, &ScreenCreatePage::onSendToRAMClicked);
  connect(pbReadFromRev, &QPushButton::clicked, this, &ScreenCreatePage::onReadConnInfoFromRev);
  connect(pbSaveToUDisk, &QPushButton::clicked, this,
          &ScreenCreatePage::onSaveCmdDataToUDiskClicked);
  connect(pb_ScreenCount, &QPushButton::clicked, this, &ScreenCreatePage::onScreenCountClicked);
  connect(tabWidget, &QTabWidget::currentChanged, this, &ScreenCreatePage::onTabCurrentChanged);
}

// ---- Tabs ----

ManageScreenDialog* ScreenCreatePage::tab(int index) const {
  // Null for an index out of range as well, because QTabWidget::widget returns null there and the
  // cast passes it on.
  return qobject_cast<ManageScreenDialog*>(tabWidget->widget(index));
}

ManageScreenDialog* ScreenCreatePage::currentTab() const {
  return qobject_cast<ManageScreenDialog*>(tabWidget->currentWidget());
}

void ScreenCreatePage::destroyTabs() {
  // Taking the tabs away moves the current index through tabs that are about
  // to go; none of them is to be loaded on the way.
  const QSignalBlocker quiet(tabWidget);
  while (tabWidget->count() > 0) {
    // Fetched before removeTab, which takes the page out of the tab widget but does not delete it;
    // the page has to be deleted by hand.
    QWidget* page = tabWidget->widget(tabWidget->count() - 1);
    tabWidget->removeTab(tabWidget->count() - 1);
    delete page;
  }
}

void ScreenCreatePage::rebuildTabs() {
  // With no display in the core this is still 1, so the page then shows one tab.
  const int count = service.displayCount();
  destroyTabs();
  // Brings the box back to the real count, also after an Apply that fell short of the number asked
  // for.
  sbScreenCnt->setValue(count);
  // Counts from 1 for the titles, while tab and display indexes count from 0: with three displays,
  // "Screen 3" is tab 2 and edits display 2.
  for (int i = 1; i <= count; ++i) {
    auto* page = new ManageScreenDialog(deviceSource, tabWidget);
    connect(page->inerratic(), &InerraticScreen::displayTypeChanged, this,
            &ScreenCreatePage::onDisplayTypeChanged);
    connect(page->irregular(), &IrregularScreen::displayTypeChanged, this,
            &ScreenCreatePage::onDisplayTypeChanged);
    // Every tab follows the device count, not just the visible one. Qt drops these connections
    // when the editors are deleted, so destroyTabs has nothing to disconnect.
    connect(this, &ScreenCreatePage::connectionChanged, page->inerratic(),
            &InerraticScreen::onConnectedDeviceChanged);
    connect(this, &ScreenCreatePage::connectionChanged, page->irregular(),
            &IrregularScreen::onConnectedDeviceChanged);
    // The first tab added becomes the current one, which binds display 0.
    tabWidget->addTab(page, tr("Screen %1").arg(i));
  }
}

void ScreenCreatePage::retitleTabs() {
  // Cuts the placeholder out of the translated title and appends the number: tab 1 gets "Screen "
  // plus "2". The tabs themselves stay, and so does the current one.
  for (int i = 0; i < tabWidget->count(); ++i)
    tabWidget->setTabText(i, tr("Screen %1").remove(QStringLiteral("%1")) + QString::number(i + 1));
}

void ScreenCreatePage::onTabCurrentChanged(int index) {
  // QTabWidget reports index -1 when no tab is current, and an index past the display count has no
  // display to bind.
  if (tabWidget->count() == 0 || index < 0 || index >= service.displayCount()) return;
  // The handle moves first, because the editors get a pointer to this shared object and read the
  // display through it once they are activated.
  displayRef.setHandle(service.display(index));
  if (ManageScreenDialog* page = currentTab()) {
    page->inerratic()->setDisplayRef(&displayRef);
    page->irregular()->setDisplayRef(&displayRef);
  }
  // Passes on the type the display already has, so a tab switch takes the same path as a type
  // chosen in an editor.
  onDisplayTypeChanged(displayRef.getDisplayType());
}

void ScreenCreatePage::onDisplayTypeChanged(int nType) {
  // Stored in the display before an editor loads. refreshCurrentScreen and the language change
  // read the type back from there to find the editor on screen.
  displayRef.setDisplayType(nType);
  ManageScreenDialog* page = currentTab();
  if (!page) return;
  // Both are hidden first, so that the two editors never share the tab, whichever was visible
  // before.
  page->inerratic()->hide();
  page->irregular()->hide();
  // Shown before it loads: only the editor on screen asks the devices for
  // what it shows.
  if (nType == kRegularGrid) {
    page->inerratic()->show();
    page->inerratic()->activate();
  } else {
    page->irregular()->show();
    page->irregular()->activate();
  }
}

void ScreenCreatePage::refreshCurrentScreen() {
  ManageScreenDialog* page = currentTab();
  if (!page) return;
  // Picks the editor by the same test as onDisplayTypeChanged, but leaves visibility and the
  // stored type alone.
  if (displayRef.getDisplayType() == kRegularGrid)
    page->inerratic()->refresh();
  else
    page->irregular()->refresh();
}

void ScreenCreatePage::onDevicesChanged(int count) {
  // Stored before the signal goes out, so a slot that calls devices() already gets the new count.
  deviceNum = count;
  emit connectionChanged(count);
}

// tabWidget is null until buildForm has created it, and retranslate needs the whole form.
bool ScreenCreatePage::event(QEvent* event) {
  if (event->type() != QEvent::LanguageChange || !tabWidget) return QWidget::event(event);
  retranslate();
  retitleTabs();
  // The base class hands the event on to the child widgets, so the editors have their new texts
  // before the visible one is loaded again below.
  const bool handled = QWidget::event(event);
  // The editors only retranslate themselves; the one on screen loads its
  // texts again from its own display.
  if (currentTab()) onDisplayTypeChanged(displayRef.getDisplayType());
  return handled;
}

// ---- The number of displays ----

int ScreenCreatePage::appliedCount() { return service.display(0) ? service.displayCount() : 0; }

void ScreenCreatePage::onScreenCountClicked() {
  const int wanted = sbScreenCnt->value();
  int count = appliedCount();
  // Nothing is rebuilt when the count already fits, so the current tab stays selected.
  if (count == wanted) return;
  // Every step must move the count; the library refuses displays past its
  // limit, and a loop waiting for it would never end.
  const bool removing = count > wanted;
  // One step more than needed: going from 2 to 5 displays takes 3 steps and the bound is 4. It
  // ends the loop even if the count moves the wrong way.
  const int bound = std::abs(count - wanted) + 1;
  bool stuck = false;
  for (int step = 0; step < bound && !stuck && (removing ? count > wanted : count < wanted);
       ++step) {
    // Displays go from the end of the list, so those that remain keep their index and their tab
    // number.
    if (removing)
      service.destroyDisplay(service.display(count - 1));
    else
      service.createDisplay();
    // Read back from the core rather than counted here. Going from 2 to 5 with a core that stops
    // at 4, the readings are 3, 4 and 4, and the repeated 4 sets stuck.
    const int now = appliedCount();
    stuck = now == count;
    count = now;
  }
  // Runs after a stuck loop too, since earlier steps may have added or removed displays that the
  // old tabs do not match.
  rebuildTabs();
  // The count reading 1 once no display holds an active card ends a removal
  // early by design; only a step that changed nothing is a failure.
  if (stuck)
    QelMessageBox::showMessage(findTopLevelWindow(this), tr("Error"),
                               tr("The number of screens could not be set to %1.").arg(wanted),
                               QelMessageBox::Ok, QelMessageBox::Error);
}

// ---- Screen files ----

void ScreenCreatePage::onLoadFromFileClicked() {
  const QString path = DialogSeam::openFileName(this, tr("Load Configuration"),
                                                AppSettings::instance().data().lastOpenFilePath,
                                                qtFileFilter(tr("Config(*.json)|*.json;")));
  // An empty path means the dialog was cancelled; the page and the stored folder stay as they are.
  if (path.isEmpty()) return;
  QWidget* top = findTopLevelWindow(this);
  if (service.loadFile(path) != 0) {
    QelMessageBox::showMessage(
        top, tr("Error"),
        tr("File loading failed, please check if the specified file is working properly!"),
        QelMessageBox::Ok, QelMessageBox::Error);
    return;
  }
  // The old tabs edit displays from before the load. They are replaced before the message box
  // opens, so none of them is on screen while it waits.
  rebuildTabs();
  // Only a file that loaded changes the folder in which the next open dialog starts.
  const QString folder = QFileInfo(path).absolutePath();
  AppSettings::instance().update([&folder](AppSettingsData& d) { d.lastOpenFilePath = folder; });
  QelMessageBox::showMessage(top, tr("Tips"), tr("File loaded successfully!"), QelMessageBox::Ok,
                             QelMessageBox::Information);
}

void ScreenCreatePage::onSaveAsFileClicked() {
  const QString path = DialogSeam::saveFileName(this, tr("Save Configuration"), QString(),
                                                qtFileFilter(tr("Config(*.json)|*.json;")));
  if (path.isEmpty()) return;
  QWidget* top = findTopLevelWindow(this);
  reportFileSave(
      top, service.saveFile(path) == 0,
      {tr("Error"),
       tr("File saving failed, please check if the specified path is functioning properly!"),
       tr("Tips"), tr("File saved successfully!")});
}

void ScreenCreatePage::onSaveCmdDataToUDiskClicked() {
  const QString path = DialogSeam::saveFileName(this, tr("Export to USB drive"), QString(),
                                                qtFileFilter(tr("Config(*.bin)|*.bin")));
  if (path.isEmpty()) return;
  QWidget* top = findTopLevelWindow(this);
  // The optional keeps "no result code at all" apart from a code, and reportExport receives it
  // unchanged together with the texts to choose from.
  const std::optional<int> exported =
      exportCommandStream(DataInteractionService::instance(), path, service);
  reportExport(top, exported,
               {tr("Tips"), tr("File open failed!"), tr("Error"), tr("Export failed!\nError: "),
                tr("Export completed!")});
}

// ---- Device jobs ----

void ScreenCreatePage::onSendToRAMClicked() {
  QWidget* top = findTopLevelWindow(this);
  const int result = runRing(
      top, [this](const SendableRing::Progress& progress) { return service.send(progress); });
  // Success stays silent here, unlike the flash write, which confirms it with a message.
  if (result != 0)
    QelMessageBox::showMessage(top, tr("Error"),
                               failureText(tr("Parameters send failed!\nError : "), result),
                               QelMessageBox::Ok, QelMessageBox::Error);
  // Emitted whatever the result, after any error message has been closed.
  emit sizeChanged();
}

void ScreenCreatePage::onWriteIntoFlashClicked() {
  QWidget* top = findTopLevelWindow(this);
  // Any answer but Yes leaves before the ring starts, and sizeChanged is not emitted either.
  if (QelMessageBox::showMessage(
          top, tr("Question"), tr("Do you really want to save the configurations into flash?"),
          QelMessageBox::YesNo, QelMessageBox::Question) != QelMessageBox::ResultYes)
    return;
  const int result = runRing(top, [this](const SendableRing::Progress& progress) {
    return service.saveToFlash(progress);
  });
  if (result != 0)
    QelMessageBox::showMessage(top, tr("Error"),
                               failureText(tr("Parameters saving failed!\nError : "), result),
                               QelMessageBox::Ok, QelMessageBox::Error);
  else
    QelMessageBox::showMessage(top, tr("Tips"), tr("Parameters saved successfully!"),
                               QelMessageBox::Ok, QelMessageBox::Information);
  emit sizeChanged();
}

void ScreenCreatePage::onReadConnInfoFromRev() {
  ReadCardDialog dialog(nullptr);
  // A cancelled dialog returns before anything is read, so the tabs and their displays are
  // untouched.
  if (DialogSeam::exec(dialog) != QDialog::Accepted) return;
  int sender = 0, port = 0, card = 0;
  dialog.selection(&sender, &port, &card);
  // The read takes no progress callback, so the ring's is left unnamed. The three numbers are
  // captured by reference and outlive the job, because runRing returns only once the ring is done.
  const int result = runRing(nullptr, [&](const SendableRing::Progress&) {
    return service.readConnInfo(sender, port, card);
  });
  // Whatever the result: a read back may fail after the library replaced its
  // displays, and no tab may go on with one that is gone.
  rebuildTabs();
  QWidget* top = findTopLevelWindow(this);
  if (result != 0)
    QelMessageBox::showMessage(
        top, tr("Error"),
        failureText(tr("Reading failed, please check if the serial number input or device "
                       "connection is normal!\nError : "),
                    result),
        QelMessageBox::Ok, QelMessageBox::Error);
  else
    QelMessageBox::showMessage(top, tr("Tips"), tr("Read successful, data has been reloaded!"),
                               QelMessageBox::Ok, QelMessageBox::Information);
}

// ---- Brightness ----

void ScreenCreatePage::onLightnessSettingClicked() {
  // Works on the shared displayRef, and so on the display of the current tab.
  LightnessSettingDialog dialog(findTopLevelWindow(this), &displayRef, receiverService);
  DialogSeam::exec(dialog);
}
