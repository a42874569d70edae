#include "auth/pages/ResetPasswordDialog.h"

#include "auth/pages/AuthStyleSheet.h"
#include "auth/pages/DialogDragRule.h"
#include "auth/pages/LoginDialog.h"
#include "auth/pages/ResetPasswordSuccessWidget.h"
#include "auth/pages/ResetPasswordWidget.h"
#include "platform/kits/JuxIconButton.h"
#include "style/PixelRatio.h"
#include "style/ShadowUtils.h"
#include "systemutils/WindowStateUtils.h"
#include "utils/GeometryUtils.h"
#include "widget/DialogBodyScrollArea.h"
#include "widget/ShadowMarginCut.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

ResetPasswordDialog::ResetPasswordDialog(QWidget*) : ResetPasswordDialog(getPixelRatio(QCursor::pos())) {}

ResetPasswordDialog::ResetPasswordDialog(double ratio) : QDialog(nullptr), m_ratio(ratio), m_margin(int(24 * ratio))
{
    setWindowTitle(tr("Reset Password"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    SetWindowTopmost(this, true, JuxWindowTypeEditDialog);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(m_margin, m_margin, m_margin, m_margin);
    outer->setSpacing(0);
    ShadowMarginCut::setUp(this);
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("LoginDialogCentral"));
    m_central->setAttribute(Qt::WA_StyledBackground);
    AddShadowToWindow(m_central);
    auto* inner = new QVBoxLayout(m_central);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    m_body = new DialogBodyScrollArea(m_central);
    m_stack = new QStackedWidget;
    m_body->setBody(m_stack);
    inner->addWidget(m_body);
    outer->addWidget(m_central);

    m_form = new ResetPasswordWidget(m_stack);
    m_successPage = new ResetPasswordSuccessWidget(m_stack);
    // Its nominal height: the page's own hint leaves the title under the close button.
    m_successPage->setMinimumHeight(int(300 * m_ratio));
    m_stack->addWidget(m_form);
    m_stack->addWidget(m_successPage);
    connect(m_form, &ResetPasswordWidget::sigResetPasswordSuccess, this, &ResetPasswordDialog::onResetPasswordSuccess);
    connect(m_form, &ResetPasswordWidget::sigBackToSignIn, this, &ResetPasswordDialog::onBackToSignIn);
    connect(m_successPage, &ResetPasswordSuccessWidget::sigReturnClicked, this, &QDialog::accept);
    // The form grows when it shows an error line; the window follows.
    m_form->installEventFilter(this);

    JuxAuth::applyAuthStyleSheets(this, {QStringLiteral("LoginDialog.qss"), QStringLiteral("LoginWidget.qss")}, true,
                                  m_ratio);

    m_stack->setCurrentWidget(m_form);
    updateSize();
    const QRect closeRect = JuxAuth::LoginDialog::closeButtonGeometry(m_ratio, m_margin);
    m_closeButton = new JuxIconButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setFixedSize(closeRect.size());
    m_closeButton->setIconChar(QChar(0xE62E));
    m_closeButton->setIconSize(int(16 * m_ratio));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->move(closeRect.topLeft());
    connect(m_closeButton, &QAbstractButton::clicked, this, &QDialog::reject);
    updateSize();

    centreOnCursorScreen();
}

ResetPasswordDialog::~ResetPasswordDialog() = default;

void ResetPasswordDialog::setAccount(const QString& account)
{
    m_account = account;
    m_form->setAccount(account);
}

void ResetPasswordDialog::setBackToSignInVisible(bool visible)
{
    m_form->setBackToSignInVisible(visible);
    updateSize();
}

void ResetPasswordDialog::updateSize()
{
    // Measured with the style sheet's fonts, which a widget takes only once polished, and with the
    // nested layouts brought up to date (hiding the back link only posts their requests).
    ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int w = int(400 * m_ratio);
    m_central->setFixedWidth(w);
    m_form->setFixedWidth(w);
    m_successPage->setFixedWidth(w);
    m_stack->setFixedWidth(w);
    // A stack measures every page's height for the width, hidden ones too: take the shown page's.
    QWidget* page = m_stack->currentWidget();
    if (page->layout()) {
        page->layout()->activate();
    }
    const int height = page->hasHeightForWidth() ? page->heightForWidth(w) : page->sizeHint().height();
    const int pageHeight = qMax(height, qMax(page->minimumSizeHint().height(), page->minimumHeight()));
    m_stack->setFixedHeight(pageHeight);
    // On a screen lower than the page, the window keeps to the work area and the page scrolls.
    const QRect area = DialogBodyScrollArea::availableGeometry(this);
    const int available = area.height() - 2 * m_margin;
    const bool scrolling = available > 0 && pageHeight > available;
    m_body->setScrolling(scrolling);
    const int bar = scrolling ? m_body->scrollBarWidth() : 0;
    m_body->setFixedSize(w + bar, scrolling ? available : pageHeight);
    m_central->setFixedWidth(w + bar);
    m_stack->adjustSize();
    m_central->adjustSize();
    setFixedSize(w + bar + 2 * m_margin, m_central->sizeHint().height() + 2 * m_margin);
    if (m_closeButton) {
        m_closeButton->raise();
    }
    // Until it is shown (the opener still fixes the account, hides the back link) it stays centred.
    if (m_centred && !isVisible() && pos() == m_centredAt) {
        centreOnCursorScreen();
    } else if (isVisible() && area.isValid() && !area.contains(geometry())) {
        // Grown past the work area's edge: back within it.
        move(pos() + DialogBodyScrollArea::shiftIntoArea(QRect(pos(), size()), area));
    }
}

void ResetPasswordDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Wrapped labels measure their final height only once shown: settle the size before the window
    // appears, centred as at construction unless the opener placed it.
    if (!m_shownOnce) {
        m_shownOnce = true;
        updateSize();
        if (m_centred && pos() == m_centredAt) {
            centreOnCursorScreen();
        }
    }
}

void ResetPasswordDialog::centreOnCursorScreen()
{
    if (QScreen* screen = JuxScreenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
        m_centred = true;
        m_centredAt = pos();
    }
}

bool ResetPasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form && event->type() == QEvent::LayoutRequest) {
        QMetaObject::invokeMethod(this, [this] { updateSize(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void ResetPasswordDialog::onResetPasswordSuccess()
{
    m_stack->setCurrentWidget(m_successPage);
    updateSize();
}

void ResetPasswordDialog::onBackToSignIn()
{
    reject();
}

void ResetPasswordDialog::onReturnButtonClicked()
{
    accept();
}

void ResetPasswordDialog::mousePressEvent(QMouseEvent* event)
{
    if (!m_drag.press(this, event))
        QDialog::mousePressEvent(event);
}

void ResetPasswordDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.move(this, event))
        QDialog::mouseMoveEvent(event);
}

void ResetPasswordDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag.release(event)) {
        event->accept();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}
