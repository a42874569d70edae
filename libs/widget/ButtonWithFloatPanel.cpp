#include "widget/ButtonWithFloatPanel.h"

#include "widget/FloatPanel.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

#include <utility>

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

void ButtonWithFloatPanel::setPanelMaker(std::function<FloatPanel*()> maker)
{
    mMaker = std::move(maker);
}

FloatPanel* ButtonWithFloatPanel::makePanel()
{
    if (mMaker) {
        setPanel(std::exchange(mMaker, nullptr)());
    }
    return mPanel;
}

bool ButtonWithFloatPanel::event(QEvent* event)
{
    if (event->type() == QEvent::Enter && mMaker) {
        makePanel();
        // The panel watches the button from now on, and opens on the hover that made it: the
        // hover is sent again, through its filter.
        if (const auto* enter = dynamic_cast<const QEnterEvent*>(event)) {
            QEnterEvent again(enter->localPos(), enter->windowPos(), enter->screenPos());
            return QCoreApplication::sendEvent(this, &again);
        }
        QEvent again(QEvent::Enter);
        return QCoreApplication::sendEvent(this, &again);
    }
    return QPushButton::event(event);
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
