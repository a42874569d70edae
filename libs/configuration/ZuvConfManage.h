#pragma once

#include "configuration/ConfItem.h"
#include "configuration/ConfParams.h"
#include "configuration/JuxConfigurationGlobal.h"
#include "configuration/MajorConfItem.h"

#include <QChar>
#include <QFont>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMainWindow;

namespace ZuvConf {

// The registry behind the settings window: settings classes (pages) and their items in
// declaration order, each item bound to a variable of the owning code through ConfStorage and
// to the factory of its editor row. Also the language and start-at-log-on settings, the reader
// of the older settings file and restore-all-defaults. GUI thread only.
class JUXCONFIGURATION_EXPORT ZuvConfManage : public QObject
{
    Q_OBJECT
public:
    // The process-wide manager. Tests may construct managers of their own.
    static ZuvConfManage* instance();
    explicit ZuvConfManage(QObject* parent = nullptr);
    ~ZuvConfManage() override;

    // Builders: the description (an untranslated source text), the builder's own arguments, the
    // names and, where taken, the editor factory (empty: the standard row). Each registers the
    // variable under the item's key, so the key's default is the variable's value now, and
    // returns the stored item, which stays valid as long as the manager.
    ConfItem* addConfBool(const char* desc, bool* variable, const QString& majorName,
                          const QString& secondName, const QString& thirdName = QString(),
                          WidgetCreateFunc factory = {});
    ConfItem* addConfBool(bool* variable, const ConfParams& params, WidgetCreateFunc factory = {});
    ConfItem* addConfInt32(const char* desc, int* variable, const QString& majorName,
                           const QString& secondName, const QString& thirdName = QString(),
                           WidgetCreateFunc factory = {});
    ConfItem* addConfInt32(int* variable, const ConfParams& params, WidgetCreateFunc factory = {});
    ConfItem* addConfQColor(const char* desc, QColor* variable, const QString& majorName,
                            const QString& secondName, const QString& thirdName = QString(),
                            WidgetCreateFunc factory = {});
    ConfItem* addConfQColor(QColor* variable, const ConfParams& params, WidgetCreateFunc factory = {});
    ConfItem* addConfQFont(const char* desc, QFont* variable, const QString& majorName,
                           const QString& secondName, const QString& thirdName = QString(),
                           WidgetCreateFunc factory = {});
    ConfItem* addConfQFont(QFont* variable, const ConfParams& params, WidgetCreateFunc factory = {});
    ConfItem* addConfQKeySequence(const char* desc, QKeySequence* variable, const QString& majorName,
                                  const QString& secondName, const QString& thirdName = QString(),
                                  WidgetCreateFunc factory = {});
    ConfItem* addConfQKeySequence(QKeySequence* variable, const ConfParams& params,
                                  WidgetCreateFunc factory = {});
    // No standard row: without a factory the item has no editor.
    ConfItem* addConfQString(const char* desc, QString* variable, const QString& majorName,
                             const QString& secondName, const QString& thirdName = QString(),
                             WidgetCreateFunc factory = {});
    ConfItem* addConfInt32WithCombobox(const char* desc, const QList<const char*>& texts, int* variable,
                                       const QString& majorName, const QString& secondName,
                                       const QString& thirdName = QString());
    ConfItem* addConfInt32WithCombobox(const char* desc, const QList<const char*>& texts,
                                       const QList<int>& values, int* variable, const QString& majorName,
                                       const QString& secondName, const QString& thirdName = QString());
    // The row takes its choices from the item's properties.
    ConfItem* addConfInt32WithCombobox(int* variable, const ConfParams& params);
    ConfItem* addConfStrWithCombobox(const char* desc, const QStringList& texts, QString* variable,
                                     const QString& majorName, const QString& secondName,
                                     const QString& thirdName = QString());
    // Stored per operating system.
    ConfItem* addConfMouseAction(const char* desc, int* variable, int kind, const QString& majorName,
                                 const QString& secondName, const QString& thirdName = QString());
    // Every change of the value switches the interface language.
    void addConfLanguage(const char* desc, QString* variable, const QString& majorName,
                         const QString& secondName, const QString& thirdName = QString());
    // Every change of the value adds or removes the program's start at log-on.
    void addConfAutoRun(const char* desc, bool* variable, const QString& majorName, const QString& secondName,
                        const QString& thirdName = QString());

    // Appends a copy; registers nothing in the store.
    ConfItem* addConfItem(const ConfItem& item);
    MajorConfItem* addMajorConfItemIfNotExist(const QString& name);
    MajorConfItem* getMajorConfItemByName(const QString& name) const;
    QList<ConfItem*> getConfItemList(const QString& name) const;
    QList<MajorConfItem*> majorConfItems() const;
    void setConfigClassFlag(const QString& name, int flags);
    void setMajorWidget(const QString& name, std::function<QWidget*(QWidget* parent)> factory);
    void setIconMap(const QMap<QString, QChar>& iconMap);
    const QMap<QString, QChar>& iconMap() const { return mIconMap; }
    ConfItem* languageItem() const { return mLanguageItem; }

    QMainWindow* ShowWindow(const QString& className = QString());
    void closeConfigWindow();
    void setWindowStayOnTop(bool onTop);

    void restoreAllDefault();
    void saveToFile();
    // Reads the older settings file ("config.json") into the declared items, then applies the
    // language.
    void loadFromFile(const QString& path);
    QString configFilePath() const { return mConfigFilePath; }
    void runAfterLoadFromFile();

    // Called first by restoreAllDefault.
    std::function<void()> restoreAllDefaultHook;

signals:
    void sigLanguageChange();

private:
    template <class T>
    ConfItem* addItem(T* variable, const ConfParams& params, const WidgetCreateFunc& factory,
                      const WidgetCreateFunc& standardRow);
    ConfItem* getItemByName(const QString& majorName, const QString& secondName,
                            const QString& thirdName) const;
    void applyLanguage();

    std::vector<std::unique_ptr<ConfItem>> mConfItems;
    std::vector<std::unique_ptr<MajorConfItem>> mMajorConfItems;
    QString mConfigFilePath;
    ConfItem* mLanguageItem = nullptr;
    QMap<QString, QChar> mIconMap;
};

} // namespace ZuvConf
