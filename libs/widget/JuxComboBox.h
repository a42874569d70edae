#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QComboBox>

// The combo box of the program: a flat list popup in the "Windows" style, a wheel that by default
// passes to the parent (so scrolling a page never changes a selection by accident), and fixed
// width and height that style sheets set with "qproperty-fixedWidth" and "qproperty-fixedHeight".
class JUXWIDGET_EXPORT JuxComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int fixedWidth READ fixedWidth WRITE setFixedWidth)
    Q_PROPERTY(int fixedHeight READ fixedHeight WRITE setFixedHeight)
public:
    // Bit 0 of wheelMode set: the box ignores wheel events and they reach its parent.
    explicit JuxComboBox(QWidget* parent = nullptr, int wheelMode = 1, bool keepNativePopup = false);

    int fixedWidth() const { return mFixedWidth; }
    int fixedHeight() const { return mFixedHeight; }
    void setFixedWidth(int width);
    void setFixedHeight(int height);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void fixPopupWindowFlags();

    int mWheelMode;
    int mFixedWidth = -1;
    int mFixedHeight = -1;
};
