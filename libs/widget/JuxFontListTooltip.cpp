#include "widget/JuxFontListTooltip.h"

#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"

#include <QLabel>

JuxFontListTooltip::JuxFontListTooltip(QWidget* parent, double pixelRatio, const QRect& bounds)
    : QWidget(parent), mLabel(nullptr), mOwner(parent), mPixelRatio(pixelRatio), mBounds(bounds)
{
    if (parent) {
        setWindowFlags(windowFlags() | Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        SetWindowTopmost(this, true, JuxWindowTypeDefault);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    SetWindowIgnoreMouse(this, true);
    mLabel = new QLabel(this);
    mLabel->move(0, 0);
    mLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    mLabel->setAlignment(Qt::AlignCenter);
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxWidget/JuxFontListTooltipQss")};
    params.pixelRatio = mPixelRatio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
}

void JuxFontListTooltip::showPreview(const QString& family, QPoint rightAnchor, QPoint leftAnchor)
{
    QString quoted = family;
    quoted.replace(QLatin1Char('"'), QString());
    mLabel->setStyleSheet(QStringLiteral("font: normal %1pt \"%2\";").arg(22).arg(quoted));
    mLabel->setText(family + QStringLiteral("\nVelmo 123"));
    mLabel->adjustSize();
    const QSize size = mLabel->sizeHint();
    QRect geometry(QPoint(rightAnchor.x(), rightAnchor.y() - size.height() / 2), size);
    if (geometry.right() > mBounds.right()) {
        geometry.moveTopRight(QPoint(leftAnchor.x(), leftAnchor.y() - size.height() / 2));
    }
    if (geometry.top() < mBounds.top()) {
        geometry.moveTop(mBounds.top());
    } else if (geometry.bottom() > mBounds.bottom()) {
        geometry.moveBottom(mBounds.bottom());
    }
    setGeometry(geometry);
}
