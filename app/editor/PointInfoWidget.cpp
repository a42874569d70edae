#include "editor/PointInfoWidget.h"

#include "actions/BuiltInShortcutManage.h"
#include "base/GlobalSettings.h"
#include "editor/CenterColorBlock.h"
#include "editor/ZoomWidget.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/JuxColorFormatManager.h"
#include "utils/JuxColorFormatString.h"
#include "utils/JuxLocalStorage.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

const char* const PointInfoWidget::kColorFormatNameKey = "PointInfoWidgetColorFormatName";

namespace PointInfoWidgetDetail {
constexpr int kCopyColorShortcut = 10;
constexpr int kSwitchFormatShortcut = 11;
constexpr int kSwitchCoordinateShortcut = 90;
constexpr int kMouseCoordinate = 128;

QString shortcutTip(const char* text, int id)
{
    BuiltInShortcutManage* shortcuts = BuiltInShortcutManage::instance();
    const QString key = shortcuts ? shortcuts->getShortcutText(id) : QString();
    return PointInfoWidget::tr(text).arg(key);
}

QLabel* centredLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace PointInfoWidgetDetail

PointInfoWidget::PointInfoWidget(QWidget* parent, TrigerGraphicScene* scene) : PointInfoLoupe(parent), mScene(scene)
{
    if (parent) {
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    } else {
        setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
        SetWindowTopmost(this, true);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    buildWidgets();
    setMouseTracking(true);
    applyPixelRatio(getPixelRatio(QCursor::pos()));
}

PointInfoWidget::~PointInfoWidget() = default;

void PointInfoWidget::buildWidgets()
{
    using PointInfoWidgetDetail::centredLabel;
    setObjectName(QStringLiteral("PointInfoWindow"));
    resize(327, 512);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    mZoom = new ZoomWidget(this);
    mZoom->setScene(mScene);
    layout->addWidget(mZoom);
    mLabelBg = new QWidget(this);
    mLabelBg->setObjectName(QStringLiteral("widLabelBg"));
    mLabelBg->setAttribute(Qt::WA_StyledBackground, true);
    layout->addWidget(mLabelBg);
    auto* labels = new QVBoxLayout(mLabelBg);
    labels->setObjectName(QStringLiteral("verticalLayout"));
    labels->setSpacing(0);
    labels->setContentsMargins(0, 0, 0, 0);
    mPosLabel = centredLabel("lblPos", mLabelBg);
    mPosLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    labels->addWidget(mPosLabel);
    mColorBox = new QWidget(mLabelBg);
    mColorBox->setObjectName(QStringLiteral("colorBoxContainer"));
    mColorBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    mColorBox->setMinimumSize(0, 0);
    auto* row = new QHBoxLayout(mColorBox);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(row->contentsMargins().left(), 0, 0, 0);
    mColorBlock = new CenterColorBlock(mColorBox);
    row->addWidget(mColorBlock);
    mColorLabel = new QLabel(mColorBox);
    mColorLabel->setObjectName(QStringLiteral("lblColor"));
    mColorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(mColorLabel);
    labels->addWidget(mColorBox, 0, Qt::AlignHCenter);
    // The tips fold away where the loupe with them has no place clear of the bars (placeNear).
    mTips = new QWidget(mLabelBg);
    mTips->setObjectName(QStringLiteral("widTips"));
    auto* tips = new QVBoxLayout(mTips);
    tips->setSpacing(0);
    tips->setContentsMargins(0, 0, 0, 0);
    labels->addWidget(mTips);
    mTipFormat = centredLabel("lblTips2", mTips);
    tips->addWidget(mTipFormat);
    mTipCopy = centredLabel("lblTip1", mTips);
    tips->addWidget(mTipCopy);

    const GlobalSettings::Screenshot& settings = GlobalSettings::instance().screenshot;
    if (settings.magnifyingShortCutTips) {
        mTipCopy->setText(
            PointInfoWidgetDetail::shortcutTip(QT_TRANSLATE_NOOP("PointInfoWidget", "%1: Copy color value"),
                                               PointInfoWidgetDetail::kCopyColorShortcut));
        mTipFormat->setText(PointInfoWidgetDetail::shortcutTip(
            QT_TRANSLATE_NOOP("PointInfoWidget", "%1: Switch color format"),
            PointInfoWidgetDetail::kSwitchFormatShortcut));
        mRelativeTip = centredLabel("", mTips);
        mRelativeTip->setText(PointInfoWidgetDetail::shortcutTip(
            QT_TRANSLATE_NOOP("PointInfoWidget", "%1: Switch global/relative coordinates"),
            PointInfoWidgetDetail::kSwitchCoordinateShortcut));
        mRelativeTip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        mRelativeTip->hide();
        tips->addWidget(mRelativeTip);
    } else {
        mTipCopy->hide();
        mTipFormat->hide();
    }
    const QList<ColorFormatItem> formats = JuxColorFormatManager::parseFromString(settings.magnifierColorFormat);
    const QString chosen = LocalStorage.get(QLatin1String(kColorFormatNameKey), QString()).toString();
    bool found = false;
    for (const ColorFormatItem& item : formats) {
        if (item.enabled && item.name == chosen) {
            mFormat = item;
            found = true;
            break;
        }
    }
    if (!(settings.magnifierContent & PointInfoWidgetDetail::kMouseCoordinate)) {
        mPosLabel->hide();
    }
    if (JuxColorFormatManager::getEnabledFormats(formats).isEmpty()) {
        mColorBox->hide();
        mTipFormat->hide();
        mTipCopy->hide();
    } else if (!found) {
        mFormat = JuxColorFormatManager::getFirstEnabledFormat(formats);
    }
    setObjectName(QStringLiteral("VelmoPointInfoWidget"));
}

bool PointInfoWidget::isColorRowShown() const
{
    return !mColorBox->isHidden();
}

void PointInfoWidget::applyPixelRatio(double ratio)
{
    if (!(ratio > 0)) {
        ratio = 1.0;
    }
    setStyleSheet(QStringLiteral("#widLabelBg { background: rgba(0, 0, 0, 220); }"
                                 "QLabel { color: white; background: transparent; border: none; font-size: 14pt;"
                                 " margin-bottom: %1px; }")
                      .arg(qRound(3 * ratio)));
    mZoom->setZoom(ZoomWidget::usablePower(GlobalSettings::instance().screenshot.magnifierPower) * ratio);
    mColorBlock->setFixedSize(qRound(16 * ratio), qRound(16 * ratio));
    mOffset = QPoint(qRound(10 * ratio), qRound(20 * ratio));
    resize(sizeHint());
}

QString PointInfoWidget::colorText() const
{
    return JuxColorFormatString(mColorBlock->color(), mFormat.format, QCursor::pos(), selectionRect());
}

void PointInfoWidget::updateColorText()
{
    mColorLabel->setText(colorText());
}

void PointInfoWidget::switchColorFormat()
{
    const QList<ColorFormatItem> formats =
        JuxColorFormatManager::parseFromString(GlobalSettings::instance().screenshot.magnifierColorFormat);
    if (JuxColorFormatManager::getEnabledFormats(formats).size() < 2) {
        return;
    }
    mFormat = JuxColorFormatManager::getNextEnabledFormat(formats, mFormat);
    LocalStorage.set(QLatin1String(kColorFormatNameKey), mFormat.name);
    updateColorText();
}

void PointInfoWidget::onViewPosChanged(QPoint viewPos)
{
    Q_UNUSED(viewPos);
    mZoom->setCenter(canvasPos());
    const QColor colour = mZoom->updateSource();
    mZoom->update();
    mColorBlock->setColor(colour);
    updateColorText();
    placeNear(QCursor::pos());
}

void PointInfoWidget::showCoordinateText(const QString& text)
{
    mPosLabel->setText(text);
}

void PointInfoWidget::setCoordinateStyleSheet(const QString& styleSheet)
{
    mPosLabel->setStyleSheet(styleSheet);
}

void PointInfoWidget::setCoordinateModeTipVisible(bool visible)
{
    if (mRelativeTip) {
        mRelativeTip->setVisible(visible);
    }
}

QPoint PointInfoWidget::placement(QPoint g, QSize size, QPoint offset, const QRect& screen,
                                  const QRect& avoid)
{
    return placement(g, size, offset, screen, avoid.isEmpty() ? QVector<QRect>() : QVector<QRect>{avoid});
}

QPoint PointInfoWidget::placement(QPoint g, QSize size, QPoint offset, const QRect& screen,
                                  const QVector<QRect>& avoid, bool* clearOfAvoid)
{
    if (clearOfAvoid) {
        *clearOfAvoid = true;
    }
    QPoint t = g + offset;
    if (screen.isEmpty()) {
        return t;
    }
    if (t.y() + size.height() >= screen.bottom()) {
        t.setY(g.y() - offset.y() - size.height());
    }
    if (t.x() + size.width() >= screen.right()) {
        t.setX(g.x() - offset.x() - size.width());
    }
    t.setX(qMax(t.x(), screen.left()));
    t.setY(qMax(t.y(), screen.top()));
    const auto clear = [&avoid](const QRect& r) {
        return std::none_of(avoid.begin(), avoid.end(), [&r](const QRect& a) { return r.intersects(a); });
    };
    if (clear(QRect(t, size))) {
        return t;
    }
    const int right = g.x() + offset.x();
    const int left = g.x() - offset.x() - size.width();
    const int below = g.y() + offset.y();
    const int above = g.y() - offset.y() - size.height();
    for (const QPoint& side :
         {QPoint(right, above), QPoint(left, above), QPoint(right, below), QPoint(left, below)}) {
        const QRect r(side, size);
        if (screen.contains(r) && clear(r)) {
            return side;
        }
    }
    if (clearOfAvoid) {
        *clearOfAvoid = false;
    }
    return t;
}

void PointInfoWidget::onAvoidRectChanged()
{
    if (isVisible()) {
        placeNear(QCursor::pos());
    }
}

void PointInfoWidget::placeNear(QPoint globalPos)
{
    if (mScreenRect.isEmpty() || !mScreenRect.contains(globalPos)) {
        JuxScreenManager* screens = JuxScreenManager::isInited() ? JuxScreenManager::instance() : nullptr;
        const JuxScreen* screen = screens ? screens->screenAt(globalPos, true, false) : nullptr;
        if (screen != mScreen) {
            mScreen = screen;
            applyPixelRatio(getPixelRatio(globalPos));
            mScreenRect = screen ? screen->geometry() : QRect();
        }
    }
    // Clear of the bar and the key panel, else of the bar alone (the panel gives way), with the
    // tips and then without them (a small screen at a high ratio, taller lines in Chinese); where
    // nothing is clear of the bar, with the tips where it first went.
    const QVector<QRect> firm = firmAvoidRects();
    const QVector<QRect> all = firm + softAvoidRects();
    setTipsFolded(false);
    const QSize whole = sizeHint();
    bool clear = true;
    const QPoint first = placement(globalPos, whole, mOffset, mScreenRect, all, &clear);
    if (clear) {
        setGeometry(QRect(first, whole));
        return;
    }
    QPoint at = placement(globalPos, whole, mOffset, mScreenRect, firm, &clear);
    if (clear || mTips->sizeHint().height() <= 0) {
        setGeometry(QRect(clear ? at : first, whole));
        return;
    }
    setTipsFolded(true);
    const QSize folded = sizeHint();
    for (const QVector<QRect>* avoid : {&all, &firm}) {
        at = placement(globalPos, folded, mOffset, mScreenRect, *avoid, &clear);
        if (clear) {
            setGeometry(QRect(at, folded));
            return;
        }
    }
    setTipsFolded(false);
    setGeometry(QRect(first, whole));
}

void PointInfoWidget::setTipsFolded(bool folded)
{
    if (mTips->isHidden() == folded) {
        return;
    }
    mTips->setVisible(!folded);
    // Laid out at once, before the layouts hear of the change in their turn: the size asked for
    // next and the window's smallest size follow the rows shown.
    mLabelBg->layout()->invalidate();
    mLabelBg->updateGeometry();
    layout()->invalidate();
    layout()->activate();
}

bool PointInfoWidget::areTipsFolded() const
{
    return mTips->isHidden();
}

void PointInfoWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->ignore();
}

void PointInfoWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
