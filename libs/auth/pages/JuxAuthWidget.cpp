#include "auth/pages/JuxAuthWidget.h"

#include "auth/pages/LoginWidget.h"
#include "auth/session/JuxAuthApplication.h"

#include <QLabel>
#include <QVBoxLayout>

namespace JuxAuth {

namespace {
const char* const kNoticeName = "accountPageNotice";
}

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

QWidget* JuxAuthWidget::makeAccountPageNotice()
{
    // The account page itself comes later; until then the signed-in state says so plainly.
    auto* notice = new QLabel(tr("You are signed in. The account page is not available yet."), this);
    notice->setObjectName(QLatin1String(kNoticeName));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setTextFormat(Qt::PlainText);
    return notice;
}

void JuxAuthWidget::refreshUI()
{
    const bool showingSignIn = qobject_cast<LoginWidget*>(m_mainWidget.data()) != nullptr;
    if (Application::instance()->isLogined()) {
        if (m_type == AccountPage) {
            if (m_mainWidget && m_mainWidget->objectName() == QLatin1String(kNoticeName))
                return;
            setMainWidget(makeAccountPageNotice(), false);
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
