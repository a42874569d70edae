#pragma once

#include "auth/JuxAuthGlobal.h"
#include "auth/pages/DeviceSession.h"

#include <QDialog>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace JuxAuth {
class LoadingIndicator;
}

// The sessions in which the account is signed in, one row each, with remote sign-out. One dialog
// at a time: opening another closes the first. Deletes itself when closed.
class JUXAUTH_EXPORT DeviceManageDialog : public QDialog
{
    Q_OBJECT
public:
    // Builds the dialog and asks the service for the list at once.
    explicit DeviceManageDialog(QWidget* parent = nullptr);
    ~DeviceManageDialog() override;

    // The open dialog, or null.
    static DeviceManageDialog* current();

    JuxAuth::LoadingIndicator* loadingIndicator() const { return m_loading; }
    QVBoxLayout* listLayout() const { return m_listLayout; }
    // The red line of a failed list request, or null.
    QLabel* errorLabel() const { return m_errorLabel; }

    // Adds one row per session, in the given order, before the list's trailing stretch; long lists
    // a part per event-loop turn.
    void showSessions(const QVector<DeviceSession>& sessions);
    // Rows of the last list are still to come.
    bool isFilling() const { return !m_pending.isEmpty(); }

    static constexpr int kRowsPerTurn = 50;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The list scrolls: on a work area lower or narrower than the design the window takes what
    // there is, frame included, instead of standing past the screen's edge.
    void fitToScreen();
    QSize designSize() const;
    void onListReply(const QByteArray& body);
    void onListError(const QString& error);
    void addPendingRows();

    double m_ratio = 1.0;
    JuxAuth::LoadingIndicator* m_loading = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_listContainer = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QLabel* m_errorLabel = nullptr;
    QVector<DeviceSession> m_pending;
    int m_nextPending = 0;
};
