#include "formularec/FormulaListItem.h"

#include "formularec/FormulaPopupMenu.h"
#include "formularec/JuxFormulaRender.h"
#include "formularec/convert/LatexTextPasses.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Logical lengths of the card's inner layout.
constexpr double kCardInsetY = 3;
constexpr double kContentPadding = 10;
constexpr double kIconIndent = 2;
constexpr double kIconTextGap = 10;
constexpr double kBadgeTop = 8;
constexpr double kBadgeTitleGap = 8;
constexpr double kTitleTop = 6;
constexpr double kTitleRightFree = 28;
constexpr double kTitleHeight = 28;
constexpr double kTitlePreviewGap = 8;
constexpr double kPreviewBottomFree = 16;
constexpr double kPreviewPadding = 10;
const QChar kAllFormulasGlyph(0xE683);

bool nearlyEqual(double a, double b)
{
    return std::fabs((a + 1) - (b + 1)) <= 1e-12 * std::max(std::fabs(a + 1), std::fabs(b + 1));
}

int cornerRadius(double radius, const QRect& rect)
{
    return qMax(0, qMin(qRound(radius), qMin(rect.width(), rect.height()) / 2));
}

void fillRounded(QPainter& painter, const QRect& rect, int radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(rect, radius, radius);
}

void strokeRounded(QPainter& painter, const QRect& rect, int radius, double width, const QColor& colour)
{
    if (width <= 0) {
        return;
    }
    const double half = width / 2;
    painter.setPen(QPen(colour, width, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), radius, radius);
}

} // namespace

FormulaListItem::FormulaListItem(int rowKind, double pixelRatio, QWidget* parent)
    : QWidget(parent), mRowKind(rowKind), mPixelRatio(pixelRatio)
{
    mItemHeight = sca(124);
    mAllFormulaHeight = sca(46);
    mRadius = sca(8);
    mPreviewRadius = sca(6);
    mBadgeRadius = sca(6);
    mBadgeSize = sca(22);
    mMainFontSize = JuxStyleTheme::ptToPx(13, pixelRatio);
    mSmallFontSize = JuxStyleTheme::ptToPx(11, pixelRatio);
    mBorderWidth = sca(1.0);
    mSelectedBorderWidth = sca(1.4);
    mBackgroundColor = Qt::white;
    mForegroundColor = Qt::black;
    mMutedColor = Qt::gray;
    mBorderColor = QColor(226, 232, 240);
    mPreviewBackgroundColor = QColor(248, 248, 248);
    mBadgeBackgroundColor = QColor(244, 246, 248);
    mSelectedBackgroundColor = mBackgroundColor;
    mSelectedForegroundColor = Qt::white;
    mSelectedBorderColor = QColor(0, 145, 255);
    mHoverBackgroundColor = QColor(Qt::gray);
    mHoverBackgroundColor.setAlphaF(0.14);
    rebuildFonts();
}

FormulaListItem::FormulaListItem(JuxFormulaRender* renderer, int rowKind, double pixelRatio, QWidget* parent)
    : FormulaListItem(rowKind, pixelRatio, parent)
{
    mRenderer = renderer;
    if (renderer && mRowKind == FormulaRow) {
        connect(renderer, &JuxFormulaRender::sigLatexFormulaChanged, this, [this] {
            clearPreviewCache();
            update();
        });
    }
    finishSetup();
}

FormulaListItem::FormulaListItem(const QString& title, int rowKind, double pixelRatio, QWidget* parent)
    : FormulaListItem(rowKind, pixelRatio, parent)
{
    mTitle = title;
    finishSetup();
}

void FormulaListItem::finishSetup()
{
    clearPreviewCache();
    setFixedHeight(rowHeight());
    updateGeometry();
    update();
    setAttribute(Qt::WA_NoSystemBackground);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setMouseTracking(true);
}

void FormulaListItem::setSelected(bool selected)
{
    if (mSelected != selected) {
        mSelected = selected;
        update();
    }
}

void FormulaListItem::setNumber(int number)
{
    number = qMax(1, number);
    if (mNumber != number) {
        mNumber = number;
        update();
    }
}

void FormulaListItem::setTitle(const QString& title)
{
    mTitle = title;
    update();
}

int FormulaListItem::rowHeight() const
{
    return mRowKind == FormulaRow ? qRound(mItemHeight) : qRound(mAllFormulaHeight);
}

void FormulaListItem::setLength(double& stored, double value, double minimum)
{
    value = qMax(minimum, value);
    if (nearlyEqual(stored, value)) {
        return;
    }
    stored = value;
    clearPreviewCache();
    setFixedHeight(rowHeight());
    updateGeometry();
    update();
}

void FormulaListItem::setItemHeight(int value) { setLength(mItemHeight, value, 1); }
void FormulaListItem::setAllFormulaHeight(int value) { setLength(mAllFormulaHeight, value, 1); }
void FormulaListItem::setRadius(int value) { setLength(mRadius, value, 0); }
void FormulaListItem::setPreviewRadius(int value) { setLength(mPreviewRadius, value, 0); }
void FormulaListItem::setBadgeRadius(int value) { setLength(mBadgeRadius, value, 0); }
void FormulaListItem::setBadgeSize(int value) { setLength(mBadgeSize, value, 1); }
void FormulaListItem::setBorderWidth(double value) { setLength(mBorderWidth, value, 0); }
void FormulaListItem::setSelectedBorderWidth(double value) { setLength(mSelectedBorderWidth, value, 0); }

void FormulaListItem::setMainFontSize(int value)
{
    setLength(mMainFontSize, value, 1);
    rebuildFonts();
}

void FormulaListItem::setSmallFontSize(int value)
{
    setLength(mSmallFontSize, value, 1);
    rebuildFonts();
}

void FormulaListItem::setColour(QColor& stored, const QColor& colour)
{
    if (!colour.isValid() || colour == stored) {
        return;
    }
    stored = colour;
    clearPreviewCache();
    update();
}

void FormulaListItem::rebuildFonts()
{
    const QFont base = JuxStyleTheme::instance()->getMainFont();
    mMainFont = base;
    mMainFont.setPixelSize(qMax(1, qRound(mMainFontSize)));
    mSmallFont = base;
    mSmallFont.setPixelSize(qMax(1, qRound(mSmallFontSize)));
    update();
}

void FormulaListItem::clearPreviewCache()
{
    mPreview = QPixmap();
    mPreviewArea = QSize();
    mPreviewLatex.clear();
    mPreviewFormulaSize = QSize();
    mPreviewColour = QColor();
}

QRect FormulaListItem::cardRect() const
{
    const int dy = qRound(sca(kCardInsetY));
    QRect card = rect().adjusted(0, dy, 0, -dy);
    card.setWidth(qMax(0, card.width()));
    card.setHeight(qMax(0, card.height()));
    return card;
}

QRect FormulaListItem::previewRect() const
{
    const QRect card = cardRect();
    const int p = qRound(sca(kContentPadding));
    const int titleBottom = card.top() + qRound(sca(kTitleTop)) + qRound(sca(kTitleHeight));
    const int top = titleBottom + qRound(sca(kTitlePreviewGap));
    return QRect(card.left() + p, top, card.width() - 2 * p,
                 card.bottom() + 1 - titleBottom - qRound(sca(kPreviewBottomFree)));
}

QPixmap FormulaListItem::previewPixmap(const QSize& area)
{
    const int W = area.width();
    const int H = area.height();
    tex::TeXRender* texRender = mRenderer ? mRenderer->getTeXRender() : nullptr;
    if (W <= 0 || H <= 0 || !texRender) {
        return QPixmap();
    }
    const QSize formula = mRenderer->renderSize();
    if (formula.width() <= 0 || formula.height() <= 0) {
        return QPixmap();
    }
    const QString latex = mRenderer->latexFormula();
    if (!mPreview.isNull() && mPreviewArea == area && mPreviewLatex == latex && mPreviewFormulaSize == formula &&
        mPreviewColour == mForegroundColor) {
        return mPreview;
    }
    const int q = qRound(sca(kPreviewPadding));
    const double scale = std::min({1.0, double(W - 2 * q) / formula.width(), double(H - q) / formula.height()});
    if (scale <= 0) {
        return QPixmap();
    }
    QPixmap pixmap(area);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const int dw = qRound(formula.width() * scale);
        const int dh = qRound(formula.height() * scale);
        painter.translate((W - dw) / 2, (H - dh) / 2);
        painter.scale(scale, scale);
        painter.setPen(mForegroundColor);
        mRenderer->render(&painter);
    }
    mPreview = pixmap;
    mPreviewArea = area;
    mPreviewLatex = latex;
    mPreviewFormulaSize = formula;
    mPreviewColour = mForegroundColor;
    return mPreview;
}

void FormulaListItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect();
    const int r = cornerRadius(mRadius, card);
    const QColor textColour = mSelected ? mSelectedForegroundColor : mForegroundColor;
    fillRounded(painter, card, r, mSelected ? mSelectedBackgroundColor : mBackgroundColor);
    if (mHovered) {
        fillRounded(painter, card, r, mHoverBackgroundColor);
    }
    strokeRounded(painter, card, r, mSelected ? mSelectedBorderWidth : mBorderWidth,
                  mSelected ? mSelectedBorderColor : mBorderColor);

    const int s = qRound(mBadgeSize);
    if (mRowKind == AllFormulasRow) {
        const int p = qRound(sca(kContentPadding + kIconIndent));
        const QRect icon(card.left() + p, card.center().y() + 1 - s / 2, s, s);
        painter.drawPixmap(icon.topLeft(), VelmoIcon::Pixmap(kAllFormulasGlyph, textColour, s));
        const int left = icon.right() + 1 + qRound(sca(kIconTextGap));
        const int width = card.right() + 1 - qRound(sca(2 * kContentPadding)) - (icon.right() + 1);
        const QRect titleRect(left, card.top(), qMax(0, width), card.height());
        painter.setFont(mMainFont);
        painter.setPen(textColour);
        painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(mMainFont).elidedText(mTitle, Qt::ElideRight, titleRect.width()));
        return;
    }
    if (!mRenderer) {
        return;
    }
    const int p = qRound(sca(kContentPadding));
    const QRect badge(card.left() + p, card.top() + qRound(sca(kBadgeTop)), s, s);
    fillRounded(painter, badge, cornerRadius(mBadgeRadius, badge), mBadgeBackgroundColor);
    painter.setFont(mSmallFont);
    painter.setPen(mSelected ? mSelectedForegroundColor : mMutedColor);
    painter.drawText(badge, Qt::AlignCenter, QString::number(mNumber));

    const QRect titleRect(badge.right() + 1 + qRound(sca(kBadgeTitleGap)), card.top() + qRound(sca(kTitleTop)),
                          card.width() - badge.width() - qRound(sca(kTitleRightFree)), qRound(sca(kTitleHeight)));
    const QString latex = LatexConvert::stripMathDelimiters(mRenderer->latexFormula());
    painter.setPen(textColour);
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(mSmallFont).elidedText(latex, Qt::ElideRight, qMax(0, titleRect.width())));

    const QRect preview = previewRect();
    fillRounded(painter, preview, cornerRadius(mPreviewRadius, preview), mPreviewBackgroundColor);
    strokeRounded(painter, preview, cornerRadius(mPreviewRadius, preview), mBorderWidth, mBorderColor);
    const QPixmap pixmap = previewPixmap(preview.size());
    if (!pixmap.isNull()) {
        painter.drawPixmap(preview.topLeft(), pixmap);
    }
}

void FormulaListItem::mousePressEvent(QMouseEvent* event)
{
    QPainterPath card;
    card.addRoundedRect(QRectF(cardRect()), mRadius, mRadius);
    if (!card.contains(event->localPos())) {
        return;
    }
    emit itemClicked();
    QWidget::mousePressEvent(event);
}

void FormulaListItem::enterEvent(QEvent* event)
{
    mHovered = true;
    update();
    QWidget::enterEvent(event);
}

void FormulaListItem::leaveEvent(QEvent* event)
{
    mHovered = false;
    update();
    QWidget::leaveEvent(event);
}

void FormulaListItem::contextMenuEvent(QContextMenuEvent* event)
{
    if (mRowKind != FormulaRow) {
        return;
    }
    QMenu menu;
    styleFormulaPopupMenu(&menu, mPixelRatio);
    QAction* remove = menu.addAction(tr("Delete Formula"));
    connect(remove, &QAction::triggered, this, &FormulaListItem::deleteFormulaRequested);
    menu.exec(event->globalPos());
}
