#include "widget2/SidebarNavigation.h"

#include "widget2/AnimatedValue.h"
#include "widget2/InputHelpers.h"
#include "widget2/ScrollBar.h"

#include <QDebug>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace JuxWidget2 {

namespace SidebarMetrics {
constexpr double kMainRow = 36.797;
constexpr double kSubRow = 28.0;
constexpr double kGap = 3.0;
constexpr double kInset = 10.221;
constexpr double kIcon = 21.75;
constexpr double kLeftInset = 20.442;
constexpr double kMinContent = 204.43;
constexpr double kMaxHeight = 515.0;
constexpr double kRadius = 6.133;

QString quoted(const QString& key)
{
    return QLatin1Char('"') + key + QLatin1Char('"');
}
} // namespace SidebarMetrics

SidebarNavigation::SidebarNavigation(QWidget* parent)
    : BaseWidget(parent), mHoverAnimation(new QPropertyAnimation(this, "hoverProgress", this)),
      mSelectionAnimation(new QPropertyAnimation(this, "selectionProgress", this)),
      mScrollBar(new ScrollBar(Qt::Vertical, this))
{
    mHoverAnimation->setDuration(120);
    mHoverAnimation->setEasingCurve(QEasingCurve::OutCubic);
    mSelectionAnimation->setDuration(180);
    mSelectionAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    setAccessibleName(tr("Sidebar navigation"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mScrollBar->hide();
    mScrollBar->installEventFilter(this);
    connect(mScrollBar, &ScrollBar::sigValueChanged, this, [this] {
        mPressedRow = -1;
        if (mHoveredRow >= 0) {
            clearHover();
        }
        update();
    });
    connect(mHoverAnimation, &QPropertyAnimation::finished, this, [this] { mPreviousHoveredRow = -1; });
    connect(mSelectionAnimation, &QPropertyAnimation::finished, this, [this] { mPreviousCheckedIndex = -1; });
    setFixedWidth(sizeHint().width());
    updateGeometry();
    updateScrollBar();
    update();
}

SidebarNavigation::~SidebarNavigation() = default;

void SidebarNavigation::setHoverProgress(double progress)
{
    if (Internal::storeAnimatedValue(mHoverProgress, progress, 0.0, 1.0)) {
        update();
    }
}

void SidebarNavigation::setSelectionProgress(double progress)
{
    if (Internal::storeAnimatedValue(mSelectionProgress, progress, 0.0, 1.0)) {
        update();
    }
}

void SidebarNavigation::addMainItem(const QString& key, const QString& title, const QChar& icon)
{
    if (key.isEmpty() || title.isEmpty() || icon.isNull()) {
        qWarning().noquote() << "[SidebarNavigation::addMainItem]"
                             << "Key, title and icon are required";
        return;
    }
    if (mainIndexForKey(key) >= 0) {
        qWarning().noquote() << "[SidebarNavigation::addMainItem] Duplicate key"
                             << SidebarMetrics::quoted(key);
        return;
    }
    mMainItems.append({key, title, icon, {}});
    if (mCheckedIndex < 0) {
        mCheckedIndex = 0;
        if (!isSearchMode()) {
            mCurrentRow = mainRowForIndex(0);
        }
    }
    updateAccessibleDescription();
    updateMetrics();
    ensureRowVisible(mCurrentRow);
}

bool SidebarNavigation::addSubItem(const QString& key, const QString& mainKey, const QString& title,
                                   const QString& keywords)
{
    if (key.isEmpty() || title.isEmpty()) {
        qWarning().noquote() << "[SidebarNavigation::addSubItem]"
                             << "Key and title are required";
        return false;
    }
    for (const MainItem& main : qAsConst(mMainItems)) {
        for (const SubItem& sub : main.subItems) {
            if (sub.key == key) {
                qWarning().noquote() << "[SidebarNavigation::addSubItem] Duplicate key"
                                     << SidebarMetrics::quoted(key);
                return false;
            }
        }
    }
    const int index = mainIndexForKey(mainKey);
    if (index < 0) {
        qWarning().noquote() << "[SidebarNavigation::addSubItem] Main item not found"
                             << SidebarMetrics::quoted(mainKey);
        return false;
    }
    mMainItems[index].subItems.append({key, title, keywords});
    if (isSearchMode()) {
        setFixedWidth(sizeHint().width());
        updateGeometry();
        updateScrollBar();
        update();
    }
    return true;
}

bool SidebarNavigation::setCheckedMainItem(const QString& key)
{
    const int index = mainIndexForKey(key);
    if (index < 0) {
        return false;
    }
    selectMainIndex(index, true, true);
    return true;
}

QString SidebarNavigation::checkedMainItemKey() const
{
    return mCheckedIndex >= 0 && mCheckedIndex < mMainItems.size() ? mMainItems.at(mCheckedIndex).key
                                                                   : QString();
}

void SidebarNavigation::searchByKeyWord(const QString& text)
{
    const QString k = text.trimmed();
    if (k.isEmpty()) {
        clearSearch();
        return;
    }
    if (k == mKeyword) {
        return;
    }
    mKeyword = k;
    mHoverAnimation->stop();
    mHoveredRow = mPressedRow = -1;
    applySearchChange(nextInteractiveRow(-1, 1));
}

void SidebarNavigation::clearSearch()
{
    if (!isSearchMode()) {
        return;
    }
    mKeyword.clear();
    mHoverAnimation->stop();
    mHoveredRow = mPressedRow = -1;
    applySearchChange(mainRowForIndex(mCheckedIndex));
}

void SidebarNavigation::applySearchChange(int currentRow)
{
    mCurrentRow = currentRow;
    updateAccessibleDescription();
    setFixedWidth(sizeHint().width());
    updateGeometry();
    updateScrollBar();
    update();
    ensureRowVisible(mCurrentRow);
}

QVector<SidebarNavigation::DisplayRow> SidebarNavigation::contentRows() const
{
    using namespace SidebarMetrics;
    const double r = PixelRatio();
    const double w = std::max(width() - scrollBarSpace(), 0.0);
    QVector<DisplayRow> rows;
    double y = 0.0;
    auto add = [&](int kind, int main, int sub) {
        const double h = (kind == 0 ? kMainRow : kSubRow) * r;
        rows.append({kind, main, sub, QRectF(0.0, y, w, h)});
        y += h + kGap * r;
    };
    for (int i = 0; i < mMainItems.size(); ++i) {
        if (!isSearchMode()) {
            add(0, i, -1);
            continue;
        }
        QVector<int> matches;
        const QVector<SubItem>& subs = mMainItems.at(i).subItems;
        for (int j = 0; j < subs.size(); ++j) {
            if (subs.at(j).title.contains(mKeyword, Qt::CaseInsensitive) ||
                subs.at(j).keywords.contains(mKeyword, Qt::CaseInsensitive)) {
                matches.append(j);
            }
        }
        if (matches.isEmpty()) {
            continue;
        }
        add(0, i, -1);
        for (int j : matches) {
            add(1, i, j);
        }
    }
    return rows;
}

QVector<SidebarNavigation::DisplayRow> SidebarNavigation::displayRows() const
{
    QVector<DisplayRow> rows = contentRows();
    const int v = mScrollBar->value();
    if (v != 0) {
        for (DisplayRow& row : rows) {
            row.rect.translate(0, -v);
        }
    }
    return rows;
}

double SidebarNavigation::contentHeight() const
{
    const QVector<DisplayRow> rows = contentRows();
    return rows.isEmpty() ? 0.0 : rows.last().rect.bottom();
}

QFont SidebarNavigation::rowFont(int pixelSize, int weight) const
{
    QFont f = font();
    f.setPixelSize(std::max(1, qRound(pixelSize * PixelRatio())));
    f.setWeight(weight);
    return f;
}

double SidebarNavigation::contentWidthHint() const
{
    using namespace SidebarMetrics;
    const double r = PixelRatio();
    const QFontMetricsF normal(rowFont(15, QFont::Normal));
    const QFontMetricsF checked(rowFont(15, QFont::Medium));
    double widest = 0.0;
    for (const MainItem& item : mMainItems) {
        widest =
            std::max({widest, normal.horizontalAdvance(item.title), checked.horizontalAdvance(item.title)});
    }
    return std::max(kLeftInset * r + kIcon * r + kInset * r + widest, kMinContent * r);
}

double SidebarNavigation::scrollBarSpace() const
{
    return mScrollBar->sizeHint().width() + 2.0 * PixelRatio();
}

QSize SidebarNavigation::sizeHint() const
{
    using namespace SidebarMetrics;
    const double r = PixelRatio();
    const int n = mMainItems.size();
    const double m = n == 0 ? 0.0 : n * kMainRow * r + (n - 1) * kGap * r;
    const double h = std::ceil(std::min(std::max(contentHeight(), m), kMaxHeight * r));
    return QSize(int(std::ceil(scrollBarSpace() + contentWidthHint())), int(h));
}

void SidebarNavigation::updateMetrics()
{
    setFixedWidth(sizeHint().width());
    updateGeometry();
    updateScrollBar();
    update();
}

void SidebarNavigation::updateScrollBar()
{
    const int h = height();
    mScrollBar->setPageStep(h);
    mScrollBar->setSingleStep(std::max(1, qRound(39.797 * PixelRatio())));
    const int maximum = std::max(int(std::ceil(contentHeight() - h)), 0);
    mScrollBar->setRange(0, maximum);
    mScrollBar->setVisible(maximum > 0 && h > 0);
    const int wanted = int(std::ceil(scrollBarSpace() + contentWidthHint()));
    if (width() != wanted) {
        setFixedWidth(wanted);
    }
    const int bw = mScrollBar->sizeHint().width();
    mScrollBar->setGeometry(std::max(width() - bw, 0), 0, bw, h);
    mScrollBar->raise();
}

int SidebarNavigation::rowAt(const QPointF& point) const
{
    const QVector<DisplayRow> rows = displayRows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).rect.contains(point)) {
            return i;
        }
    }
    return -1;
}

int SidebarNavigation::mainIndexForKey(const QString& key) const
{
    for (int i = 0; i < mMainItems.size(); ++i) {
        if (mMainItems.at(i).key == key) {
            return i;
        }
    }
    return -1;
}

int SidebarNavigation::mainRowForIndex(int index) const
{
    const QVector<DisplayRow> rows = contentRows();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).kind == 0 && rows.at(i).mainIndex == index) {
            return i;
        }
    }
    return -1;
}

bool SidebarNavigation::isRowInteractive(int) const
{
    return isEnabled();
}

int SidebarNavigation::nextInteractiveRow(int row, int step) const
{
    const int count = contentRows().size();
    if (count == 0 || step == 0) {
        return -1;
    }
    for (int i = row + step; i >= 0 && i < count; i += step) {
        if (isRowInteractive(i)) {
            return i;
        }
    }
    return row >= 0 && row < count && isRowInteractive(row) ? row : -1;
}

void SidebarNavigation::selectMainIndex(int index, bool animated, bool notify)
{
    if (index < 0 || index >= mMainItems.size() || index == mCheckedIndex) {
        return;
    }
    mSelectionAnimation->stop();
    mPreviousCheckedIndex = mCheckedIndex;
    mCheckedIndex = index;
    mCurrentRow = mainRowForIndex(index);
    ensureRowVisible(mCurrentRow);
    updateAccessibleDescription();
    if (animated && AnimationEnable() && isVisible() && !isSearchMode() && mPreviousCheckedIndex >= 0) {
        setSelectionProgress(0.0);
        mSelectionAnimation->setStartValue(0.0);
        mSelectionAnimation->setEndValue(1.0);
        mSelectionAnimation->start();
    } else {
        mPreviousCheckedIndex = -1;
        setSelectionProgress(1.0);
    }
    if (notify) {
        emit sigMainItemChecked(mMainItems.at(index).key);
    }
    update();
}

void SidebarNavigation::activateRow(int row)
{
    const QVector<DisplayRow> rows = contentRows();
    if (row < 0 || row >= rows.size() || !isEnabled()) {
        return;
    }
    const DisplayRow& target = rows.at(row);
    if (target.kind == 1) {
        selectMainIndex(target.mainIndex, true, false);
        mCurrentRow = row;
        ensureRowVisible(row);
        emit sigSubItemClicked(mMainItems.at(target.mainIndex).subItems.at(target.subIndex).key);
    } else {
        selectMainIndex(target.mainIndex, true, true);
    }
}

void SidebarNavigation::setHoveredRow(int row, bool animated)
{
    if (row == mHoveredRow) {
        return;
    }
    mHoverAnimation->stop();
    mPreviousHoveredRow = mHoveredRow;
    mHoveredRow = row;
    if (animated && AnimationEnable() && isVisible()) {
        setHoverProgress(0.0);
        mHoverAnimation->setStartValue(0.0);
        mHoverAnimation->setEndValue(1.0);
        mHoverAnimation->start();
    } else {
        mPreviousHoveredRow = -1;
        setHoverProgress(1.0);
    }
}

void SidebarNavigation::clearHover()
{
    mHoverAnimation->stop();
    mHoveredRow = mPreviousHoveredRow = -1;
    setHoverProgress(1.0);
}

void SidebarNavigation::ensureRowVisible(int row)
{
    const QVector<DisplayRow> rows = contentRows();
    if (!mScrollBar->isVisibleTo(this) || row < 0 || row >= rows.size()) {
        return;
    }
    const QRectF rect = rows.at(row).rect;
    const int v = mScrollBar->value();
    if (v > rect.top()) {
        mScrollBar->setValue(int(std::floor(rect.top())));
    } else if (rect.bottom() > height() + v) {
        mScrollBar->setValue(int(std::ceil(rect.bottom() - height())));
    }
}

void SidebarNavigation::updateAccessibleDescription()
{
    if (!isSearchMode()) {
        setAccessibleDescription(mCheckedIndex >= 0 ? mMainItems.at(mCheckedIndex).title : QString());
        return;
    }
    const QVector<DisplayRow> rows = contentRows();
    const int subRows =
        int(std::count_if(rows.cbegin(), rows.cend(), [](const DisplayRow& r) { return r.kind == 1; }));
    setAccessibleDescription(tr("%1 search results").arg(subRows));
}

QStringList SidebarNavigation::displayRowKeysForTest() const
{
    QStringList keys;
    for (const DisplayRow& row : contentRows()) {
        const MainItem& main = mMainItems.at(row.mainIndex);
        keys << (row.kind == 0 ? QStringLiteral("main:") + main.key
                               : QStringLiteral("sub:") + main.subItems.at(row.subIndex).key);
    }
    return keys;
}

QRectF SidebarNavigation::displayRowRectForTest(int row) const
{
    const QVector<DisplayRow> rows = displayRows();
    return row >= 0 && row < rows.size() ? rows.at(row).rect : QRectF();
}

bool SidebarNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mScrollBar && event->type() == QEvent::Enter) {
        mPressedRow = -1;
        setHoveredRow(-1, true);
    }
    return BaseWidget::eventFilter(watched, event);
}

void SidebarNavigation::mousePressEvent(QMouseEvent* event)
{
    const int row = isEnabled() ? rowAt(event->localPos()) : -1;
    if (event->button() == Qt::LeftButton && row >= 0) {
        mKeyboardFocus = false;
        setFocus(Qt::MouseFocusReason);
        mPressedRow = mCurrentRow = row;
        update();
        event->accept();
        return;
    }
    BaseWidget::mousePressEvent(event);
}

void SidebarNavigation::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mPressedRow >= 0) {
        const int pressed = mPressedRow;
        mPressedRow = -1;
        if (rowAt(event->localPos()) == pressed) {
            activateRow(pressed);
        }
        update();
        event->accept();
        return;
    }
    BaseWidget::mouseReleaseEvent(event);
}

void SidebarNavigation::mouseMoveEvent(QMouseEvent* event)
{
    const int row = isEnabled() ? rowAt(event->localPos()) : -1;
    setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setHoveredRow(row, true);
    BaseWidget::mouseMoveEvent(event);
}

void SidebarNavigation::wheelEvent(QWheelEvent* event)
{
    if (mScrollBar->isVisibleTo(this) && mScrollBar->scrollByWheel(*event)) {
        event->accept();
        return;
    }
    BaseWidget::wheelEvent(event);
}

void SidebarNavigation::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled()) {
        BaseWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        mCurrentRow = nextInteractiveRow(mCurrentRow, -1);
        break;
    case Qt::Key_Down:
        mCurrentRow = nextInteractiveRow(mCurrentRow, 1);
        break;
    case Qt::Key_Home:
        mCurrentRow = nextInteractiveRow(-1, 1);
        break;
    case Qt::Key_End:
        mCurrentRow = nextInteractiveRow(contentRows().size(), -1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        activateRow(mCurrentRow);
        event->accept();
        return;
    default:
        BaseWidget::keyPressEvent(event);
        return;
    }
    ensureRowVisible(mCurrentRow);
    update();
    event->accept();
}

void SidebarNavigation::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    mKeyboardFocus =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (mKeyboardFocus) {
        mCurrentRow = isSearchMode() ? nextInteractiveRow(-1, 1) : mainRowForIndex(mCheckedIndex);
    }
    update();
    BaseWidget::focusInEvent(event);
}

void SidebarNavigation::focusOutEvent(QFocusEvent* event)
{
    mKeyboardFocus = false;
    mPressedRow = -1;
    update();
    BaseWidget::focusOutEvent(event);
}

void SidebarNavigation::leaveEvent(QEvent* event)
{
    setHoveredRow(-1, true);
    mPressedRow = -1;
    setCursor(Qt::ArrowCursor);
    BaseWidget::leaveEvent(event);
}

void SidebarNavigation::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    updateScrollBar();
}

void SidebarNavigation::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled()) {
            mPressedRow = -1;
            clearHover();
        }
        setCursor(Qt::ArrowCursor);
        update();
    } else if (event->type() == QEvent::FontChange) {
        setFixedWidth(sizeHint().width());
        updateGeometry();
        updateScrollBar();
        update();
    }
}

void SidebarNavigation::onPixelRatioChanged()
{
    updateMetrics();
}

void SidebarNavigation::paintEvent(QPaintEvent*)
{
    using namespace SidebarMetrics;
    const QVector<DisplayRow> rows = displayRows();
    if (rows.isEmpty()) {
        return;
    }
    const SemanticTheme& theme = ColorTheme();
    const double r = PixelRatio();
    const double radius = kRadius * r;
    const double base = isEnabled() ? 1.0 : 0.5;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(base);
    p.setPen(Qt::NoPen);
    const int checkedRow = [&] {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i).kind == 0 && rows.at(i).mainIndex == mCheckedIndex) {
                return i;
            }
        }
        return -1;
    }();
    if (isEnabled()) {
        auto hover = [&](int row, double factor) {
            if (factor <= 0.0 || row < 0 || row >= rows.size() || row == checkedRow) {
                return;
            }
            p.setOpacity(base * factor);
            p.setBrush(theme.surfacePressed);
            p.drawRoundedRect(rows.at(row).rect, radius, radius);
            p.setOpacity(base);
        };
        if (mPreviousHoveredRow >= 0 && mPreviousHoveredRow != mHoveredRow) {
            hover(mPreviousHoveredRow, 1.0 - mHoverProgress);
        }
        hover(mHoveredRow, mHoverProgress);
    }
    if (checkedRow >= 0) {
        QRectF rect = rows.at(checkedRow).rect;
        int previousRow = -1;
        for (int i = 0; !isSearchMode() && i < rows.size(); ++i) {
            if (rows.at(i).kind == 0 && rows.at(i).mainIndex == mPreviousCheckedIndex) {
                previousRow = i;
            }
        }
        if (previousRow >= 0 && mSelectionProgress < 1.0) {
            const QRectF from = rows.at(previousRow).rect;
            const double t = mSelectionProgress;
            auto lerp = [t](double a, double b) { return a + (b - a) * t; };
            rect = QRectF(lerp(from.x(), rect.x()), lerp(from.y(), rect.y()),
                          lerp(from.width(), rect.width()), lerp(from.height(), rect.height()));
        }
        p.setBrush(theme.surfaceActive);
        p.drawRoundedRect(rect, radius, radius);
    }
    const QFont mainFont = rowFont(15, QFont::Normal);
    const QFont checkedFont = rowFont(15, QFont::Medium);
    const QFont subFont = rowFont(13, QFont::Normal);
    for (const DisplayRow& row : rows) {
        if (row.rect.bottom() < 0 || row.rect.top() > height()) {
            continue;
        }
        const MainItem& main = mMainItems.at(row.mainIndex);
        const QColor colour = isSearchMode() && row.kind == 0 && row.mainIndex != mCheckedIndex
                                  ? theme.textSecondary
                                  : theme.textPrimary;
        const QRectF icon(row.rect.left() + kInset * r, row.rect.center().y() - kIcon * r / 2, kIcon * r,
                          kIcon * r);
        if (row.kind == 0) {
            Internal::InputHelpers::fillGlyph(p, main.icon, icon, colour);
        }
        const double left = icon.right() + kInset * r;
        const QRectF textRect(left, row.rect.top(), std::max(row.rect.right() - kInset * r - left, 0.0),
                              row.rect.height());
        const QFont& f = row.kind == 1 ? subFont : (row.mainIndex == mCheckedIndex ? checkedFont : mainFont);
        const QString title = row.kind == 1 ? main.subItems.at(row.subIndex).title : main.title;
        p.setFont(f);
        p.setPen(colour);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QFontMetricsF(f).elidedText(title, Qt::ElideRight, std::floor(textRect.width())));
        p.setPen(Qt::NoPen);
    }
    if (mKeyboardFocus && isEnabled() && mCurrentRow >= 0 && mCurrentRow < rows.size()) {
        const double w = std::max(r, 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme.focusRing, w));
        p.drawRoundedRect(rows.at(mCurrentRow).rect.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
    }
}

} // namespace JuxWidget2
