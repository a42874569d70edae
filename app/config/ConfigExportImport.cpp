#include "config/ConfigExportImport.h"

#include "configuration/ConfStorage.h"
#include "actions/VelmoActionManage.h"
#include "movie/config/JuxMovieConfig.h"
#include "platform/files/SafeFile.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

bool ConfigExportImport::exportToFile(const QString& path, QString* failure)
{
    const QByteArray text =
        QJsonDocument(ConfStorage::instance()->dumpConf(ConfStorage::DumpExport)).toJson(QJsonDocument::Compact);
    velmo::platform::WriteFailure written;
    if (!velmo::platform::SafeFile::writeAll(path, text, &written)) {
        qWarning().noquote() << "[ConfigExportImport::exportToFile] export failed:"
                             << describePathForLog(path) << written.detail;
        if (failure) {
            *failure = SaveFailureText(written, path);
        }
        return false;
    }
    return true;
}

bool ConfigExportImport::importFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[ConfigExportImport::importFromFile] can't read" << describePathForLog(path);
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    ConfStorage* store = ConfStorage::instance();
    const bool actionsExist = VelmoActionManage::exists();
    const QMap<QString, QString> scriptsBefore =
        actionsExist ? VelmoActionManage::instance()->actionScripts() : QMap<QString, QString>();
    if (!store->loadConf(text, ConfStorage::LoadImport)) {
        return false;
    }
    JuxMovieConfigRepair();
    if (actionsExist) {
        VelmoActionManage::instance()->holdChangedScripts(scriptsBefore);
    }
    store->saveToLocalConfFile();
    return true;
}
