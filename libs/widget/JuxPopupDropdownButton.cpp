#include "widget/JuxPopupDropdownButton.h"

#include "widget/ScreenPlacement.h"

#include "systemutils/WindowStateUtils.h"
#include "utils/SvgPathData.h"
#include "widget/JuxPopupMenu.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {
const QString kArrowPath = QStringLiteral(
    "M7 15.0006L2.75732 10.758L4.17154 9.34375L7 12.1722L9.8284 9.34375L11.2426 10.758L7 15.0006Z");
constexpr double kArrowWidth = 14;
constexpr double kArrowHeight = 24;
} // namespace

JuxPopupDropdownButton::JuxPopupDropdownButton(const JuxPopupButton::Params& params,
                                               JuxIconButton* mainButton, const QSet<QString>& blockedValues,
                                               QWidget* parent)
    : QPushButton(parent), mItems(params.items), mBlockedValues(blockedValues), mMainButton(mainButton)
{
    ParsePathDataFast(QStringRef(&kArrowPath), mArrowPath);
    connect(this, &QAbstractButton::clicked, this, &JuxPopupDropdownButton::onClicked);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    setObjectName(QStringLiteral("JuxPopupButton_DropdownButton"));
    setText(QStringLiteral(" "));
    setCheckable(true);
}

JuxPopupDropdownButton::~JuxPopupDropdownButton()
{
    // The menu is deleted as a child after this destructor; its destroyed notification must not
    // reach the half-destroyed button.
    if (mMenu) {
        disconnect(mMenu, nullptr, this, nullptr);
    }
}

void JuxPopupDropdownButton::setBlockedValues(const QSet<QString>& values)
{
    mBlockedValues = values;
    if (mMenu) {
        JuxPopupMenu* old = mMenu;
        mMenu = nullptr;
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
        setChecked(false);
    }
}

void JuxPopupDropdownButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = qMin(width() / kArrowWidth, height() / kArrowHeight);
    painter.translate((width() - kArrowWidth * s) / 2, (height() - kArrowHeight * s) / 2);
    painter.scale(s, s);
    painter.fillPath(mArrowPath, palette().color(QPalette::ButtonText));
}

QPoint JuxPopupDropdownButton::popupPosition(int h) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect area = screen ? screen->availableGeometry() : QRect();
    int y;
    if (mDirection == JuxPopupButton::PopupDown) {
        y = area.bottom() - origin.y() - height() < h ? origin.y() - h : origin.y() + height();
    } else {
        y = origin.y() - area.top() < h ? origin.y() + height() : origin.y() - h;
    }
    return ScreenPlacement::keptInside(QRect(QPoint(origin.x(), y), QSize(width(), h)), area);
}

void JuxPopupDropdownButton::onClicked(bool checked)
{
    if (!checked) {
        if (mMenu) {
            mMenu->close();
        }
        return;
    }
    // The press that dismissed the popup by clicking the arrow must not reopen it.
    if (mClosingTimer.isValid() && mClosingTimer.elapsed() < 200) {
        setChecked(false);
        return;
    }
    if (!mMenu) {
        mMenu = new JuxPopupMenu(mItems, mMainButton, mBlockedValues, this);
        mMenu->setAttribute(Qt::WA_DeleteOnClose);
        connect(mMenu, &QObject::destroyed, this, [this] {
            mMenu = nullptr;
            mClosingTimer.restart();
            QMetaObject::invokeMethod(
                this, [this] { setChecked(false); }, Qt::QueuedConnection);
        });
        // Escape hides a menu without closing it, so the menu outlives it: the arrow is up again
        // whichever way the menu went.
        connect(mMenu, &QMenu::aboutToHide, this, [this] {
            mClosingTimer.restart();
            QMetaObject::invokeMethod(
                this, [this] { setChecked(false); }, Qt::QueuedConnection);
        });
        connect(mMenu, &JuxPopupMenu::sigMenuItemClicked, this, &JuxPopupDropdownButton::sigMenuItemClicked);
        connect(mMenu, &JuxPopupMenu::sigAdjustClicked, this, &JuxPopupDropdownButton::sigAdjustClicked);
    }
    mMenu->popup(popupPosition(mMenu->sizeHint().height()));

    QWidget* owner = window();
    if (!owner) {
        qWarning() << "[JuxPopupDropdownButton::onClicked] window() is null";
        return;
    }
    const QVariant exclude = owner->property("ExcludeFromCapture");
    SetWindowNotRecord(mMenu, exclude.isValid() ? exclude.toBool() : GetWindowIsNotRecord(owner->winId()));
}
