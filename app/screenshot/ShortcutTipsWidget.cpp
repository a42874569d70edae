#include "screenshot/ShortcutTipsWidget.h"

#include "actions/BuiltInShortcutManage.h"
#include "screenmanager/JuxScreen.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/QKeyLabel.h"
#include "screenshot/ScreenShotView.h"
#include "base/ShotSettings.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QFormLayout>
#include <QGraphicsProxyWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEveryStatus = -1;
constexpr int kPresetOrReset = 6;
constexpr int kPreset = 4;
constexpr int kEditing = 32;
constexpr int kChosen = 52; // preset, selected or editing
constexpr int kSelectedOrEditing = 48;
constexpr int kNotEditing = -33;
constexpr int kDetectElements = 2;
// Between the panel and the screen's edges.
constexpr int kScreenMargin = 10;
// The smallest the panel is shrunk to, and the step it shrinks by.
constexpr double kLeastScale = 0.5;
constexpr double kScaleStep = 0.05;

QList<QKeySequence> keysOf(std::initializer_list<int> ids)
{
    QList<QKeySequence> keys;
    BuiltInShortcutManage* registry = BuiltInShortcutManage::instance();
    for (int id : ids) {
        keys << registry->getShortcut(id);
    }
    return keys;
}

} // namespace

ShortcutTipsWidget::ShortcutTipsWidget(ScreenShotView* view) : mView(view)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("ShortcutTips"));
    }
    setProperty("class", QStringLiteral("ShortcutTips"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFile qss(QStringLiteral(":/qss/ShortcutTips"));
    if (qss.open(QIODevice::ReadOnly)) {
        mStyleSource = QString::fromUtf8(qss.readAll());
    }
    mForm = new QFormLayout(this);
    mForm->setObjectName(QStringLiteral("formLayout_2"));
    mForm->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mForm->setHorizontalSpacing(16);
    mForm->setVerticalSpacing(0);

    const QKeySequence wheel(QKeyLabel::kWheelKey);
    addRow(keysOf({12, 14, 13, 15}), tr("Move mouse cursor"), kEveryStatus);
    if (ShotSettings::getInt(QStringLiteral("Screenshot.UIDetection"), kDetectElements) == kDetectElements) {
        addRow({wheel}, tr("Select the parent or a child element"), kPreset);
    }
    addRow({wheel, QKeySequence(QKeyLabel::kWheelKey | Qt::ControlModifier)},
           tr("Adjust brush size/color transparency"), kEditing);
    addRow(keysOf({59}), tr("Detect text and copy"), kChosen);
    addRow(keysOf({57, 58}), tr("View screenshot history"), kPresetOrReset);
    addRow(keysOf({21, 22}), tr("Use the history screenshot area"), kPresetOrReset);
    addRow(keysOf({19}), tr("Show or hide the cursor"), kNotEditing);
    mSelectModeRow = addRow(keysOf({96}), QString(), kPresetOrReset);
    addRow(keysOf({37}), tr("Toggle detection window or element"), kPreset);
    addRow(keysOf({23, 24}), tr("Long screenshot/Record video"), kChosen);
    addRow(keysOf({16}), tr("Pin to screen"), kChosen);
    addRow(keysOf({7}), tr("Clear all marks"), kSelectedOrEditing);
    mSerialRow = addRow({QKeySequence(Qt::Key_Z), QKeySequence(Qt::Key_X)},
                        QStringLiteral("%1/%2").arg(
                            QCoreApplication::translate("SerialActions", "Decrease serial number"),
                            QCoreApplication::translate("SerialActions", "Increase serial number")),
                        kEditing);
    updateSelectModeText();
}

ShortcutTipsWidget::~ShortcutTipsWidget() = default;

int ShortcutTipsWidget::addRow(const QList<QKeySequence>& keys, const QString& text, int showStatus)
{
    QList<QKeySequence> present;
    for (const QKeySequence& key : keys) {
        if (!key.isEmpty()) {
            present << key;
        }
    }
    if (present.isEmpty()) {
        return -1;
    }
    Row row;
    row.keys = new QKeyLabel(this);
    row.keys->setProperty("class", QStringLiteral("QKeyLabelIcon"));
    row.keys->setProperty("showStatus", showStatus);
    row.keys->setKeys(present);
    row.text = new QLabel(text, this);
    row.text->setProperty("class", QStringLiteral("QKeyLabelText"));
    row.showStatus = showStatus;
    mForm->addRow(row.keys, row.text);
    mRows << row;
    return mRows.size() - 1;
}

void ShortcutTipsWidget::setAvoidRect(int kind, QRect rect)
{
    if (kind != 0 && kind != 1) {
        qWarning() << "[ShortcutTipsWidget::setAvoidRect] Invalid avoid rect type:" << kind;
        return;
    }
    mAvoidRects[kind] = rect;
    updateVisibility();
}

void ShortcutTipsWidget::setLoupeRect(QRect rect)
{
    if (rect != mLoupeRect) {
        mLoupeRect = rect;
        updateVisibility();
    }
}

void ShortcutTipsWidget::updateStatus(int status)
{
    applyStatus(status);
}

void ShortcutTipsWidget::setSerialTipsVisible(bool visible)
{
    if (visible == mSerialMode) {
        return;
    }
    mSerialMode = visible;
    if (mView) {
        applyStatus(mView->getScreenshotStatus());
    }
}

void ShortcutTipsWidget::applyStatus(int status)
{
    updateSelectModeText();
    for (int i = 0; i < mRows.size(); ++i) {
        const Row& row = mRows.at(i);
        const bool shown = (status & row.showStatus) != 0 && (i != mSerialRow || mSerialMode);
        row.keys->setVisible(shown);
        row.text->setVisible(shown);
    }
    mFitStale = true;
    updateVisibility();
}

void ShortcutTipsWidget::updateSelectModeText()
{
    if (mSelectModeRow < 0) {
        return;
    }
    const QString next = mView ? mView->nextSelectModeText() : QString();
    mRows.at(mSelectModeRow).text->setText(tr("Switch to %1").arg(next, 0, QLatin1Char(' ')));
}

QStringList ShortcutTipsWidget::visibleDescriptions() const
{
    QStringList texts;
    for (const Row& row : mRows) {
        if (!row.text->isHidden()) {
            texts << row.text->text();
        }
    }
    return texts;
}

bool ShortcutTipsWidget::reposition()
{
    JuxScreenManager* manager = JuxScreenManager::instance();
    const QPoint cursor = QCursor::pos();
    const JuxScreen* screen = manager ? manager->screenAt(cursor, false, true) : nullptr;
    if (!screen) {
        return false;
    }
    const QRect g = screen->geometry();
    if (screen != mLastScreen) {
        const double ratio = getPixelRatio(cursor);
        if (ratio != mPixelRatio) {
            mPixelRatio = ratio;
            applyStyle(mScale);
        }
        mLastScreen = screen;
        mFitStale = true;
    }
    if (mFitStale) {
        fitInto(g.size() - QSize(2 * kScreenMargin, 2 * kScreenMargin));
        mFitStale = false;
    }
    const QSize size = sizeHint();
    mPanelRect = QRect(QPoint(g.left() + kScreenMargin, g.top() + g.height() - size.height() - kScreenMargin), size);
    if (QGraphicsProxyWidget* proxy = graphicsProxyWidget()) {
        proxy->setGeometry(mPanelRect.translated(-manager->wholeRect().topLeft()));
    } else if (parentWidget() && !isWindow()) {
        setGeometry(QRect(parentWidget()->mapFromGlobal(mPanelRect.topLeft()), size));
    } else {
        setGeometry(mPanelRect);
    }
    return true;
}

void ShortcutTipsWidget::updateVisibility()
{
    const bool placed = reposition();
    const bool hide = !placed || mPanelRect.intersects(mAvoidRects[0]) ||
                      mPanelRect.intersects(mAvoidRects[1]) || mPanelRect.intersects(mLoupeRect) ||
                      mPanelRect.contains(QCursor::pos());
    QWidget* shown = graphicsProxyWidget() ? nullptr : this;
    if (QGraphicsProxyWidget* proxy = graphicsProxyWidget()) {
        proxy->setVisible(!hide);
    }
    if (shown) {
        shown->setVisible(!hide);
    }
}

void ShortcutTipsWidget::applyStyle(double scale)
{
    mScale = scale;
    setStyleSheet(JuxStyleTheme::instance()->handleQss(mStyleSource, mPixelRatio * scale));
}

// On a small screen at a high ratio the rows of a state reached past the screen's top: the panel
// is shrunk as a whole, keys and texts alike, until it fits.
void ShortcutTipsWidget::fitInto(QSize room)
{
    const auto fits = [this, room] {
        const QSize size = sizeHint();
        return size.width() <= room.width() && size.height() <= room.height();
    };
    if (mScale == 1.0 && fits()) {
        return;
    }
    if (mScale != 1.0) {
        applyStyle(1.0);
        if (fits()) {
            return;
        }
    }
    const QSize natural = sizeHint();
    const double wanted = std::min(double(room.width()) / std::max(1, natural.width()),
                                   double(room.height()) / std::max(1, natural.height()));
    double scale = std::max(kLeastScale, std::floor(wanted / kScaleStep) * kScaleStep);
    applyStyle(scale);
    while (!fits() && scale > kLeastScale) {
        scale = std::max(kLeastScale, scale - kScaleStep);
        applyStyle(scale);
    }
}
