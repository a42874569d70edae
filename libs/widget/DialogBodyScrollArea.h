#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QRect>
#include <QScrollArea>

// A dialog's body in a scroll area that asks for the whole body: where the screen's work area is
// lower than the body, the dialog is kept within it and the body scrolls up and down instead of
// running below the screen's edge. It never scrolls sideways.
class JUXWIDGET_EXPORT DialogBodyScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit DialogBodyScrollArea(QWidget* parent = nullptr);

    // Takes the body; it keeps the dialog's background (setWidget alone fills it with the palette's).
    void setBody(QWidget* body);

    // The body's height at the width it is given.
    int bodyHeight() const;
    // The width of the vertical scroll bar, shown only while the body is higher than the area.
    int scrollBarWidth() const;
    // Shows the scroll bar exactly when the body is higher than `height`.
    void setScrolling(bool scrolling);
    bool isScrolling() const;

    // For a window whose one row is this area: keeps the window within the screen's work area,
    // frame included, as high as the body's current page asks up to there; the page scrolls
    // beyond. Done again whenever the window shows or the body asks anew.
    void fitWindowToScreen();
    void setFitsWindow(bool fits);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The work area of the window's screen (else of the screen under the cursor), empty when
    // there is none.
    static QRect availableGeometry(const QWidget* window);
    // How far `rect` must move to lie within `area`; where it is larger, its top left stays in.
    static QPoint shiftIntoArea(const QRect& rect, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mFitsWindow = false;
};
