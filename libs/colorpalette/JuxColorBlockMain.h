#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QMimeData>
#include <QColor>
#include <QPixmap>
#include <QWidget>

class JuxColorPalette;

// The main colour inside a rainbow ring: click opens the colour dialog, the wheel changes the
// opacity (Ctrl: the lightness), colours dropped on it become the main colour.
class JUXCOLORPALETTE_EXPORT JuxColorBlockMain : public QWidget
{
    Q_OBJECT
public:
    JuxColorBlockMain(int shape, QColor color, int size, QWidget* parent = nullptr);

    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    int ringWidth() const;
    int ringGap() const;
    int innerSwatchSize() const { return mSize - 2 * ringWidth() - 2 * ringGap(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    JuxColorPalette* palette() const;
    bool acceptsDrop(const QMimeData* data) const;

    QColor mColor;
    int mSize;
    bool mHovered = false;
    bool mDragging = false;
    QPoint mPressPos;
    int mShape;
    QPixmap mRing;
    int mRingWidth = -1;
    int mRingGap = -1;
};
