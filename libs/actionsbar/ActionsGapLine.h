#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include <QWidget>

// The thin vertical separator between groups of tools, centred in whatever height it gets; its
// colour is the style sheet's "color".
class JUXACTIONSBAR_EXPORT ActionsGapLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)
    Q_PROPERTY(int lineHeight READ lineHeight WRITE setLineHeight)
    Q_PROPERTY(int hPadding READ hPadding WRITE setHPadding)
public:
    explicit ActionsGapLine(QWidget* parent = nullptr);

    int lineWidth() const { return mLineWidth; }
    void setLineWidth(int width);
    int lineHeight() const { return mLineHeight; }
    void setLineHeight(int height);
    int hPadding() const { return mHPadding; }
    void setHPadding(int padding);
    // The line drawn for the current size, in widget coordinates.
    QLine line() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mLineWidth = 1;
    int mLineHeight = 16;
    int mHPadding = 4;
};
