#include "widget/DialogBodyScrollArea.h"

#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLayout>
#include <QStackedWidget>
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

QPoint DialogBodyScrollArea::shiftIntoArea(const QRect& rect, const QRect& area)
{
    const int x = qBound(area.left(), rect.left(), qMax(area.left(), area.right() + 1 - rect.width()));
    const int y = qBound(area.top(), rect.top(), qMax(area.top(), area.bottom() + 1 - rect.height()));
    return QPoint(x - rect.left(), y - rect.top());
}

void DialogBodyScrollArea::setFitsWindow(bool fits)
{
    mFitsWindow = fits;
    if (fits) {
        window()->installEventFilter(this);
        if (widget()) {
            widget()->installEventFilter(this);
        }
    }
}

bool DialogBodyScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (mFitsWindow && ((watched == window() && event->type() == QEvent::Show) ||
                        (watched == widget() && event->type() == QEvent::LayoutRequest))) {
        QMetaObject::invokeMethod(this, [this] { fitWindowToScreen(); }, Qt::QueuedConnection);
    }
    return QScrollArea::eventFilter(watched, event);
}

void DialogBodyScrollArea::fitWindowToScreen()
{
    QWidget* win = window();
    QWidget* body = widget();
    if (!win || win == this || !body || !win->layout()) {
        return;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The window manager's frame, once it is known; a title bar's height until then.
    const int frame = win->frameGeometry().height() > win->height() ? win->frameGeometry().height() - win->height()
                                                                    : int(32 * getPixelRatio(win));
    const QMargins margins = win->layout()->contentsMargins();
    int available = availableGeometry(win).height() - frame;
    // A window of a fixed height keeps it; its page scrolls within.
    if (win->minimumHeight() == win->maximumHeight()) {
        available = qMin(available, win->height());
    }
    available -= margins.top() + margins.bottom();
    // The shown page's height at the width the window leaves it, with and without a scroll bar.
    auto* stack = qobject_cast<QStackedWidget*>(body);
    QWidget* page = stack && stack->currentWidget() ? stack->currentWidget() : body;
    const int inner = win->width() - margins.left() - margins.right();
    const auto pageHeight = [page](int w) {
        const int least = page->minimumSizeHint().height();
        return qMax(least, page->hasHeightForWidth() ? page->heightForWidth(w) : page->sizeHint().height());
    };
    const bool scrolling = available > 0 && pageHeight(inner) > available;
    setScrolling(scrolling);
    const int height = scrolling ? available : pageHeight(inner);
    body->setFixedHeight(scrolling ? pageHeight(inner - scrollBarWidth()) : height);
    setFixedHeight(height);
    win->layout()->activate();
    win->resize(win->width(), height + margins.top() + margins.bottom());
}
