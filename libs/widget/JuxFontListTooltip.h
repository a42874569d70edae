#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QWidget>

class QLabel;

// Floating sample of a font family beside the open font list: its name and a sample line set in
// that family. It takes neither the mouse nor the focus.
class JUXWIDGET_EXPORT JuxFontListTooltip : public QWidget
{
    Q_OBJECT
public:
    JuxFontListTooltip(QWidget* parent, double pixelRatio, const QRect& bounds);

    void showPreview(const QString& family, QPoint rightAnchor, QPoint leftAnchor);
    QLabel* label() const { return mLabel; }
    QWidget* owner() const { return mOwner; }

private:
    QLabel* mLabel;
    QWidget* mOwner;
    double mPixelRatio = 1.0;
    QRect mBounds;
};
