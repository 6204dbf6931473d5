/*
 * Finds the widest text for a font by one scan and remembers its index, so an equal font later
 * costs only a comparison.
 */
#include "app/widgets/SampleTexts.h"

#include <QFontMetrics>
#include <utility>

namespace form {

SampleTexts::SampleTexts(QStringList texts) : texts(std::move(texts)) {}

// The list must not be empty: index 0 is the starting answer.
const QString& SampleTexts::widest(const QFont& font) {
  for (const Widest& each : known)
    if (each.font == font) return texts[each.text];
  const QFontMetrics metrics(font);
  int widest = 0;
  int advance = 0;
  for (int i = 0; i < texts.size(); ++i)
    if (const int width = metrics.horizontalAdvance(texts[i]); width > advance) {
      advance = width;
      widest = i;
    }
  known << Widest{font, widest};
  return texts[widest];
}

}  // namespace form
