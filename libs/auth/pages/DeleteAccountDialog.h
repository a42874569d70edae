#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QDialog>
#include <QString>

class DeleteAccountConfirmWidget;
class DeleteAccountVerifyWidget;
class DialogBodyScrollArea;
class QStackedWidget;

// Account deletion in two pages: a one-time verification, then the confirmation that sends the
// deletion. exec() is Accepted exactly when the service confirmed the deletion.
class JUXAUTH_EXPORT DeleteAccountDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DeleteAccountDialog(QWidget* parent = nullptr);
    ~DeleteAccountDialog() override;

    QStackedWidget* stack() const { return m_stack; }
    DialogBodyScrollArea* body() const { return m_body; }
    DeleteAccountVerifyWidget* verifyPage() const { return m_verifyPage; }
    DeleteAccountConfirmWidget* confirmPage() const { return m_confirmPage; }

public slots:
    void onVerificationCompleted(QString sessionId);
    void onVerificationFailed(QString error);
    void onDeletionCompleted();
    void onDeletionFailed(QString error);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the window within the screen's work area; the page scrolls where it is lower.
    void fitToScreen();

    DialogBodyScrollArea* m_body = nullptr;
    QStackedWidget* m_stack = nullptr;
    DeleteAccountVerifyWidget* m_verifyPage = nullptr;
    DeleteAccountConfirmWidget* m_confirmPage = nullptr;
    QString m_sessionId;
};
