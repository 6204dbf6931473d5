#include "app/widgets/FitColumn.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QPair>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace form {

FitColumn::FitColumn(QObject* owner, int minWidth, int maxWidth)
    : QObject(owner), minWidth(minWidth), maxWidth(maxWidth) {}

void FitColumn::add(QWidget* member) {
  if (!member) return;
  members << member;
  member->installEventFilter(this);
}

void FitColumn::follow(QWidget* follower, int formWidth, Bound bound) {
  if (follower) followers << Follower{follower, formWidth, bound};
}

void FitColumn::measureTexts(const QStringList& texts) {
  measureTexts(std::make_shared<SampleTexts>(texts));
}

void FitColumn::measureTexts(std::shared_ptr<SampleTexts> texts) { samples = std::move(texts); }

void FitColumn::setOnGrowth(std::function<void(int growth)> callback) {
  onGrowth = std::move(callback);
}

namespace {

// Text widths in a font, as its metrics give them, kept for as long as the
// program runs: every opening of a form fits the same captions and the same
// combo items in the same fonts, several times over as its sheet reaches
// them, and measuring each anew was a tenth of an opening.
class TextWidths {
 public:
  static TextWidths& in(const QFont& font) {
    static std::vector<std::unique_ptr<TextWidths>> fonts;
    for (const std::unique_ptr<TextWidths>& known : fonts)
      if (known->font == font) return *known;
    fonts.push_back(std::make_unique<TextWidths>(font));
    return *fonts.back();
  }

  explicit TextWidths(const QFont& font) : font(font), metrics(font) {}

  // QFontMetrics::horizontalAdvance.
  int advance(const QString& text) {
    const auto known = advances.constFind(text);
    if (known != advances.cend()) return *known;
    return *advances.insert(text, metrics.horizontalAdvance(text));
  }

  // The width of QFontMetrics::boundingRect laid out with flags.
  int bounding(int flags, const QString& text) {
    const QPair<int, QString> key(flags, text);
    const auto known = boundings.constFind(key);
    if (known != boundings.cend()) return *known;
    return *boundings.insert(key, metrics.boundingRect(0, 0, 2000, 2000, flags, text).width());
  }

  const QFont font;
  const QFontMetrics metrics;

 private:
  QHash<QString, int> advances;
  QHash<QPair<int, QString>, int> boundings;
};

// The width a caption's text takes with its margins, as QLabel lays it out.
// Its size hint would not do: it never falls below the least width the
// column gave it before, so a caption could grow but never shrink back.
int captionWidth(const QLabel& label, const QString& text) {
  TextWidths& widths = TextWidths::in(label.font());
  const QFontMetrics& metrics = widths.metrics;
  const Qt::Alignment align = label.alignment();
  const int flags = static_cast<int>(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  int extra = 2 * label.margin();
  int indent = label.indent();
  if (indent < 0 && label.frameWidth() > 0)
    indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
  if (indent > 0 && (align & (Qt::AlignLeft | Qt::AlignRight))) extra += indent;
  const int frame = label.width() - label.contentsRect().width();
  return widths.bounding(flags, text) + extra + frame;
}

// The width at which a combo box's widest item fills the field its style
// draws the current item in, formWidth the least. The field, not the size
// hint: that reserves room beyond the field and would widen boxes whose
// items fit.
int comboWidth(const QComboBox& box, int formWidth) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  option.rect.setWidth(formWidth);
  const int field =
      box.style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
          .width();
  TextWidths& widths = TextWidths::in(box.font());
  int widest = 0;
  for (int i = 0; i < box.count(); ++i) widest = std::max(widest, widths.advance(box.itemText(i)));
  return formWidth + std::max(0, widest - field);
}

}  // namespace

int FitColumn::widestText() {
  int widest = 0;
  for (const QPointer<QWidget>& member : members) {
    if (!member) continue;
    // The font a style sheet gives comes with the polish; without a sheet
    // the polish changes no font, and is left for its show.
    if (member->style()->inherits("QStyleSheetStyle")) member->ensurePolished();
    if (const auto* box = qobject_cast<const QComboBox*>(member.data())) {
      widest = std::max(widest, comboWidth(*box, minWidth));
      continue;
    }
    const auto* label = qobject_cast<const QLabel*>(member.data());
    if (!label) {
      widest = std::max(widest, member->sizeHint().width());
      continue;
    }
    widest = std::max(widest, captionWidth(*label, label->text()));
    // The widest sample laid out as the caption would.
    if (samples && !samples->isEmpty())
      widest = std::max(widest, captionWidth(*label, samples->widest(label->font())));
  }
  return widest;
}

void FitColumn::fit() {
  pending = false;
  const int widest = widestText();
  const int least = std::max(minWidth, widest);
  const int most = maxWidth > 0 ? std::max(maxWidth, widest) : least;
  for (const QPointer<QWidget>& member : members) {
    if (!member) continue;
    member->setMinimumWidth(least);
    member->setMaximumWidth(most);
  }
  const int growth = least - minWidth;
  // Inner followers first: a row's least width counts those inside it.
  for (auto it = followers.crbegin(); it != followers.crend(); ++it) {
    const Follower& follower = *it;
    if (!follower.widget) continue;
    // Never narrower than what it holds needs, a check box's text included.
    int width = follower.formWidth + growth;
    if (const QLayout* layout = follower.widget->layout())
      width = std::max(width, layout->totalMinimumSize().width());
    if (follower.bound == Bound::Fixed)
      follower.widget->setFixedWidth(width);
    else
      follower.widget->setMinimumWidth(width);
  }
  if (growth == grown) return;
  grown = growth;
  if (onGrowth) onGrowth(growth);
}

void FitColumn::fitLater() {
  // A style sheet reaches the members one by one, each before its own size
  // hint follows the new font: the fit waits until all have it.
  if (pending) return;
  pending = true;
  QMetaObject::invokeMethod(
      this, [this] { fit(); }, Qt::QueuedConnection);
}

bool FitColumn::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    // Reaches the members after their window set its texts again.
    case QEvent::LanguageChange:
      fitLater();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

namespace {

class ContentWidth : public QObject {
 public:
  explicit ContentWidth(QScrollArea* area) : QObject(area), area(area) {
    area->widget()->installEventFilter(this);
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The widget's layout asks for a pass whenever what it holds changed.
    if (event->type() == QEvent::LayoutRequest) update();
    return QObject::eventFilter(watched, event);
  }

 private:
  void update() { fitContentWidth(area); }

  QScrollArea* const area;
};

}  // namespace

void keepContentWidth(QScrollArea* area) {
  if (area && area->widget()) new ContentWidth(area);
}

void fitContentWidth(QScrollArea* area) {
  const QWidget* content = area ? area->widget() : nullptr;
  if (!content) return;
  area->setMinimumWidth(content->minimumSizeHint().width() + 2 * area->frameWidth() +
                        area->verticalScrollBar()->sizeHint().width());
}

}  // namespace form
