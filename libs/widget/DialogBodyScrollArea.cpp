#include "widget/DialogBodyScrollArea.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

DialogBodyScrollArea::DialogBodyScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("dialogBodyScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The dialog's own background shows through.
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QScrollArea#dialogBodyScrollArea { background: transparent; border: none; }"));
}

void DialogBodyScrollArea::setBody(QWidget* body)
{
    setWidget(body);
    body->setAutoFillBackground(false);
}

int DialogBodyScrollArea::bodyHeight() const
{
    const QWidget* body = widget();
    if (!body) {
        return 0;
    }
    if (body->minimumHeight() == body->maximumHeight()) {
        return body->minimumHeight();
    }
    const int w = body->width() > 0 ? body->width() : body->sizeHint().width();
    return body->hasHeightForWidth() ? body->heightForWidth(w) : body->sizeHint().height();
}

int DialogBodyScrollArea::scrollBarWidth() const
{
    // The style's extent for this bar: a style sheet's width for it counts.
    return verticalScrollBar()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

void DialogBodyScrollArea::setScrolling(bool scrolling)
{
    setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool DialogBodyScrollArea::isScrolling() const
{
    return verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

QSize DialogBodyScrollArea::sizeHint() const
{
    const QWidget* body = widget();
    if (!body) {
        return QScrollArea::sizeHint();
    }
    const int bar = isScrolling() ? scrollBarWidth() : 0;
    return QSize(body->sizeHint().width() + bar, bodyHeight());
}

QSize DialogBodyScrollArea::minimumSizeHint() const
{
    const QWidget* body = widget();
    if (!body) {
        return QScrollArea::minimumSizeHint();
    }
    // As wide as the body needs; as low as a few lines of it, the rest reached by scrolling.
    const int bar = isScrolling() ? scrollBarWidth() : 0;
    return QSize(body->minimumSizeHint().width() + bar, qMin(bodyHeight(), 4 * fontMetrics().height()));
}

QRect DialogBodyScrollArea::availableGeometry(const QWidget* window)
{
    const QScreen* screen = nullptr;
    if (window && window->isVisible()) {
        screen = QGuiApplication::screenAt(window->frameGeometry().center());
    }
    if (!screen) {
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}
