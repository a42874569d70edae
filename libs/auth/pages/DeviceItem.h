#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/pages/DeviceSession.h"

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

// One session row of the device list: host and system, a tag, the time since the last activity
// and, for other devices, "Sign out".
class JUXAUTH_EXPORT DeviceItem : public QFrame
{
    Q_OBJECT
public:
    explicit DeviceItem(const DeviceSession& session, QWidget* parent = nullptr);
    ~DeviceItem() override;

    QString sessionId() const { return m_sessionId; }
    // The whole "host(system)" text; the label shows it elided to its width.
    QString nameText() const { return m_nameText; }

signals:
    // The service confirmed the sign-out of this session.
    void deviceDeleted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void signOut();
    void onSignOutReply(const QByteArray& body);
    void onSignOutError(const QString& error);
    void restoreButton();
    // One caption for every row's button, also after a refused sign-out.
    static QString signOutCaption();
    void elideName();

    QString m_sessionId;
    QString m_nameText;
    QLabel* m_name = nullptr;
    QPushButton* m_deleteButton = nullptr;
};
