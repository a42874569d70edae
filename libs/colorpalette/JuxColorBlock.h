#pragma once

#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QColor>
#include <QWidget>

class JuxColorPalette;

// One colour of a palette: click picks it as the main colour, Ctrl+click edits it, drags swap
// it with another block of the same palette or delete it.
class JUXCOLORPALETTE_EXPORT JuxColorBlock : public QWidget
{
    Q_OBJECT
public:
    JuxColorBlock(int index, QColor color, int shape, QWidget* parent = nullptr);

    QColor color() const { return mColor; }
    void setColor(const QColor& color);
    int index() const { return mIndex; }
    int blockSize() const { return mSize; }
    void setBlockSize(int size);
    bool isHovered() const { return mHovered; }
    JuxColorPalette* palette() const;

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

private:
    QColor mColor;
    int mIndex;
    int mSize = 22;
    bool mHovered = false;
    bool mDragged = false;
    QPoint mPressPos;
    int mShape;
};
