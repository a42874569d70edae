#include "editor/items/serial/SerialIndexAdjustWidget.h"

#include "style/JuxStyleTheme.h"
#include "widget2/JuxTooltip.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

SerialIndexAdjustWidget::SerialIndexAdjustWidget(int height, double scale, QWidget* parent) : QWidget(parent)
{
    const double k = scale > 0 ? scale : 1.0;
    setObjectName(QStringLiteral("serialIndexAdjustWidget"));
    setAttribute(Qt::WA_StyledBackground);
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/SerialIndexDialog")};
    params.pixelRatio = k;
    JuxStyleTheme::instance()->appleStyleTo(this, params);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const int c = int(std::lround(height * k));
    const int e = int(std::lround(c * 0.7));
    const int g = int(std::lround(k * 14));
    const int j = int(std::lround(k * 12));
    const int width = std::max(g, e);
    const int upperHeight = std::max(j, c / 2);

    mIncrease = new QPushButton(this);
    mIncrease->setObjectName(QStringLiteral("serialIndexIncreaseButton"));
    mIncrease->setFixedSize(width, upperHeight);
    mIncrease->setToolTip(QCoreApplication::translate("SerialActions", "Increase serial number"));
    JuxWidget2::JuxTooltip::setKeySequence(mIncrease, QKeySequence(Qt::Key_Z));
    mIncrease->setFocusPolicy(Qt::NoFocus);
    column->addWidget(mIncrease);

    mDecrease = new QPushButton(this);
    mDecrease->setObjectName(QStringLiteral("serialIndexDecreaseButton"));
    // A widget shorter than the two minimum heights gives the lower button nothing.
    mDecrease->setFixedSize(width, std::max(0, c - upperHeight));
    mDecrease->setToolTip(QCoreApplication::translate("SerialActions", "Decrease serial number"));
    JuxWidget2::JuxTooltip::setKeySequence(mDecrease, QKeySequence(Qt::Key_X));
    mDecrease->setFocusPolicy(Qt::NoFocus);
    column->addWidget(mDecrease);

    setFixedSize(width, c);
}
