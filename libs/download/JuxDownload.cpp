#include "download/JuxDownload.h"
#include "utils/AppBound.h"

#include "download/JuxDownloadItem.h"
#include "network/JuxNetwork.h"

JuxDownload::JuxDownload() : QObject(nullptr) {}

JuxDownload::~JuxDownload()
{
    const QList<JuxDownloadItem*> items = m_items;
    m_items.clear();
    for (JuxDownloadItem* item : items) {
        item->cancel();
        delete item;
    }
}

JuxDownload* JuxDownload::getInstance()
{
    return AppBound<JuxDownload>::get([] { return new JuxDownload; });
}

JuxDownloadItem* JuxDownload::download(const QString& taskName, const QStringList& urls,
                                       const QString& targetPath, const QString& expectedMd5)
{
    if (JuxDownloadItem* existing = downloadItem(taskName)) {
        if (existing->matchesRequest(urls, targetPath, expectedMd5)) {
            if (existing->getStatus() == JuxDownloadItem::Downloading) {
                return existing;
            }
            if (existing->getStatus() == JuxDownloadItem::Finished && existing->hasValidTargetFile()) {
                existing->replayCompleted();
                return existing;
            }
        }
        cancel(existing);
    }
    auto* item = new JuxDownloadItem(JuxNetwork::instance()->networkAccessManager(), urls, targetPath,
                                     expectedMd5, taskName);
    item->setObjectName(taskName);
    m_items.append(item);
    return item;
}

JuxDownloadItem* JuxDownload::download(const QString& taskName, const QString& url, const QString& targetPath,
                                       const QString& expectedMd5)
{
    return download(taskName, QStringList{url}, targetPath, expectedMd5);
}

JuxDownloadItem* JuxDownload::downloadItem(const QString& taskName)
{
    for (JuxDownloadItem* item : std::as_const(m_items)) {
        if (item->objectName() == taskName) {
            return item;
        }
    }
    return nullptr;
}

QList<JuxDownloadItem*> JuxDownload::downloadItems() const
{
    return m_items;
}

void JuxDownload::cancel(JuxDownloadItem* item)
{
    if (!item || !m_items.removeOne(item)) {
        return;
    }
    item->cancel();
    item->deleteLater();
}

QString JuxDownload::sanitizeFileName(const QString& name)
{
    static const QString unsafe = QStringLiteral("\"<>:/\\|?*");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        out += (c.unicode() < 32 || unsafe.contains(c)) ? QLatin1Char('-') : c;
    }
    out = out.trimmed();
    while (out.endsWith(QLatin1Char('.'))) {
        out.chop(1);
    }
    // Dots and blanks alone name no file of ours ("." and ".." least of all).
    bool onlyDotsAndSpaces = true;
    for (const QChar c : std::as_const(out)) {
        if (c != QLatin1Char('.') && !c.isSpace()) {
            onlyDotsAndSpaces = false;
            break;
        }
    }
    return onlyDotsAndSpaces ? QStringLiteral("download") : out;
}
