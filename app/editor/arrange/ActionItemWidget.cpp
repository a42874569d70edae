#include "editor/arrange/ActionItemWidget.h"

#include "actions/BtnActionInfo.h"
#include "platform/kits/JuxIconLabel.h"
#include "widget/ComboEntriesWidth.h"
#include "widget/HandleDragGesture.h"
#include "widget/JuxStyledComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ActionItemWidget::ActionItemWidget(BtnActionInfo* info, double pixelRatio, QWidget* parent)
    : QFrame(parent), mInfo(info), mPixelRatio(pixelRatio)
{
    const double r = mPixelRatio;
    setObjectName(QStringLiteral("ActionItemWidget"));
    setCursor(Qt::ArrowCursor);
    setFrameShape(QFrame::NoFrame);
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(int(8 * r), int(4 * r), int(8 * r), int(4 * r));
    mLayout->setSpacing(int(8 * r));

    mHandleIcon = new JuxIconLabel(this);
    mHandleIcon->setObjectName(QStringLiteral("HandleIcon"));
    mHandleIcon->setIconChar(QChar(0xE623));
    mHandleIcon->setIconSize(int(16 * r));
    mHandleIcon->setFixedSize(int(20 * r), int(20 * r));
    mHandleIcon->setCursor(Qt::SizeAllCursor);
    // The row reads the presses on the handle itself.
    mHandleIcon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    mGesture = std::make_unique<HandleDragGesture>(mHandleIcon);

    mActionIcon = new JuxIconLabel(this);
    mActionIcon->setObjectName(QStringLiteral("ActionIcon"));
    mActionIcon->setIconChar(info ? info->icon : QChar());
    mActionIcon->setIconSize(int(20 * r));
    mActionIcon->setFixedSize(int(24 * r), int(24 * r));

    mNameLabel = new QLabel(info ? QObject::tr(info->text) : QString(), this);
    mNameLabel->setObjectName(QStringLiteral("NameLabel"));
    mNameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    mVisibilityCombo = new JuxStyledComboBox(this);
    mVisibilityCombo->setObjectName(QStringLiteral("VisibilityCombo"));
    mVisibilityCombo->addItem(tr("Always Show"), 0);
    mVisibilityCombo->addItem(tr("In More Menu"), 1);
    mVisibilityCombo->addItem(tr("Always Hide"), 2);
    mVisibilityCombo->setFixedWidth(int(140 * r));
    ComboEntriesWidth::keepFitted(mVisibilityCombo);
    mVisibilityCombo->setCursor(Qt::ArrowCursor);
    mVisibilityCombo->setFocusPolicy(Qt::StrongFocus);
    mVisibilityCombo->setMaxVisibleItems(3);
    if (QAbstractItemView* list = mVisibilityCombo->view()) {
        list->setObjectName(QStringLiteral("VisibilityComboView"));
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (QWidget* popup = list->window()) {
            popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
            popup->setAttribute(Qt::WA_TranslucentBackground, true);
        }
    }
    mVisibilityCombo->setCurrentIndex(modeOfArea(info ? info->area() : BtnActionInfo::AreaBar));
    connect(mVisibilityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ActionItemWidget::onVisibilityModeChanged);

    mLayout->addWidget(mHandleIcon);
    mLayout->addWidget(mActionIcon);
    mLayout->addWidget(mNameLabel, 1);
    mLayout->addWidget(mVisibilityCombo);
    setFixedHeight(int(40 * r));
}

ActionItemWidget::VisibilityMode ActionItemWidget::modeOfArea(int area)
{
    switch (area) {
    case BtnActionInfo::AreaPanel:
        return InMoreMenu;
    case BtnActionInfo::AreaHidden:
        return AlwaysHide;
    default:
        return AlwaysShow;
    }
}

int ActionItemWidget::areaOfMode(int mode)
{
    switch (mode) {
    case InMoreMenu:
        return BtnActionInfo::AreaPanel;
    case AlwaysHide:
        return BtnActionInfo::AreaHidden;
    default:
        return BtnActionInfo::AreaBar;
    }
}

ActionItemWidget::~ActionItemWidget() = default;

ActionItemWidget::VisibilityMode ActionItemWidget::visibilityMode() const
{
    return VisibilityMode(mVisibilityCombo->currentIndex());
}

void ActionItemWidget::setVisibilityMode(VisibilityMode mode)
{
    mVisibilityCombo->setCurrentIndex(int(mode));
}

QWidget* ActionItemWidget::handle() const
{
    return mHandleIcon;
}

void ActionItemWidget::onVisibilityModeChanged(int index)
{
    emit sigVisibilityModeChanged(this, VisibilityMode(index));
}

void ActionItemWidget::mousePressEvent(QMouseEvent* event)
{
    mGesture->press(event);
    QFrame::mousePressEvent(event);
}

void ActionItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const HandleDragGesture::Step step = mGesture->move(event);
    if (step == HandleDragGesture::Step::Started) {
        emit sigDragStarted(this);
    }
    if (step != HandleDragGesture::Step::None) {
        emit sigDragging(this, event->globalPos());
    }
    QFrame::mouseMoveEvent(event);
}

void ActionItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (mGesture->release(event)) {
        emit sigDragFinished(this);
    }
    QFrame::mouseReleaseEvent(event);
}

void ActionItemWidget::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    QFrame::paintEvent(event);
}
