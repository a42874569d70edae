// A settings store for the configuration fuzz targets: one key of every value type, bound to
// variables it owns, one key kept for this system only, one stored per system ("#s.win"), and a
// class of dynamic keys of each kind.
#pragma once

#include "configuration/ConfStorage.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeySequence>
#include <QStringList>

#include <map>

class FuzzConfStore
{
public:
    FuzzConfStore()
    {
        store.registerConf(QStringLiteral("Ui.Color"), &color);
        store.registerConf(QStringLiteral("Ui.Count"), &count);
        store.registerConf(QStringLiteral("Ui.Ratio"), &ratio);
        store.registerConf(QStringLiteral("Ui.Flag"), &flag);
        store.registerConf(QStringLiteral("Ui.Text"), &text);
        store.registerConf(QStringLiteral("Ui.Font"), &font);
        store.registerConf(QStringLiteral("Ui.Keys"), &keys);
        store.registerConf(QStringLiteral("Ui.Object"), &object);
        store.registerConf(QStringLiteral("Ui.Array"), &array);
        store.registerConf(QStringLiteral("Ui.List"), &list);
        store.registerConf(QStringLiteral("Local.Path"), &localPath);
        store.setFlag(QStringLiteral("Local.Path"), ConfStorage::FlagSystemLocal, true);
        store.registerConf(QStringLiteral("Os.Keys"), &osKeys);
        store.setFlag(QStringLiteral("Os.Keys"), ConfStorage::FlagSystemIndependent, true);

        for (const QString& prefix : {QStringLiteral("Grp."), QStringLiteral("Sys.")}) {
            ConfStorage::DynamicConfClass groups;
            groups.keyPrefix = prefix;
            groups.createFunc = [this](const QString& key, const QJsonValue& value) {
                dynamic[key] = value.toObject();
                store.registerConf(key, &dynamic[key]);
            };
            groups.removeFunc = [this](const QString& key) { dynamic.erase(key); };
            groups.flags = prefix == QStringLiteral("Sys.") ? ConfStorage::FlagSystemIndependent : 0;
            store.registerDynamicConfClass(groups);
        }
        store.addDynamicConfPreset(QStringLiteral("Grp.Default"), QJsonObject{{QStringLiteral("name"), 1}});
        store.addDynamicConfPreset(QStringLiteral("Sys.Default"), QJsonObject{{QStringLiteral("name"), 2}});
    }

    ConfStorage store;
    QColor color{Qt::red};
    int count = 3;
    double ratio = 1.5;
    bool flag = true;
    QString text = QStringLiteral("text");
    QFont font;
    QKeySequence keys{QStringLiteral("Ctrl+Shift+A")};
    QJsonObject object{{QStringLiteral("a"), 1}};
    QJsonArray array{1, 2};
    QStringList list{QStringLiteral("x")};
    QString localPath = QStringLiteral("/tmp");
    QString osKeys = QStringLiteral("Ctrl+1");
    std::map<QString, QJsonObject> dynamic;
};
