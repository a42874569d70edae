#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QColor>
#include <QGraphicsItem>

// A thin horizontal line between two formulas, faded at both ends.
class JUXFORMULAREC_EXPORT JuxDividerItem : public QGraphicsItem
{
public:
    JuxDividerItem(double length, double y, QGraphicsItem* parent = nullptr);
    ~JuxDividerItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    double length() const { return mLength; }
    double lineWidth() const { return mLineWidth; }
    QColor color() const { return mColor; }
    double fadePercent() const { return mFadePercent; }
    QColor themeColor() const { return mThemeColor; }

    void setLength(double length);
    void setLineWidth(double width);
    void setColor(const QColor& color);
    void setFadePercent(double percent);

private:
    double mLength;
    double mLineWidth = 1.0;
    QColor mColor = Qt::gray;
    double mFadePercent = 15.0;
    QColor mThemeColor;
};
