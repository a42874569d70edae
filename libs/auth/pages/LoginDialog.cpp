#include "auth/pages/LoginDialog.h"

#include "auth/pages/DialogDragRule.h"
#include "auth/pages/LoginWidget.h"
#include "auth/session/JuxAuthApplication.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "style/ShadowUtils.h"
#include "utils/GeometryUtils.h"
#include "widget/DialogBodyScrollArea.h"
#include "widget/ShadowMarginCut.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace JuxAuth {

namespace {
QPointer<LoginDialog>& instanceSlot()
{
    static QPointer<LoginDialog> dialog;
    return dialog;
}
} // namespace

LoginDialog* LoginDialog::current()
{
    return instanceSlot().data();
}

LoginDialog* LoginDialog::showLoginDialog()
{
    QPointer<LoginDialog>& slot = instanceSlot();
    if (!slot) {
        auto* dialog = new LoginDialog(getPixelRatio(QCursor::pos()));
        if (QScreen* screen = JuxScreenAt(QCursor::pos())) {
            const QRect area = screen->availableGeometry();
            dialog->move(area.left() + (area.width() - dialog->width()) / 2,
                         area.top() + (area.height() - dialog->height()) / 2);
        }
        slot = dialog;
    }
    slot->show();
    slot->activateWindow();
    slot->raise();
    return slot;
}

QSize LoginDialog::dialogSizeFor(double ratio, int shadowMargin, int contentHeight, int availableHeight)
{
    const int w = int(ratio * 400);
    const int room = availableHeight - 2 * shadowMargin;
    const int floor = qMin(qRound(ratio * 620), room);
    return QSize(w + 2 * shadowMargin, qMin(qMax(contentHeight, floor), room) + 2 * shadowMargin);
}

QRect LoginDialog::closeButtonGeometry(double ratio, int shadowMargin)
{
    const int side = int(ratio * 32);
    return QRect(int(shadowMargin + int(ratio * 400) - side - ratio * 12), int(shadowMargin + ratio * 12), side, side);
}

LoginDialog::LoginDialog(double ratio) : QDialog(nullptr), m_pixelRatio(ratio), m_shadowMargin(int(ratio * 24))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Frameless, the title is not drawn; task bars, window lists and screen readers name it.
    setWindowTitle(tr("Sign in"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(m_shadowMargin, m_shadowMargin, m_shadowMargin, m_shadowMargin);
    outer->setSpacing(0);
    ShadowMarginCut::setUp(this);
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("LoginDialogCentral"));
    m_central->setAttribute(Qt::WA_StyledBackground);
    AddShadowToWindow(m_central);
    auto* inner = new QVBoxLayout(m_central);
    inner->setContentsMargins(0, qRound(ratio * 24), 0, qRound(ratio * 24));
    inner->setSpacing(0);
    m_body = new DialogBodyScrollArea(m_central);
    m_mainWidget = new LoginWidget(m_central);
    m_body->setBody(m_mainWidget);
    inner->addWidget(m_body);
    outer->addWidget(m_central);

    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxAuthOS/qss/LoginDialog.qss")};
    params.withCommonWindowQss = true;
    JuxStyleTheme::instance()->appleStyleTo(this, params);

    updateDialogSize();

    m_closeButton = new JuxIconButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    const QRect closeRect = closeButtonGeometry(ratio, m_shadowMargin);
    m_closeButton->setFixedSize(closeRect.size());
    m_closeButton->setIconChar(QChar(0xE62E));
    m_closeButton->setIconSize(int(ratio * 16));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setGeometry(closeRect);
    m_closeButton->raise();
    connect(m_closeButton, &QAbstractButton::clicked, this, &QDialog::close);

    connect(Application::instance(), &Application::sigUserLogined, this, [this] {
        emit sigLoginSuccess();
        close();
    });
    m_mainWidget->installEventFilter(this);
}

void LoginDialog::updateDialogSize()
{
    if (m_sizing)
        return;
    m_sizing = true;
    const int w = int(m_pixelRatio * 400);
    m_mainWidget->setFixedWidth(w);
    if (m_mainWidget->layout())
        m_mainWidget->layout()->activate();
    const QMargins inner = m_central->layout()->contentsMargins();
    const int page = qMax(m_mainWidget->sizeHint().height(),
                          m_mainWidget->hasHeightForWidth() ? m_mainWidget->heightForWidth(w) : 0);
    const QRect area = DialogBodyScrollArea::availableGeometry(this);
    const int available = area.isEmpty() ? std::numeric_limits<int>::max() : area.height();
    const QSize size = dialogSizeFor(m_pixelRatio, m_shadowMargin, page + inner.top() + inner.bottom(), available);
    const int view = size.height() - 2 * m_shadowMargin - inner.top() - inner.bottom();
    // Where the page is higher than the window allows, it scrolls beside the bar, which the card
    // widens for: the page keeps its width.
    const bool scrolling = page > view;
    m_body->setScrolling(scrolling);
    const int bar = scrolling ? m_body->scrollBarWidth() : 0;
    m_mainWidget->setFixedHeight(page);
    m_body->setFixedSize(w + bar, view);
    m_central->setFixedWidth(w + bar);
    m_central->layout()->activate();
    setFixedSize(size.width() + bar, size.height());
    // Grown for a higher page, it stays within the work area.
    if (isVisible() && !area.isEmpty()) {
        const QPoint shift = DialogBodyScrollArea::shiftIntoArea(QRect(pos(), this->size()), area);
        if (!shift.isNull())
            move(pos() + shift);
    }
    m_sizing = false;
}

bool LoginDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWidget && event->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, "updateDialogSize", Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void LoginDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, event))
        QDialog::mousePressEvent(event);
}

void LoginDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.move(this, event))
        QDialog::mouseMoveEvent(event);
}

void LoginDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(event);
    QDialog::mouseReleaseEvent(event);
}

} // namespace JuxAuth
