#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QAbstractButton>

namespace JuxWidget2 {

// One painted caption button: keep on top (0), minimise (1), maximise or restore (2), close (3).
class JUXWIDGET2_EXPORT WindowTitleButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum Kind
    {
        KindTopmost = 0,
        KindMinimize = 1,
        KindMaximize = 2,
        KindClose = 3,
    };

    WindowTitleButton(int kind, QWidget* parent);

    int kind() const { return mKind; }
    bool isMaximized() const { return mMaximized; }
    void setMaximized(bool maximized);
    bool isNativeHovered() const { return mNativeHovered; }
    void setNativeHovered(bool hovered);
    bool isTopmostChecked() const { return mChecked; }
    void setTopmostChecked(bool checked);
    int iconSize() const { return mIconSize; }
    void setIconSize(int size);
    // The icon-font glyph the button shows now.
    QChar glyph() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mKind;
    bool mMaximized = false;
    bool mNativeHovered = false;
    bool mChecked = false;
    int mIconSize = 24;
};

} // namespace JuxWidget2
