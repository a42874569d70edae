#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>

class JuxUpgrade;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

// Offers a new version: running and offered version with the release notes, upgrade now or
// later, skip the version, manual download page, and the download progress. A thin view on
// JuxUpgrade, which owns every state. Deletes itself when closed.
class UpdateWindow : public QDialog
{
    Q_OBJECT
public:
    // Shows a message box and returns the button pressed; replaceable so tests need no user.
    using MessageBoxFunction =
        std::function<QMessageBox::StandardButton(QMessageBox::Icon icon, const QString& title,
                                                  const QString& text, QMessageBox::StandardButtons buttons)>;
    static void setMessageBoxFunction(MessageBoxFunction function);

    explicit UpdateWindow(JuxUpgrade* upgrade, QWidget* parent = nullptr);
    ~UpdateWindow() override;

    void refreshVersionInfo();
    bool upgradeRequested() const { return m_upgradeRequested; }
    // The downloaded package failed its signature check: back to the choice, and the user is told.
    void onUpgradeFileRejected(const QString& reason);

public slots:
    void reject() override;

private slots:
    void onUpgradeNowClicked();
    void onDownloadFinished(bool success);
    void onUpgradeFileReady();
    void onUpgradePlanCanceled();

private:
    void showChoiceLayout();
    void showProgressLayout();
    void startInstall();
    void openDownloadPage();

    JuxUpgrade* m_upgrade;
    bool m_upgradeRequested = false;
    QLabel* m_logo;
    QLabel* m_oldVersion;
    QLabel* m_newVersion;
    QTextEdit* m_desc;
    QProgressBar* m_progress;
    QPushButton* m_btnDetails;
    QPushButton* m_btnSkip;
    QPushButton* m_btnUpdate;
    QPushButton* m_btnLater;
    QPushButton* m_btnCancel;
};
