#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QWidget>

class QPushButton;

// The page after a confirmed password reset, with its "Return" button.
class JUXAUTH_EXPORT ResetPasswordSuccessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ResetPasswordSuccessWidget(QWidget* parent = nullptr);
    ~ResetPasswordSuccessWidget() override;

    QPushButton* returnButton() const { return m_returnButton; }

signals:
    void sigReturnClicked();

public slots:
    void onReturnClicked();

private:
    QPushButton* m_returnButton = nullptr;
};
