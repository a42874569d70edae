#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

class QScrollArea;

namespace JuxWidget2 {
class ScrollBar;
}

namespace JuxTutorial {

// The page host of the onboarding window: one page at a time on the theme's surface, with the
// control set's scroll bars beside and below the page, shown only when the page does not fit.
// Pages switched out stay alive, hidden, for reuse.
class VELMOTUTORIAL_EXPORT TutorialViewport : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    TutorialViewport(QWidget* page, QWidget* parent = nullptr);

    QWidget* widget() const;
    // The new page starts at its top-left corner; the current page again, or none, changes nothing.
    void setWidget(QWidget* page);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void onThemeChanged() override;

private:
    void wire(Qt::Orientation orientation, JuxWidget2::ScrollBar* themed);
    void updateScrollBars();

    QScrollArea* m_scrollArea;
    JuxWidget2::ScrollBar* m_horizontalBar;
    JuxWidget2::ScrollBar* m_verticalBar;
};

} // namespace JuxTutorial
