#include "widget2/SearchLineEdit.h"

#include "widget2/FocusBorderAnimator.h"
#include "widget2/InputHelpers.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace JuxWidget2 {

namespace {
const QChar kSearchGlyph(0xE848);
const QChar kSearchClearGlyph(0xE6D7);
} // namespace

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : BaseWidget(parent), mEditor(new QLineEdit(this)),
      mBorderAnimator(new FocusBorderAnimator(this, "displayBorderColor"))
{
    mDisplayBorderColor = ColorTheme().border;
    setAccessibleName(tr("Search"));
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mEditor);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    mEditor->setAccessibleName(tr("Search text"));
    mEditor->setPlaceholderText(tr("Search settings"));
    Internal::InputHelpers::makeTransparent(mEditor, this);
    connect(mEditor, &QLineEdit::textChanged, this, &SearchLineEdit::onEditorTextChanged);

    updateMetrics();
    updateEditorPalette();
}

SearchLineEdit::~SearchLineEdit() = default;

QString SearchLineEdit::text() const
{
    return mEditor->text();
}

void SearchLineEdit::setText(const QString& text)
{
    mEditor->setText(text);
}

QString SearchLineEdit::placeholderText() const
{
    return mEditor->placeholderText();
}

void SearchLineEdit::setPlaceholderText(const QString& text)
{
    mEditor->setPlaceholderText(text);
}

void SearchLineEdit::selectAll()
{
    mEditor->selectAll();
}

void SearchLineEdit::clear()
{
    mEditor->clear();
}

void SearchLineEdit::setDisplayBorderColor(const QColor& colour)
{
    if (colour != mDisplayBorderColor) {
        mDisplayBorderColor = colour;
        update();
    }
}

void SearchLineEdit::updateBorderColor(bool focused, bool animate)
{
    const QColor target = focused ? ColorTheme().textPrimary : ColorTheme().border;
    mBorderAnimator->transitionTo(mDisplayBorderColor, target, animate && AnimationEnable() && isVisible());
}

bool SearchLineEdit::isClearButtonVisible() const
{
    return !mEditor->text().isEmpty();
}

QSize SearchLineEdit::sizeHint() const
{
    const double r = PixelRatio();
    return QSize(qRound(204.43 * r), qRound(32 * r));
}

QRectF SearchLineEdit::clearButtonRect() const
{
    const double r = PixelRatio();
    return QRectF(width() - 9 * r - 20 * r, (height() - 20 * r) / 2.0, 20 * r, 20 * r);
}

QColor SearchLineEdit::borderTarget() const
{
    return isEnabled() && mEditor->hasFocus() ? ColorTheme().textPrimary : ColorTheme().border;
}

void SearchLineEdit::updateEditorGeometry()
{
    const double r = PixelRatio();
    const int x = qRound(34 * r);
    const int right = isClearButtonVisible() ? qRound(36 * r) : qRound(9 * r);
    mEditor->setGeometry(x, 0, std::max(width() - x - right, 0), height());
}

void SearchLineEdit::updateEditorPalette()
{
    const SemanticTheme& theme = ColorTheme();
    QPalette palette = mEditor->palette();
    Internal::InputHelpers::setRole(palette, QPalette::Text, theme.textPrimary);
    Internal::InputHelpers::setRole(palette, QPalette::PlaceholderText, theme.textSecondary);
    Internal::InputHelpers::setAllGroups(palette, QPalette::Highlight, theme.accent);
    Internal::InputHelpers::setAllGroups(palette, QPalette::HighlightedText, theme.accentForeground);
    Internal::InputHelpers::setAllGroups(palette, QPalette::Base, Qt::transparent);
    mEditor->setPalette(palette);
}

void SearchLineEdit::updateMetrics()
{
    setFixedSize(sizeHint());
    QFont font = this->font();
    font.setPixelSize(std::max(qRound(14 * PixelRatio()), 1));
    font.setWeight(QFont::Normal);
    mEditor->setFont(font);
    updateEditorGeometry();
}

void SearchLineEdit::onEditorTextChanged(const QString& text)
{
    updateEditorGeometry();
    update();
    emit sigSearchTextChanged(text);
}

bool SearchLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditor) {
        switch (event->type()) {
        case QEvent::FocusIn:
            updateBorderColor(true, true);
            break;
        case QEvent::FocusOut:
            updateBorderColor(false, true);
            mClearButton.endPress();
            break;
        case QEvent::Enter:
            if (mClearButton.isHovered()) {
                mClearButton.endHover();
                update();
            }
            break;
        default:
            break;
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void SearchLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (mClearButton.move(event->localPos(), isEnabled() && isClearButtonVisible(), clearButtonRect())) {
        setCursor(mClearButton.isHovered() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    BaseWidget::mouseMoveEvent(event);
}

void SearchLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        BaseWidget::mousePressEvent(event);
        return;
    }
    if (mClearButton.press(event->localPos(), isClearButtonVisible(), clearButtonRect())) {
        update();
    } else {
        mEditor->setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void SearchLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mClearButton.isPressed()) {
        BaseWidget::mouseReleaseEvent(event);
        return;
    }
    if (mClearButton.release(event->localPos(), isEnabled() && isClearButtonVisible(), clearButtonRect())) {
        mEditor->clear();
        mEditor->setFocus(Qt::MouseFocusReason);
        emit sigSearchTextCleared();
    }
    update();
    event->accept();
}

void SearchLineEdit::leaveEvent(QEvent* event)
{
    mClearButton.reset();
    unsetCursor();
    update();
    BaseWidget::leaveEvent(event);
}

void SearchLineEdit::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::StyleChange:
        if (!isEnabled()) {
            mClearButton.reset();
        }
        mBorderAnimator->transitionTo(mDisplayBorderColor, borderTarget(), false);
        updateEditorPalette();
        update();
        break;
    case QEvent::FontChange:
        updateMetrics();
        break;
    default:
        break;
    }
}

void SearchLineEdit::paintEvent(QPaintEvent*)
{
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setPen(QPen(mDisplayBorderColor, r));
    painter.setBrush(theme.backgroundSecondary);
    const double inset = 0.5 * r;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 6 * r, 6 * r);
    Internal::InputHelpers::fillGlyph(painter, kSearchGlyph, QRectF(9 * r, (height() - 18 * r) / 2.0, 18 * r, 18 * r),
                                     theme.textSecondary);
    if (isClearButtonVisible()) {
        QRectF icon(0, 0, 14 * r, 14 * r);
        icon.moveCenter(clearButtonRect().center());
        Internal::InputHelpers::fillGlyph(painter, kSearchClearGlyph, icon,
                                         mClearButton.isHovered() ? theme.accent : theme.textPrimary);
    }
}

void SearchLineEdit::onPixelRatioChanged()
{
    updateMetrics();
}

void SearchLineEdit::onThemeChanged()
{
    mBorderAnimator->transitionTo(mDisplayBorderColor, borderTarget(), false);
    updateEditorPalette();
}

} // namespace JuxWidget2
