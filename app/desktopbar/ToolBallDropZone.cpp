#include "desktopbar/ToolBallDropZone.h"

#include "desktopbar/DesktopBarStyle.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPainter>
#include <QWindow>

namespace {
const QChar kPinGlyph(0xE617);
}

ToolBallDropZone::ToolBallDropZone(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBallDropZone"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAcceptDrops(true);
    hide();
    desktopbar::applyStyle(this, m_pixelRatio);
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, [this] {
        desktopbar::applyStyle(this, m_pixelRatio);
        update();
    });
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(150);
    connect(&m_hideTimer, &QTimer::timeout, this, &ToolBallDropZone::hideZone);
}

bool ToolBallDropZone::acceptsMimeData(const QMimeData* mimeData)
{
    return mimeData && (mimeData->hasUrls() || mimeData->hasImage() || mimeData->hasText());
}

void ToolBallDropZone::setBorderColor(const QColor& colour)
{
    m_borderColor = colour;
    update();
}

void ToolBallDropZone::setBackgroundColor(const QColor& colour)
{
    m_backgroundColor = colour;
    update();
}

void ToolBallDropZone::setIconColor(const QColor& colour)
{
    m_iconColor = colour;
    update();
}

void ToolBallDropZone::restyleFor(double ratio)
{
    if (desktopbar::ratiosDiffer(ratio, m_pixelRatio)) {
        m_pixelRatio = ratio;
        desktopbar::applyStyle(this, m_pixelRatio);
    }
}

void ToolBallDropZone::showForBall(const QRect& ballGeometry, const QRect& bodyArea, double ratio)
{
    m_hideTimer.stop();
    m_dragMoves = 0; // the moves of this drag only
    m_toolbarMode = false;
    restyleFor(ratio);
    m_anchorRect = bodyArea.translated(-ballGeometry.topLeft());
    setFixedSize(ballGeometry.size());
    move(ballGeometry.topLeft());
    show();
    raise();
}

void ToolBallDropZone::showForToolbar(const QRect& toolbarRect, int radius, double ratio)
{
    m_hideTimer.stop();
    m_dragMoves = 0; // the moves of this drag only
    m_toolbarMode = true;
    restyleFor(ratio);
    m_customRadius = radius;
    m_anchorRect = QRect();
    setFixedSize(toolbarRect.size());
    move(toolbarRect.topLeft());
    show();
    raise();
}

void ToolBallDropZone::hideZone()
{
    m_hideTimer.stop();
    if (isVisible()) {
        hide();
        emit sigZoneHidden();
    }
}

bool ToolBallDropZone::isOnScreen() const
{
    return isVisible() && windowHandle() && windowHandle()->isExposed();
}

void ToolBallDropZone::scheduleHide()
{
    if (!m_hideTimer.isActive()) {
        m_hideTimer.start();
    }
}

void ToolBallDropZone::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptsMimeData(event->mimeData())) {
        return;
    }
    m_hideTimer.stop();
    m_dragMoves = 0;
    event->acceptProposedAction();
}

void ToolBallDropZone::dragMoveEvent(QDragMoveEvent* event)
{
    ++m_dragMoves;
    event->acceptProposedAction();
}

void ToolBallDropZone::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    scheduleHide();
}

void ToolBallDropZone::dropEvent(QDropEvent* event)
{
    if (const QMimeData* data = event->mimeData()) {
        emit sigDropReceived(data);
        event->acceptProposedAction();
    }
    hideZone();
}

void ToolBallDropZone::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    ensurePolished();
    m_shape.paintWindow(this, [this](QPainter& painter) { paintFrame(painter); });
}

void ToolBallDropZone::paintFrame(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const double r = m_pixelRatio;

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 1));
    painter.drawRect(rect());
    painter.restore();

    const int radius = m_toolbarMode ? m_customRadius : desktopbar::px(12, r);
    QRectF frameRect;
    if (m_toolbarMode || m_anchorRect.isNull()) {
        frameRect = QRectF(r / 2, r / 2, width() - r, height() - r);
    } else {
        frameRect = QRectF(m_anchorRect).adjusted(r / 2, r / 2, -r / 2, -r / 2);
    }
    const QColor border = m_borderColor.isValid() ? m_borderColor : theme->getColor(QStringLiteral("accent/accent"));
    const QColor fill =
        m_backgroundColor.isValid() ? m_backgroundColor : theme->getColor(QStringLiteral("accent/accent-soft-hover"));
    const QColor icon = m_iconColor.isValid() ? m_iconColor : theme->getColor(QStringLiteral("accent/accent"));

    painter.setPen(Qt::NoPen);
    // The tint lies on an opaque ground: over a busy or similarly coloured desktop (and without
    // a compositing manager, which would leave the tint unblended) the text stays readable.
    painter.setBrush(theme->getColor(QStringLiteral("surface/surface")));
    painter.drawRoundedRect(frameRect, radius, radius);
    painter.setBrush(fill);
    painter.drawRoundedRect(frameRect, radius, radius);

    QPen pen(border, r);
    pen.setDashPattern({4, 3});
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frameRect, radius, radius);

    const int v = desktopbar::px(20, r);
    const QPixmap glyph = VelmoIcon::Pixmap(kPinGlyph, icon, v);
    if (m_toolbarMode) {
        const QString text = tr("Drop here to pin");
        QFont font = theme->getMainFont();
        font.setPixelSize(qMax(1, desktopbar::px(13, r)));
        const int w = QFontMetrics(font).horizontalAdvance(text);
        const int g = desktopbar::px(6, r);
        const int x0 = (width() - g - w - v) / 2;
        painter.drawPixmap(QRect(x0, (height() - v) / 2, v, v), glyph);
        painter.setFont(font);
        painter.setPen(icon);
        painter.drawText(QRect(x0 + v + g, 0, w, height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        const QPointF c = frameRect.center();
        painter.drawPixmap(QRect(qRound(c.x() - v / 2.0), qRound(c.y() - v / 2.0), v, v), glyph);
    }
}

void ToolBallDropZone::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    desktopbar::prepareBarWindow(this);
    if (QWindow* window = windowHandle()) {
        window->removeEventFilter(this); // once, however often the zone shows
        window->installEventFilter(this);
    }
}

bool ToolBallDropZone::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && isOnScreen()) {
        emit sigZoneOnScreen();
    }
    return QWidget::eventFilter(watched, event);
}
