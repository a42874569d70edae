#include "widget2/JuxFolderTreeSectionLabel.h"

#include "widget2/AnimatedValue.h"
#include "widget2/IconButton.h"
#include "widget2/RotatedGlyph.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace JuxWidget2 {

JuxFolderTreeSectionLabel::JuxFolderTreeSectionLabel(QWidget* parent)
    : BaseWidget(parent), mAddButton(new IconButton(QChar(0xE6EC), this)),
      mOpacityEffect(new QGraphicsOpacityEffect(mAddButton)), mButtonFade(new QVariantAnimation(this)),
      mHoverFade(new QVariantAnimation(this)), mArrowTurn(new QVariantAnimation(this)), mTitle(tr("Folders"))
{
    setObjectName(QStringLiteral("JuxFolderTreeSectionLabel"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
    mOpacityEffect->setOpacity(0.0);
    mAddButton->setAccessibleName(tr("New folder"));
    mAddButton->setToolTip(tr("New folder"));
    mAddButton->setGraphicsEffect(mOpacityEffect);
    mAddButton->hide();
    mAddButton->installEventFilter(this);
    connect(mAddButton, &IconButton::sigClicked, this, &JuxFolderTreeSectionLabel::sigAddRequested);

    mButtonFade->setDuration(140);
    mButtonFade->setEasingCurve(QEasingCurve::OutCubic);
    connect(mButtonFade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { mOpacityEffect->setOpacity(v.toDouble()); });
    connect(mButtonFade, &QVariantAnimation::finished, this, [this] {
        if (!mAddButtonShown) {
            mAddButton->hide();
        }
    });
    mHoverFade->setDuration(200);
    mHoverFade->setEasingCurve(QEasingCurve::InOutCubic);
    connect(mHoverFade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setHeaderHoverProgress(v.toDouble()); });
    mArrowTurn->setDuration(160);
    mArrowTurn->setEasingCurve(QEasingCurve::OutCubic);
    connect(mArrowTurn, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setArrowAngle(v.toDouble()); });
    updateAccessibleName();
}

JuxFolderTreeSectionLabel::~JuxFolderTreeSectionLabel() = default;

void JuxFolderTreeSectionLabel::setExpanded(bool expanded)
{
    if (expanded == mExpanded) {
        return;
    }
    mExpanded = expanded;
    mArrowTurn->stop();
    const double target = expanded ? 90.0 : 0.0;
    if (AnimationEnable() && isVisible()) {
        mArrowTurn->setStartValue(mArrowAngle);
        mArrowTurn->setEndValue(target);
        mArrowTurn->start();
    } else {
        setArrowAngle(target);
        update();
    }
}

void JuxFolderTreeSectionLabel::setText(const QString& text)
{
    if (text == mTitle) {
        return;
    }
    mTitle = text;
    updateAccessibleName();
    update();
}

void JuxFolderTreeSectionLabel::setCount(int count)
{
    if (count == mCount && !accessibleName().isEmpty()) {
        return;
    }
    mCount = count;
    updateAccessibleName();
    update();
}

void JuxFolderTreeSectionLabel::setHeaderHoverProgress(double progress)
{
    if (Internal::storeAnimatedValue(mHeaderHoverProgress, progress, 0.0, 1.0)) {
        update();
    }
}

void JuxFolderTreeSectionLabel::setArrowAngle(double angle)
{
    if (Internal::storeAnimatedValue(mArrowAngle, angle, 0.0, 90.0)) {
        update();
    }
}

QFont JuxFolderTreeSectionLabel::titleFont() const
{
    QFont f = font();
    f.setPixelSize(qMax(qRound(12 * PixelRatio()), 1));
    return f;
}

QRectF JuxFolderTreeSectionLabel::headerRect() const
{
    const double r = PixelRatio();
    const QFontMetricsF fm(titleFont());
    const double t = fm.horizontalAdvance(mTitle);
    const double c = fm.horizontalAdvance(countText());
    const double w = std::min(4 * r + t + c + 8 * r, std::max(width() - 28 * r - 24 * r, 0.0));
    return QRectF(24 * r, 0, w, height());
}

QSize JuxFolderTreeSectionLabel::sizeHint() const
{
    const double r = PixelRatio();
    return QSize(qRound(160 * r), qRound(24 * r));
}

void JuxFolderTreeSectionLabel::setHeaderHovered(bool hovered)
{
    if (hovered == mHeaderHovered) {
        return;
    }
    mHeaderHovered = hovered;
    mHoverFade->stop();
    const double target = hovered ? 1.0 : 0.0;
    if (AnimationEnable()) {
        mHoverFade->setStartValue(mHeaderHoverProgress);
        mHoverFade->setEndValue(target);
        mHoverFade->start();
    } else {
        setHeaderHoverProgress(target);
        update();
    }
    updateAddButton();
}

void JuxFolderTreeSectionLabel::updateAddButton()
{
    const int s = qRound(24 * PixelRatio());
    mAddButton->setGeometry(width() - s, (height() - s) / 2, s, s);
    const bool wanted =
        isEnabled() && (underMouse() || hasFocus() || mAddButton->hasFocus() || mAddButton->underMouse());
    if (wanted == mAddButtonShown) {
        return;
    }
    mAddButtonShown = wanted;
    mButtonFade->stop();
    if (AnimationEnable() && isVisible()) {
        if (wanted) {
            mAddButton->show();
        }
        mButtonFade->setStartValue(mOpacityEffect->opacity());
        mButtonFade->setEndValue(wanted ? 1.0 : 0.0);
        mButtonFade->start();
    } else {
        mOpacityEffect->setOpacity(wanted ? 1.0 : 0.0);
        mAddButton->setVisible(wanted);
    }
}

void JuxFolderTreeSectionLabel::updateAddButtonLater()
{
    QTimer::singleShot(0, this, [this] { updateAddButton(); });
}

void JuxFolderTreeSectionLabel::updateAccessibleName()
{
    setAccessibleName(tr("%1 (%2)").arg(mTitle).arg(mCount));
}

bool JuxFolderTreeSectionLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mAddButton) {
        switch (event->type()) {
        case QEvent::Enter:
            setHeaderHovered(false);
            break;
        case QEvent::Leave:
        case QEvent::FocusOut:
            updateAddButtonLater();
            break;
        default:
            break;
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void JuxFolderTreeSectionLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && headerRect().contains(event->localPos())) {
        mPressed = true;
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    BaseWidget::mousePressEvent(event);
}

void JuxFolderTreeSectionLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mPressed) {
        mPressed = false;
        if (headerRect().contains(event->localPos())) {
            emit sigExpandedChanged(!mExpanded);
        }
        event->accept();
        return;
    }
    BaseWidget::mouseReleaseEvent(event);
}

void JuxFolderTreeSectionLabel::mouseMoveEvent(QMouseEvent* event)
{
    setHeaderHovered(headerRect().contains(event->localPos()));
    updateAddButton();
    BaseWidget::mouseMoveEvent(event);
}

void JuxFolderTreeSectionLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit sigExpandedChanged(!mExpanded);
        event->accept();
        return;
    }
    BaseWidget::keyPressEvent(event);
}

void JuxFolderTreeSectionLabel::focusInEvent(QFocusEvent* event)
{
    mFocusVisible = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    updateAddButton();
    BaseWidget::focusInEvent(event);
}

void JuxFolderTreeSectionLabel::focusOutEvent(QFocusEvent* event)
{
    mFocusVisible = false;
    update();
    updateAddButtonLater();
    BaseWidget::focusOutEvent(event);
}

void JuxFolderTreeSectionLabel::enterEvent(QEvent* event)
{
    setHeaderHovered(headerRect().contains(mapFromGlobal(QCursor::pos())));
    updateAddButton();
    BaseWidget::enterEvent(event);
}

void JuxFolderTreeSectionLabel::leaveEvent(QEvent* event)
{
    setHeaderHovered(false);
    updateAddButton();
    BaseWidget::leaveEvent(event);
}

void JuxFolderTreeSectionLabel::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double baseOpacity = isEnabled() ? 1.0 : 0.5;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setOpacity(baseOpacity);
    const QRectF header = headerRect();
    p.setOpacity(baseOpacity * mHeaderHoverProgress);
    p.setBrush(theme.ghostPressed);
    p.drawRoundedRect(header, 4 * r, 4 * r);
    p.setOpacity(baseOpacity);
    if (mHeaderHoverProgress > 0.0) {
        p.setOpacity(baseOpacity * mHeaderHoverProgress);
        const QRectF square(2 * r, (height() - 12 * r) / 2, 12 * r, 12 * r);
        Internal::RotatedGlyph::fill(p, QChar(0xE6F6), square, mArrowAngle, theme.textSecondary);
        p.setOpacity(baseOpacity);
    }
    const QFont f = titleFont();
    const QFontMetricsF fm(f);
    const QString count = countText();
    const double c = fm.horizontalAdvance(count);
    const double x0 = header.left() + 4 * r;
    const double a = std::max(header.width() - 8 * r - 4 * r - c, 0.0);
    const QString title = fm.elidedText(mTitle, Qt::ElideRight, std::ceil(a));
    p.save();
    p.setClipRect(header);
    p.setFont(f);
    p.setPen(theme.textSecondary);
    p.drawText(QRectF(x0, 0, a, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    p.drawText(QRectF(x0 + fm.horizontalAdvance(title) + 4 * r, 0, c, height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, count);
    p.restore();
    if (mFocusVisible && hasFocus()) {
        p.setPen(QPen(theme.focusRing, std::max(r, 1.0)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(header.adjusted(0.5 * r, 0.5 * r, -0.5 * r, -0.5 * r), 4 * r, 4 * r);
    }
}

void JuxFolderTreeSectionLabel::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    updateAddButton();
}

void JuxFolderTreeSectionLabel::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateAddButton();
        update();
    }
}

void JuxFolderTreeSectionLabel::onPixelRatioChanged()
{
    BaseWidget::onPixelRatioChanged();
    updateGeometry();
    updateAddButton();
    update();
}

} // namespace JuxWidget2
