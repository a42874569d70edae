#include "pins/PinRecordInference.h"

#include "pins/PinWindowData.h"
#include "pins/PinWindowKind.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRect>
#include <QRegularExpression>

namespace PinRecordInferenceDetail {

// A pin's base name is the time it was made: "yyyy-MM-dd_hh-mm-ss-<n>".
QDateTime timeInName(const QString& basename)
{
    static const QRegularExpression name(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})-\\d+$"));
    const QRegularExpressionMatch match = name.match(basename);
    return match.hasMatch() ? QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd_hh-mm-ss"))
                            : QDateTime();
}

} // namespace PinRecordInferenceDetail

QStringList PinRecordInference::lostColumns()
{
    return {QStringLiteral("pinOnScreen"), QStringLiteral("group"), QStringLiteral("title"),
            QStringLiteral("device"), QStringLiteral("collect")};
}

QVariantMap PinRecordInference::rowOf(const PinWindowData& data, const QString& basename,
                                      const QString& metaPath, const QList<PinWindowKind>& kinds,
                                      QString* why)
{
    // Without its place the pin would not open, and its files would go with the failed attempt.
    const QRect place = data.value(QStringLiteral("SrcGeometry")).toRect();
    if (place.isEmpty()) {
        *why = QStringLiteral("no place");
        return {};
    }
    QString type;
    for (const PinWindowKind& kind : kinds) {
        if (kind.fromDataItem && kind.ownsDataFile && kind.ownsDataFile(data, basename)) {
            type = kind.name;
            break;
        }
    }
    if (type.isEmpty()) {
        *why = QStringLiteral("no kind owns it");
        return {};
    }
    const QFileInfo file(metaPath);
    QDateTime created = PinRecordInferenceDetail::timeInName(basename);
    if (!created.isValid()) {
        created = file.birthTime().isValid() ? file.birthTime() : file.lastModified();
    }
    // The file is written last when the pin closes or the program quits.
    const QDateTime lastWritten = file.lastModified().isValid() ? file.lastModified() : created;
    QVariantMap row{{QStringLiteral("type"), type},
                    {QStringLiteral("saveBasename"), basename},
                    {QStringLiteral("posX"), place.x()},
                    {QStringLiteral("posY"), place.y()},
                    {QStringLiteral("pinOnScreen"), false},
                    {QStringLiteral("createTime"), created},
                    {QStringLiteral("closeTime"), qMax(created, lastWritten)},
                    {QStringLiteral("device"), QStringLiteral("")}};
    const QVariant text = data.value(QStringLiteral("MimeText"));
    if (text.type() == QVariant::String) {
        row.insert(QStringLiteral("mimeText"), text);
    }
    return row;
}
