#include "auth/pages/JuxAuthWidget.h"

#include "auth/pages/LoginWidget.h"
#include "auth/pages/UserPageWidgetGlobal.h"
#include "auth/session/JuxAuthApplication.h"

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
        m_layout->removeWidget(m_mainWidget);
        m_mainWidget->hide();
        m_mainWidget->deleteLater();
    }
    m_mainWidget = widget;
    m_layout->addWidget(widget, 0, centred ? Qt::AlignCenter : Qt::Alignment());
}

} // namespace JuxAuth
