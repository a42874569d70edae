#include "desktopbar/ToolBallActionItemWidget.h"

#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/HandleDragGesture.h"
#include "widget/JuxStyledComboBox.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ToolBallActionItemWidget::ToolBallActionItemWidget(const DesktopBarAction& action, double pixelRatio,
                                                   QWidget* parent)
    : QFrame(parent), mAction(action), mPixelRatio(pixelRatio > 0 ? pixelRatio : 1.0)
{
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("ToolBallActionItemWidget"));
    setCursor(Qt::ArrowCursor);
    const double d = qMax(1.0, getDevicePixelRatio(QCursor::pos()));

    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(scaled(8), 0, scaled(8), 0);
    mLayout->setSpacing(scaled(8));
    setFixedHeight(scaled(40));

    mHandleIcon = new QLabel(this);
    mHandleIcon->setObjectName(QStringLiteral("HandleIcon"));
    mHandleIcon->setFixedSize(scaled(20), scaled(20));
    mHandleIcon->setAlignment(Qt::AlignCenter);
    mHandleIcon->setCursor(Qt::SizeAllCursor);
    QPixmap handle =
        VelmoIcon::Pixmap(QChar(0xE623), QColor(180, 180, 180), qMax(1, qRound(16 * mPixelRatio * d)));
    handle.setDevicePixelRatio(d);
    mHandleIcon->setPixmap(handle);
    mGesture = std::make_unique<HandleDragGesture>(mHandleIcon);

    mActionIcon = new QLabel(this);
    mActionIcon->setObjectName(QStringLiteral("ActionIcon"));
    mActionIcon->setFixedSize(scaled(24), scaled(24));
    mActionIcon->setAlignment(Qt::AlignCenter);
    if (!mAction.icon.isEmpty()) {
        QPixmap icon = VelmoIcon::Pixmap(mAction.icon.at(0),
                                         JuxStyleTheme::instance()->getColor(QStringLiteral("ColorFgIcon")),
                                         qMax(1, qRound(20 * mPixelRatio * d)));
        icon.setDevicePixelRatio(d);
        mActionIcon->setPixmap(icon);
    }

    mNameLabel = new QLabel(mAction.name, this);
    mNameLabel->setObjectName(QStringLiteral("NameLabel"));
    mNameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    mVisibilityCombo = new JuxStyledComboBox(this);
    mVisibilityCombo->setObjectName(QStringLiteral("VisibilityCombo"));
    mVisibilityCombo->addItem(tr("Always Show"), AlwaysShow);
    mVisibilityCombo->addItem(tr("More Tools"), MoreTools);
    mVisibilityCombo->addItem(tr("Always Hide"), AlwaysHide);
    mVisibilityCombo->setFixedWidth(scaled(140));
    mVisibilityCombo->setCursor(Qt::ArrowCursor);
    mVisibilityCombo->setFocusPolicy(Qt::StrongFocus);
    mVisibilityCombo->setMaxVisibleItems(3);
    QAbstractItemView* view = mVisibilityCombo->view();
    view->setObjectName(QStringLiteral("VisibilityComboView"));
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* popup = view->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Rounded corners need a compositor; without one the see-through parts would turn black.
    const bool translucent = IsCompositingManagerRunning();
    popup->setAttribute(Qt::WA_TranslucentBackground, translucent);
    popup->setAttribute(Qt::WA_NoSystemBackground, translucent);
    mVisibilityCombo->setCurrentIndex(0);
    connect(mVisibilityCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolBallActionItemWidget::onVisibilityModeChanged);

    mLayout->addWidget(mHandleIcon, 0, Qt::AlignVCenter);
    mLayout->addWidget(mActionIcon, 0, Qt::AlignVCenter);
    mLayout->addWidget(mNameLabel, 1, Qt::AlignVCenter);
    mLayout->addWidget(mVisibilityCombo, 0, Qt::AlignVCenter);
}

ToolBallActionItemWidget::~ToolBallActionItemWidget() = default;

int ToolBallActionItemWidget::visibilityMode() const
{
    return mVisibilityCombo->currentIndex();
}

void ToolBallActionItemWidget::setVisibilityMode(int mode)
{
    mVisibilityCombo->setCurrentIndex(mode);
}

void ToolBallActionItemWidget::abandonDrag()
{
    mGesture->abandon();
}

bool ToolBallActionItemWidget::isDragging() const
{
    return mGesture->isDragging();
}

void ToolBallActionItemWidget::onVisibilityModeChanged(int index)
{
    emit sigVisibilityModeChanged(this, static_cast<VisibilityMode>(index));
}

void ToolBallActionItemWidget::mousePressEvent(QMouseEvent* event)
{
    mGesture->press(event);
    QFrame::mousePressEvent(event);
}

void ToolBallActionItemWidget::mouseMoveEvent(QMouseEvent* event)
{
    const HandleDragGesture::Step step = mGesture->move(event);
    if (step == HandleDragGesture::Step::Started) {
        emit sigDragStarted(this);
    }
    if (step != HandleDragGesture::Step::None) {
        emit sigDragging(this, event->globalPos());
    }
    QFrame::mouseMoveEvent(event);
}

void ToolBallActionItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (mGesture->release(event)) {
        emit sigDragFinished(this);
    }
    QFrame::mouseReleaseEvent(event);
}

void ToolBallActionItemWidget::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QFrame::paintEvent(event);
}
