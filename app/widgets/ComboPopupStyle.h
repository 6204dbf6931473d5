// The program's style: the platform's own, except that a combo box opens
// its list as a drop-down under (or, without room there, over) itself,
// showing at most maxVisibleItems rows within the screen and scrolling the
// rest. The menu-like popup some styles use instead holds every item at
// once, which for a long list runs off the screen.
#pragma once

#include <QProxyStyle>

class ComboPopupStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Over the style the platform would give (nullptr) or the one given.
  explicit ComboPopupStyle(QStyle* base = nullptr);

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

// Makes ComboPopupStyle the application's style, over the style it has;
// once is enough, a second call changes nothing.
void applyComboPopupStyle();
