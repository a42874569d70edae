#include "tutorial/pieces/ResultWindow.h"

#include "tutorial/engine/SceneGraphic.h"
#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/PieceValues.h"
#include "tutorial/pieces/ResultWindowHeader.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

#include <algorithm>

ResultWindow::ResultWindow(SceneGraphic* content, QWidget* parent)
    : JuxWidget2::BaseWidget(parent), m_content(content), m_header(new ResultWindowHeader(this)),
      m_opacityEffect(new QGraphicsOpacityEffect(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_content->setParent(this);
    m_content->show();
    // The effect starts at Qt's 0.7; a new window is fully opaque until the lesson fades it.
    m_opacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_opacityEffect);
    connect(m_header, &SceneGraphic::sigSizeHintChanged, this, &ResultWindow::updateMetrics);
    connect(m_content, &SceneGraphic::sigSizeHintChanged, this, &ResultWindow::updateMetrics);
    updateMetrics();
}

QSizeF ResultWindow::contentSize() const
{
    const QSizeF content = m_content->logicalSize();
    const QSizeF header = m_header->logicalSize();
    const QMarginsF& m = m_contentMargins;
    return QSizeF(std::max(content.width() + m.left() + m.right(), header.width()),
                  header.height() + m.top() + content.height() + m.bottom());
}

QPointF ResultWindow::contentOrigin() const
{
    return QPointF(m_contentMargins.left(), m_header->logicalSize().height() + m_contentMargins.top());
}

QPointF ResultWindow::copyCenter() const
{
    return m_header->copyCenter();
}

void ResultWindow::setContentMargins(const QMarginsF& margins)
{
    m_contentMargins = margins;
    updateMetrics();
}

QMarginsF ResultWindow::contentMargins() const
{
    return m_contentMargins;
}

void ResultWindow::setCopyVisible(bool visible)
{
    m_header->setCopyVisible(visible);
}

void ResultWindow::setTitle(const QString& title)
{
    m_header->setTitle(title);
}

void ResultWindow::setOpacity(double opacity)
{
    m_opacityEffect->setOpacity(PieceValues::clampTo(opacity));
}

double ResultWindow::opacity() const
{
    return m_opacityEffect->opacity();
}

ResultWindowHeader* ResultWindow::header() const
{
    return m_header;
}

SceneGraphic* ResultWindow::content() const
{
    return m_content;
}

QSize ResultWindow::sizeHint() const
{
    const double s = PixelRatio();
    const QSizeF size = (contentSize() + QSizeF(2 * SHADOW_MARGIN, 2 * SHADOW_MARGIN)) * s;
    return QSize(qRound(size.width()), qRound(size.height()));
}

void ResultWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const double s = PixelRatio();
    const QRectF card(QPointF(SHADOW_MARGIN * s, SHADOW_MARGIN * s), contentSize() * s);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!isEnabled()) {
        painter.setOpacity(TutorialColors::kDisabledOpacity);
    }
    DrawRoundedRectShadow(&painter, m_shadowCache, card, qRound(10 * s), qRound(12 * s), QColor(0, 0, 0, 46),
                          10 * s);
    painter.setPen(PieceDrawing::framePen(TutorialColors::divider(theme), s));
    painter.setBrush(TutorialColors::surface(theme));
    painter.drawRoundedRect(card.adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s), 10 * s, 10 * s);
}

void ResultWindow::resizeEvent(QResizeEvent* event)
{
    JuxWidget2::BaseWidget::resizeEvent(event);
    updateMetrics();
}

void ResultWindow::onPixelRatioChanged()
{
    updateMetrics();
}

void ResultWindow::updateMetrics()
{
    const double s = PixelRatio();
    const QSizeF cs = contentSize();
    const double headerHeight = m_header->logicalSize().height();
    const int margin = qRound(SHADOW_MARGIN * s);
    m_header->setGeometry(margin, margin, qRound(cs.width() * s), qRound(headerHeight * s));
    const QSizeF content = m_content->logicalSize() * s;
    m_content->setGeometry(qRound((m_contentMargins.left() + SHADOW_MARGIN) * s),
                           qRound((headerHeight + m_contentMargins.top() + SHADOW_MARGIN) * s),
                           qRound(content.width()), qRound(content.height()));
    updateGeometry();
    update();
    emit sigSizeHintChanged();
}
