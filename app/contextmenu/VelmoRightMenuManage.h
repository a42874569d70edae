#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The program's entry in the file manager's context menu: a file-manager action (".desktop"
// service menu) for chosen file kinds that pins the files, and the JSON settings file the entry
// is made from (title, icon, suffixes, program, on/off). GUI thread only.
class VelmoRightMenuManage : public QObject
{
    Q_OBJECT
public:
    using TriggerFunction = std::function<void(const QStringList& filePathList)>;

    static VelmoRightMenuManage* instance();
    VelmoRightMenuManage();
    ~VelmoRightMenuManage() override;

    // True when the entry is installed in the current version or was installed now.
    bool ensureRegistered();
    bool isPackageRegistered();
    bool registerPackage();
    bool writeSettings(const QStringList& suffixes, const QString& menuTitle, const QString& iconPath,
                       TriggerFunction trigger);
    bool setEnabled(bool enabled);
    // The entry was chosen on these files (the action's command line reaches the program).
    void trigger(const QStringList& filePathList);

    static QString settingsFilePath();
    // The file-manager action made from the settings.
    static QString actionFilePath();
    static QString requiredVersion() { return QStringLiteral("1.0.0.2"); }

    // The desktop's menu-cache tool run after the action is written, with its arguments kept
    // apart; a run that outlasts timeoutMs is a failure.
    void setRegistrationTool(const QString& program, const QStringList& arguments, int timeoutMs);

    QString menuTitle() const { return m_title; }
    QStringList suffixes() const { return m_suffixes; }
    QString iconPath() const { return m_iconPath; }
    bool isEnabled() const { return m_enabled; }

signals:
    void sigTrigger(QStringList filePathList);
    void sigRegistrationChanged(bool registered);

private:
    bool writeActionFile(const QJsonObject& settings);
    bool runRegistrationTool();

    QString m_title;
    QStringList m_suffixes;
    QString m_iconPath;
    bool m_enabled = false;
    TriggerFunction m_trigger;
    QString m_toolProgram;
    QStringList m_toolArguments;
    int m_toolTimeoutMs = 30000;
};
