#include "widget/ButtonWithFloatPanel.h"

#include "widget/FloatPanel.h"

#include <QPainter>
#include <QPainterPath>

ButtonWithFloatPanel::ButtonWithFloatPanel(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
}

ButtonWithFloatPanel::~ButtonWithFloatPanel()
{
    if (mPanel) {
        disconnect(mPanel, nullptr, this, nullptr);
        mPanel->detachFromAttachedWidget();
        mPanel->hide();
        mPanel->setParent(nullptr);
        mPanel->deleteLater();
        mPanel = nullptr;
    }
}

void ButtonWithFloatPanel::setPanel(FloatPanel* panel)
{
    if (mPanel) {
        disconnect(mPanel, nullptr, this, nullptr);
        mPanel->detachFromAttachedWidget();
    }
    mPanel = panel;
    if (mPanel) {
        connect(mPanel, &QObject::destroyed, this, [this] { mPanel = nullptr; });
        mPanel->setAttachParentWidget(this);
    }
}

void ButtonWithFloatPanel::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!displayArrow || (isCheckable() && !isChecked())) {
        return;
    }
    const QRect r = rect();
    const double m = qMin(r.width(), r.height());
    const double d = 0.2 * m;
    const double c = 0.05 * m;
    const QRectF s(r.right() - d - c, r.bottom() - d - c, d, d);
    QPainterPath arrow;
    arrow.moveTo(s.left(), s.top());
    arrow.lineTo(s.right(), s.top());
    arrow.lineTo(s.left() + 0.5 * d, s.bottom() - 0.4 * d);
    arrow.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(arrow, Qt::white);
}
