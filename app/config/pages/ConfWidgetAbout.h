#pragma once

#include <QWidget>

#include <functional>

class LogoLabel;
class QLabel;
class QPushButton;
class SocialMediaQrcode;
class UpdateButton;

namespace ZuvConf {

// The "About" page: logo, name and version, update check, user guide, feedback, the debug
// window in developer mode, the log export, the social accounts, copyright and links.
class ConfWidgetAbout : public QWidget
{
    Q_OBJECT
public:
    // What the page asks of the user and tells them; tests put scripted answers in place.
    struct Interaction
    {
        std::function<QString(QWidget* parent, const QString& caption, const QString& proposed,
                              const QString& filter)>
            askSavePath;
        // A finished export: `failure` for the critical box, otherwise an information box.
        std::function<void(QWidget* parent, const QString& title, const QString& text, bool failure)> report;
        // The feedback box; true when "Copy Email" was chosen.
        std::function<bool(QWidget* parent, const QString& message)> feedback;
    };
    // nullptr restores the real dialogs.
    static void setInteractionForTest(const Interaction* interaction);

    explicit ConfWidgetAbout(QWidget* parent);

    static void exportLogs(QWidget* parent);
    static void showFeedback(QWidget* parent);

    LogoLabel* logo() const { return mLblLogo; }
    QLabel* versionLabel() const { return mLblVersion; }
    QLabel* policyLabel() const { return mLblPolicy; }
    QLabel* exportLogsLabel() const { return mLblExportLogs; }
    QList<QPushButton*> visibleButtons() const;

public slots:
    void onLinkActivated(const QString& link);

private:
    LogoLabel* mLblLogo;
    QLabel* mLblName;
    QLabel* mLblVersion;
    QPushButton* mBtnFiveReview;
    UpdateButton* mBtnUpdate;
    QPushButton* mBtnUsingDoc;
    QPushButton* mBtnFeedBack;
    QPushButton* mBtnDebugInfo;
    QLabel* mLblExportLogs;
    SocialMediaQrcode* mSocial;
    QLabel* mLblCopyright;
    QLabel* mLblPolicy;
};

} // namespace ZuvConf
