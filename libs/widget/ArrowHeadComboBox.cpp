#include "widget/ArrowHeadComboBox.h"

#include "widget/ArrowHeadDelegate.h"
#include "widget/ArrowHeadPreview.h"
#include "widget/ComboBoxWheelSwitcher.h"

#include <QPainter>
#include <QPointer>
#include <QStyleOptionComboBox>

ArrowHeadComboBox::ArrowHeadComboBox(ArrowDirection direction, QWidget* parent, ArrowTypeUsage usage)
    : JuxComboBox(parent, 1, false), mDirection(direction), mUsage(usage)
{
    qRegisterMetaType<ArrowHeadType>("ArrowHeadType");
    setItemDelegate(new ArrowHeadDelegate(direction == StartArrow, this));
    ComboBoxWheelSwitcher::Install(this, 40);
    populateArrowTypes();
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ArrowHeadComboBox::onCurrentIndexChanged);
}

ArrowHeadComboBox::~ArrowHeadComboBox() = default;

void ArrowHeadComboBox::populateArrowTypes()
{
    QList<int> kinds{ArrowHeadNone, ArrowHeadNotched};
    if (mUsage == WithPullOutArrow) {
        kinds.append(ArrowHeadPullOut);
    }
    kinds << ArrowHeadLine << ArrowHeadSolid << ArrowHeadUnfilled << ArrowHeadSolidDot << ArrowHeadOpenCircle
          << ArrowHeadSolidDiamond << ArrowHeadOpenDiamond << ArrowHeadArchitecturalTick << ArrowHeadCross;
    for (int kind : qAsConst(kinds)) {
        addItem(QIcon(), QString(), kind);
    }
}

void ArrowHeadComboBox::onCurrentIndexChanged(int index)
{
    if (index < 0) {
        return;
    }
    mArrowType = static_cast<ArrowHeadType>(itemData(index, Qt::UserRole).toInt());
    emit arrowTypeChanged(mArrowType);
    update();
}

void ArrowHeadComboBox::setArrowType(ArrowHeadType type)
{
    mArrowType = type;
    const int index =
        findData(static_cast<int>(type), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        setCurrentIndex(index);
    }
    update();
}

void ArrowHeadComboBox::setArrowDirection(ArrowDirection direction)
{
    if (direction == mDirection) {
        return;
    }
    mDirection = direction;
    // Qt 5 deletes the view's old delegate itself; the guard tells whether it is still there.
    QPointer<QAbstractItemDelegate> previous = itemDelegate();
    setItemDelegate(new ArrowHeadDelegate(direction == StartArrow, this));
    if (previous && previous->parent() == this) {
        previous->deleteLater();
    }
    update();
}

void ArrowHeadComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    painter.save();
    painter.setClipRect(field);
    const QPoint c = field.center();
    const QPainterPath path = BuildArrowPreviewPath(
        mArrowType, mDirection == StartArrow, QPointF(c.x() - 10, c.y()), QPointF(c.x() + 10, c.y()), 2.6);
    FillArrowPreview(&painter, path, c, 20, palette().color(QPalette::Text));
    painter.restore();
}
