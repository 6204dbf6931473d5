// A tab of the screen page: both editors of a single display, shown one at
// a time by the page as the display's type asks. The tab adds no behaviour.
#pragma once

#include <QWidget>

#include "pages/screen/DeviceCountSource.h"

class InerraticScreen;
class IrregularScreen;

class ManageScreenDialog : public QWidget {
  Q_OBJECT

 public:
  // Both editors read the device count from `devices`.
  explicit ManageScreenDialog(const DeviceCountSource& devices = {}, QWidget* parent = nullptr);

  InerraticScreen* inerratic() const { return screen_Inerratic; }
  IrregularScreen* irregular() const { return screen_Irregular; }

 private:
  InerraticScreen* screen_Inerratic;
  IrregularScreen* screen_Irregular;
};
