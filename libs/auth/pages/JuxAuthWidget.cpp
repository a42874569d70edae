#include "auth/pages/JuxAuthWidget.h"

#include "auth/pages/LoginWidget.h"
#include "auth/pages/UserPageWidgetGlobal.h"
#include "auth/session/JuxAuthApplication.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace JuxAuth {

JuxAuthWidget::JuxAuthWidget(WidgetType type, QWidget* parent) : QWidget(parent), m_type(type)
{
    initUI();
    refreshUI();
    Application* session = Application::instance();
    connect(session, &Application::sigUserLogout, this, &JuxAuthWidget::refreshUI);
    connect(session, &Application::sigLoginInfoExpired, this, &JuxAuthWidget::refreshUI);
    connect(session, &Application::sigUserLogined, this, &JuxAuthWidget::refreshUI);
    if (session->isLogined())
        session->fetchUserInfo(false);
}

void JuxAuthWidget::initUI()
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void JuxAuthWidget::refreshUI()
{
    const bool showingSignIn = qobject_cast<LoginWidget*>(m_mainWidget.data()) != nullptr;
    if (Application::instance()->isLogined()) {
        if (m_type == AccountPage) {
            if (qobject_cast<UserPageWidgetGlobal*>(m_mainWidget.data()))
                return;
            setMainWidget(new UserPageWidgetGlobal(this), false);
        } else if (m_type == SignInOnly && !showingSignIn) {
            setMainWidget(new LoginWidget(this), true);
        }
        return;
    }
    if (!showingSignIn)
        setMainWidget(new LoginWidget(this), true);
}

void JuxAuthWidget::setMainWidget(QWidget* widget, bool centred)
{
    if (m_mainWidget) {
        m_mainWidget->hide();
        m_mainWidget->deleteLater();
    }
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
    m_mainWidget = widget;
    // Centred by stretches, not by alignment: an aligned item is asked its height for the whole
    // row's width, and the fixed-width sign-in form, whose texts wrap, then gets less height than
    // its own width needs and squeezes its fields.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (centred)
        row->addStretch();
    row->addWidget(widget);
    if (centred) {
        row->addStretch();
        m_layout->addStretch();
    }
    m_layout->addLayout(row);
    if (centred)
        m_layout->addStretch();
}

} // namespace JuxAuth
