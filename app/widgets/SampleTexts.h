// The texts a read-out may show (every gain its slider can stand at),
// shared by every column that shows them for as long as the program runs:
// a form that opens again over the same texts finds their widest in its
// font already measured.
#pragma once

#include <QFont>
#include <QStringList>
#include <QVector>

namespace form {

class SampleTexts {
 public:
  explicit SampleTexts(QStringList texts);

  bool isEmpty() const { return texts.isEmpty(); }

  // The text of the largest advance in font (the first of equals),
  // measured once for each font asked.
  const QString& widest(const QFont& font);

 private:
  QStringList texts;
  struct Widest {
    QFont font;
    int text;
  };
  QVector<Widest> known;
};

}  // namespace form
