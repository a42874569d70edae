#include "widget2/JuxTooltip.h"

#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "widget2/JuxTooltipManager.h"
#include "widget2/KeySequenceText.h"
#include "widget2/ThemeControl.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextOption>
#include <QVariantAnimation>
#include <cmath>

namespace JuxWidget2 {

namespace {

// Above the anchor, else below it, inside the area and clear of the cursor's image.
QPoint usualPlacement(const QRect& b, const QSize& s, const QRect& a, const QRect& c, int g)
{
    const int maxX = qMax(a.left(), a.right() - s.width() + 1);
    const int maxY = qMax(a.top(), a.bottom() - s.height() + 1);
    int x = qMax(a.left(), qMin(maxX, b.center().x() - s.width() / 2));
    auto above = [&] {
        int top = b.top() - s.height() - g;
        if (QRect(QPoint(x, top), s).intersects(c)) {
            top = c.top() - s.height() - g;
        }
        return top;
    };
    auto below = [&] {
        int top = b.bottom() + g + 1;
        if (QRect(QPoint(x, top), s).intersects(c)) {
            top = c.bottom() + g + 1;
        }
        return top;
    };
    int top = above();
    if (top < a.top()) {
        top = below();
        if (!a.contains(QRect(QPoint(x, top), s))) {
            const int aboveTop = above();
            if (a.contains(QRect(QPoint(x, aboveTop), s))) {
                top = aboveTop;
            }
        }
    }
    top = qBound(a.top(), top, maxY);
    if (QRect(QPoint(x, top), s).intersects(c)) {
        const int leftX = c.left() - s.width() - g;
        const int rightX = c.right() + g + 1;
        if (leftX >= a.left()) {
            x = leftX;
        } else if (rightX <= maxX) {
            x = rightX;
        }
    }
    return QPoint(x, top);
}

} // namespace

JuxTooltip::JuxTooltip() : QWidget(nullptr), mAnimation(new QVariantAnimation(this))
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                   Qt::NoDropShadowWindowHint);
    setObjectName(QStringLiteral("JuxTooltipWindow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    mDocument.setDocumentMargin(0);
    QTextOption option = mDocument.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mDocument.setDefaultTextOption(option);
    connect(mAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        mOpacity = v.toDouble();
        update();
    });
    connect(mAnimation, &QVariantAnimation::finished, this, [this] {
        if (mHiding) {
            QWidget::hide();
        }
    });
}

void JuxTooltip::showText(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                          int msecDisplayTime, const QKeySequence& keySequence)
{
    if (text.isEmpty()) {
        hideText();
        return;
    }
    if (JuxTooltipManager* manager = JuxTooltipManager::instance(true)) {
        manager->showText(pos, text, widget, rect, msecDisplayTime, keySequence);
    }
}

void JuxTooltip::hideText()
{
    if (JuxTooltipManager* manager = JuxTooltipManager::instance(false)) {
        manager->hide(true);
    }
}

JuxTooltip* JuxTooltip::currentWindow()
{
    JuxTooltipManager* manager = JuxTooltipManager::instance(false);
    return manager ? manager->tooltipWindow() : nullptr;
}

bool JuxTooltip::isVisible()
{
    JuxTooltip* window = currentWindow();
    return window && !window->mHiding && window->QWidget::isVisible();
}

QString JuxTooltip::text()
{
    return isVisible() ? currentWindow()->mText : QString();
}

void JuxTooltip::registerApplicationTooltip()
{
    if (JuxTooltipManager* manager = JuxTooltipManager::instance(true)) {
        manager->setApplicationTooltips(true);
    }
}

void JuxTooltip::setKeySequence(QWidget* widget, const QKeySequence& sequence)
{
    if (widget) {
        widget->setProperty("JuxTooltipKeySequence", QVariant::fromValue(sequence));
    }
}

void JuxTooltip::setSize(QWidget* widget, Size size)
{
    if (widget) {
        widget->setProperty("JuxTooltipSize", int(size));
    }
}

void JuxTooltip::setKeepClear(QWidget* widget, QWidget* other)
{
    if (widget) {
        widget->setProperty("JuxTooltipKeepClear", QVariant::fromValue(QPointer<QWidget>(other)));
    }
}

QVector<JuxTooltip::KeyChip> JuxTooltip::keyTokens(const QKeySequence& sequence)
{
    QVector<KeyChip> tokens;
    for (int i = 0; i < sequence.count(); ++i) {
        const int chord = sequence[i];
        if (i > 0) {
            tokens.append({QStringLiteral(","), QRectF(), true});
        }
        const std::pair<Qt::KeyboardModifier, int> modifiers[] = {{Qt::ControlModifier, Qt::Key_Control},
                                                                  {Qt::ShiftModifier, Qt::Key_Shift},
                                                                  {Qt::AltModifier, Qt::Key_Alt},
                                                                  {Qt::MetaModifier, Qt::Key_Meta}};
        for (const auto& m : modifiers) {
            if (chord & m.first) {
                tokens.append({keySequenceDisplayText(QKeySequence(m.second)), QRectF(), false});
            }
        }
        if (chord & Qt::KeypadModifier) {
            tokens.append({tr("Num"), QRectF(), false});
        }
        const int key = chord & ~int(Qt::KeyboardModifierMask);
        if (key != 0 && key < 0x1FFFFFF) {
            tokens.append({keySequenceDisplayText(QKeySequence(key)), QRectF(), false});
        }
    }
    return tokens;
}

QPoint JuxTooltip::placement(const QRect& b, const QSize& s, const QRect& a, const QRect& c, int g,
                             const QRect& keep)
{
    const QPoint usual = usualPlacement(b, s, a, c, g);
    if (!keep.isValid() || !QRect(usual, s).intersects(keep)) {
        return usual;
    }
    // Below, above, left and right of the anchor, each next to it or else past the cursor's image:
    // the first inside the area and clear of both.
    const int x = qBound(a.left(), b.center().x() - s.width() / 2, qMax(a.left(), a.right() - s.width() + 1));
    const int y =
        qBound(a.top(), b.center().y() - s.height() / 2, qMax(a.top(), a.bottom() - s.height() + 1));
    const QPoint tries[] = {
        QPoint(x, b.bottom() + g + 1),       QPoint(x, qMax(b.bottom(), c.bottom()) + g + 1),
        QPoint(x, b.top() - s.height() - g), QPoint(x, qMin(b.top(), c.top()) - s.height() - g),
        QPoint(b.left() - s.width() - g, y), QPoint(qMin(b.left(), c.left()) - s.width() - g, y),
        QPoint(b.right() + g + 1, y),        QPoint(qMax(b.right(), c.right()) + g + 1, y)};
    for (const QPoint& at : tries) {
        const QRect r(at, s);
        if (a.contains(r) && !r.intersects(c) && !r.intersects(keep)) {
            return at;
        }
    }
    return usual;
}

double JuxTooltip::pixelRatio() const
{
    const double ratio =
        mWidget ? getPixelRatio(static_cast<const QWidget*>(mWidget.data())) : getPixelRatio(mPos);
    return ratio * ThemeControl::instance()->uiScaleFactor();
}

void JuxTooltip::showFor(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                         const QKeySequence& keySequence, int size, const QRect& cursorRect)
{
    mPos = pos;
    mText = text;
    mWidget = widget;
    mRect = rect;
    mKeySequence = keySequence;
    mSize = size;
    mCursorRect = cursorRect;
    mOpaque = !IsCompositingManagerRunning();
    refresh();
    animateVisibility(true, ThemeControl::instance()->animationEnable());
}

void JuxTooltip::dismiss(bool animated)
{
    if (!animated) {
        animateVisibility(false, false);
        return;
    }
    if (mHiding) {
        return;
    }
    animateVisibility(false, ThemeControl::instance()->animationEnable());
}

void JuxTooltip::animateVisibility(bool show, bool animate)
{
    mAnimation->stop();
    mHiding = !show;
    if (!QWidget::isVisible()) {
        mOpacity = 0;
    }
    const double target = show ? 1.0 : 0.0;
    if (animate && !mOpaque && !qFuzzyCompare(mOpacity + 1.0, target + 1.0)) {
        if (show) {
            QWidget::show();
            raise();
        }
        mAnimation->setDuration(show ? 120 : 110);
        mAnimation->setEasingCurve(show ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
        mAnimation->setStartValue(mOpacity);
        mAnimation->setEndValue(target);
        mAnimation->start();
        return;
    }
    mOpacity = target;
    QWidget::setVisible(show);
    update();
}

void JuxTooltip::refresh()
{
    QScreen* screen = mWidget ? mWidget->screen() : nullptr;
    if (!screen) {
        screen = QGuiApplication::screenAt(mPos);
    }
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    mTheme = mWidget ? ThemeControl::instance()->colorTheme(mWidget)
                     : ThemeControl::instance()->currentColorTheme();

    const double r = pixelRatio();
    const double padX = 8 * r;
    const double padY = (mSize == int(Size::Compact) ? 2 : 4) * r;
    const double gap = 6 * r;
    const double chipSpacing = 3 * r;
    const double widthLimit = qMax(1.0, qMin(area.width() - 16 * r, 480 * r));

    QFont textFont = mWidget ? mWidget->font() : ThemeControl::instance()->currentFont();
    textFont.setPixelSize(qMax(1, qRound(13 * r)));
    textFont.setWeight(QFont::Medium);
    const double chipHeight = qMax(QFontMetricsF(textFont).height(), 18 * r);
    mKeyFont = textFont;
    mKeyFont.setPixelSize(qMax(1, qRound(11 * r)));
    mKeyFont.setWeight(QFont::Normal);
    while (mKeyFont.pixelSize() > 1 && QFontMetricsF(mKeyFont).height() > chipHeight - 2 * r) {
        mKeyFont.setPixelSize(mKeyFont.pixelSize() - 1);
    }

    mKeyChips = keyTokens(mKeySequence);
    const QFontMetricsF keyMetrics(mKeyFont);
    QVector<double> chipWidths;
    double chipsWidth = 0;
    for (int i = 0; i < mKeyChips.size(); ++i) {
        const double advance = keyMetrics.horizontalAdvance(mKeyChips[i].text);
        const double w = mKeyChips[i].separator ? advance : qMax(advance + 6 * r, 18 * r);
        chipWidths << w;
        chipsWidth += (i > 0 ? chipSpacing : 0) + w;
    }

    mDocument.setDefaultFont(textFont);
    if (Qt::mightBeRichText(mText)) {
        mDocument.setHtml(mText);
    } else {
        mDocument.setPlainText(mText);
    }
    mDocument.setTextWidth(-1);
    const double idealWidth = std::ceil(mDocument.idealWidth());
    enum
    {
        NoChips,
        ChipsBeside,
        ChipsBelow
    } mode = NoChips;
    double limit = widthLimit;
    if (!mKeyChips.isEmpty()) {
        if (qMin(idealWidth, 80 * r) + chipsWidth + gap <= widthLimit) {
            mode = ChipsBeside;
            limit = widthLimit - chipsWidth - gap;
        } else {
            mode = ChipsBelow;
        }
    }
    const double tw = qMax(1.0, qMin(limit, idealWidth));
    mDocument.setTextWidth(tw);
    const double th = mDocument.size().height();
    double contentH = qMax(th, chipHeight);
    double contentW = tw;
    double left = 0;
    double top = 0;
    if (mode == ChipsBeside) {
        left = tw + gap;
        top = qMax(0.0, (contentH - chipHeight) / 2);
    } else if (mode == ChipsBelow) {
        top = contentH + gap;
    }
    for (int i = 0; i < mKeyChips.size(); ++i) {
        const double w = chipWidths[i];
        if (mode == ChipsBelow && left > 0 && left + w > widthLimit) {
            left = 0;
            top += chipHeight + chipSpacing;
        }
        mKeyChips[i].rect = QRectF(left + padX, top + padY, w, chipHeight);
        contentW = qMax(contentW, left + w);
        contentH = qMax(contentH, top + chipHeight);
        left += w + chipSpacing;
    }
    mTextRect = QRectF(padX, (qMax(th, chipHeight) - th) / 2 + padY, tw, th);
    const QSize size(qMin(area.width(), int(std::ceil(16 * r + contentW))),
                     qMin(area.height(), int(std::ceil(2 * padY + contentH))));
    resize(size);

    QRect anchor(mPos, QSize(1, 1));
    if (mWidget) {
        anchor = mRect.isEmpty() ? QRect(mWidget->mapToGlobal(QPoint(0, 0)), mWidget->size())
                                 : QRect(mWidget->mapToGlobal(mRect.topLeft()), mRect.size());
    }
    QRect keepClear;
    if (mWidget) {
        const auto other = mWidget->property("JuxTooltipKeepClear").value<QPointer<QWidget>>();
        if (other && other->isVisible()) {
            keepClear = QRect(other->mapToGlobal(QPoint(0, 0)), other->size());
        }
    }
    move(placement(anchor, size, area, mCursorRect, qRound(4 * r), keepClear));
    setAccessibleName(mDocument.toPlainText());
    update();
}

void JuxTooltip::paintEvent(QPaintEvent*)
{
    const double r = pixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(mOpacity);
    painter.setBrush(mTheme.surface);
    painter.setPen(QPen(mTheme.border, r, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRectF outline = QRectF(rect()).adjusted(r / 2, r / 2, -r / 2, -r / 2);
    if (mOpaque) {
        painter.fillRect(rect(), mTheme.surface);
        painter.drawRect(outline);
    } else {
        painter.drawRoundedRect(outline, 8 * r, 8 * r);
    }

    painter.save();
    painter.translate(mTextRect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        context.palette.setColor(group, QPalette::Text, mTheme.textPrimary);
    }
    mDocument.documentLayout()->draw(&painter, context);
    painter.restore();

    painter.setFont(mKeyFont);
    for (const KeyChip& chip : mKeyChips) {
        if (!chip.separator) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(mTheme.surfaceActive);
            painter.drawRoundedRect(chip.rect, 3 * r, 3 * r);
        }
        painter.setPen(mTheme.textPrimary);
        painter.drawText(chip.rect, Qt::AlignCenter, chip.text);
    }
}

} // namespace JuxWidget2
