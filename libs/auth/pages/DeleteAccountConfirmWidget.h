#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The second page of account deletion: the warning and the button that sends the deletion with
// the verification session.
class JUXAUTH_EXPORT DeleteAccountConfirmWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeleteAccountConfirmWidget(QWidget* parent = nullptr);
    ~DeleteAccountConfirmWidget() override;

    void setSessionId(const QString& sessionId);
    QPushButton* deleteButton() const { return m_deleteButton; }
    QLabel* errorLabel() const { return m_errorLabel; }

    // The paragraph both deletion pages show.
    static QString deletionWarning();
    // Whether a deletion reply confirms the deletion: a JSON object with "state" 2, or one with
    // none of "message", "error" and "state". Anything else (not JSON, not an object, a cut-off
    // text) fails; *failure then holds the service's "message", else its "error", else
    // "Failed to delete account".
    static bool deletionConfirmed(const QByteArray& body, QString* failure);

signals:
    void deletionCompleted();
    void deletionFailed(QString error);

public slots:
    void onDeleteButtonClicked();

private:
    void fail(const QString& text);

    QString m_sessionId;
    QPushButton* m_deleteButton = nullptr;
    QLabel* m_errorLabel = nullptr;
};
