#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QColor>
#include <QLabel>

// The number of formulas on a filled circle.
class JUXFORMULAREC_EXPORT FormulaCountBadgeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FormulaCountBadgeLabel(QWidget* parent = nullptr);

    QColor backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& colour);
    QColor textColor() const { return mTextColor; }
    void setTextColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mBackgroundColor = QColor(QStringLiteral("#3388ff"));
    QColor mTextColor = Qt::white;
};
