#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace JuxAuth {
class LoadingIndicator;
}

// The last page of the bind and change dialogs: the request's progress, then its outcome with
// a Close button.
class JUXAUTH_EXPORT BindStatusWidget : public QWidget
{
    Q_OBJECT
public:
    enum Status
    {
        Processing = 0,
        Failed = 1,
        Succeeded = 2,
    };

    explicit BindStatusWidget(QWidget* parent = nullptr);
    ~BindStatusWidget() override;

    void setStatus(Status status, const QString& message);
    void updateView();

    Status status() const { return m_status; }
    QLabel* messageLabel() const { return lblMessage; }
    QPushButton* closeButton() const { return btnClose; }
    // Shown while the request runs.
    JuxAuth::LoadingIndicator* loadingIndicator() const { return spinner; }

signals:
    void closeRequested();

public slots:
    void onCloseClicked();

private:
    QVBoxLayout* verticalLayout = nullptr;
    JuxAuth::LoadingIndicator* spinner = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* btnClose = nullptr;
    Status m_status = Succeeded;
    QString m_message;
};
