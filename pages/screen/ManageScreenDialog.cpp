/*
 * Builds a tab out of two editors stacked in one layout with no margins, and hands both the same
 * device count source.
 */
#include "pages/screen/ManageScreenDialog.h"

#include <QVBoxLayout>

#include "pages/screen/InerraticScreen.h"
#include "pages/screen/IrregularScreen.h"

ManageScreenDialog::ManageScreenDialog(const DeviceCountSource& devices, QWidget* parent)
    : QWidget(parent),
      screen_Inerratic(new InerraticScreen(this)),
      screen_Irregular(new IrregularScreen(this)) {
  screen_Inerratic->setDeviceCountSource(devices);
  screen_Irregular->setDeviceCountSource(devices);
  setObjectName(QStringLiteral("ManageScreenDialogClass"));
  resize(520, 320);
  setWindowTitle(QStringLiteral("ManageScreenDialog"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  screen_Inerratic->setObjectName(QStringLiteral("screen_Inerratic"));
  screen_Irregular->setObjectName(QStringLiteral("screen_Irregular"));
  layout->addWidget(screen_Inerratic);
  layout->addWidget(screen_Irregular);
  // Both start hidden, so nothing shows until the page's onDisplayTypeChanged picks one. With one
  // of them hidden, the layout gives the other the whole tab.
  screen_Inerratic->hide();
  screen_Irregular->hide();
}
