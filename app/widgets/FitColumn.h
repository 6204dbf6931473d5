// Widgets of a form that share one width: a column of captions, a check
// box with its text, or a combo box with its items. The form gives the width
// its texts had in the font it was drawn with; in another language or font a
// text may be wider, and a right-aligned caption would lose its first
// letters, a combo box the end of its item. So the column is as wide as its
// widest text in each widget's own font (after its style sheet), the form's
// width being the least; a combo box's widest item must fit the field the
// box draws its current item in. Widgets whose form width counts the
// column's (a fixed row around a caption, a blank over a caption column, a
// placeholder standing where a caption would) grow by as much as the column.
//
// The column fits itself again, once the events of the moment are through,
// whenever a member's font, style or language changes (a style sheet or a
// translation reaching it); its owner may call fit() at once after it set
// new texts.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

#include "app/widgets/SampleTexts.h"

class QScrollArea;
class QWidget;

namespace form {

class FitColumn : public QObject {
 public:
  // Members at least minWidth wide and at most maxWidth (0: fixed at their
  // width); a text wider than either moves both up to it.
  FitColumn(QObject* owner, int minWidth, int maxWidth = 0);

  void add(QWidget* member);

  enum class Bound { Fixed, Minimum };
  // follower's width (fixed, or its least) is formWidth plus the column's
  // growth over the form's width, and at least what its layout needs.
  void follow(QWidget* follower, int formWidth, Bound bound = Bound::Fixed);

  // Captions whose text changes as the user works (a value read-out) fit
  // the widest of all the texts they may show rather than the one shown.
  void measureTexts(const QStringList& texts);
  // The same over texts shared with other columns, whose widest in each
  // font they measure once between them.
  void measureTexts(std::shared_ptr<SampleTexts> texts);

  // Runs with the growth each time a fit changes it.
  void setOnGrowth(std::function<void(int growth)> callback);

  // Sets the members' and followers' widths from the texts shown now.
  void fit();

  // How much wider than the form the column stands now.
  int growth() const { return grown; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Follower {
    QPointer<QWidget> widget;
    int formWidth;
    Bound bound;
  };

  int widestText();
  void fitLater();

  const int minWidth;
  const int maxWidth;
  QVector<QPointer<QWidget>> members;
  QVector<Follower> followers;
  std::shared_ptr<SampleTexts> samples;
  std::function<void(int)> onGrowth;
  int grown = 0;
  bool pending = false;
};

// Keeps a scroll area at least as wide as the widget it scrolls needs, from
// now on: rows that grew with their texts widen the window rather than
// hiding their ends behind a horizontal scroll bar.
void keepContentWidth(QScrollArea* area);

// Sets that least width now, for a form that measures itself before the
// layout passes run.
void fitContentWidth(QScrollArea* area);

}  // namespace form
