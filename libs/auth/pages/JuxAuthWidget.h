#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace JuxAuth {

// The account page of the settings window: the sign-in widget while nobody is signed in, the
// account page while somebody is; it follows the session service's sign-ins and sign-outs.
class JUXAUTH_EXPORT JuxAuthWidget : public QWidget
{
    Q_OBJECT
public:
    enum WidgetType
    {
        SignInOnly = 0,
        AccountPage = 1,
    };

    explicit JuxAuthWidget(WidgetType type, QWidget* parent = nullptr);

    QWidget* mainWidget() const { return m_mainWidget; }

private:
    void initUI();
    void refreshUI();
    void setMainWidget(QWidget* widget, bool centred);

    QPointer<QWidget> m_mainWidget;
    WidgetType m_type;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace JuxAuth
