#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QPushButton>
#include <QString>

class QMenu;

namespace JuxAuth {

// The button at the end of a binding row of the account page: what is bound, or an invitation to
// bind. A release opens the fitting dialog, or for a bound row a menu whose entry does.
class JUXAUTH_EXPORT BindButton : public QPushButton
{
    Q_OBJECT
public:
    enum BindType
    {
        Phone = 0,
        Email = 1,
        Wechat = 2,
    };

    explicit BindButton(QWidget* parent = nullptr);
    ~BindButton() override;

    void setBindInfo(BindType type, const QString& boundValue);
    // False (after telling the user) when this binding needs a phone that is not bound yet.
    bool ensurePhoneBound();
    void openDialog();

    QMenu* bindMenu() const { return menu; }
    BindType type() const { return bindType; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensureMenu();

    QMenu* menu = nullptr;
    QString boundValue;
    BindType bindType = Phone;
};

} // namespace JuxAuth
