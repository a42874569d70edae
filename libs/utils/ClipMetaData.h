#pragma once

#include "utils/ImageBorderParams.h"
#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class QMimeData;

// Where a copied screenshot stood and how it looked; travels as JSON under the MIME format
// "VelmoData" so that a pin made from the clipboard comes back in place.
class JUXUTILS_EXPORT ClipMetaData
{
public:
    static constexpr int kUnsetPos = -2147483647;

    QPoint pastePos{kUnsetPos, kUnsetPos};
    double borderRadius = 0;
    double devicePixelRatio = 1.0;
    QString winTitle;
    QString processName;
    ImageBorderParams borderParams;

    bool hasPastePos() const { return pastePos.x() != kUnsetPos; }

    // Compact JSON holding only the members that differ from their defaults.
    QByteArray toJson() const;
    // Defaults, overridden by every member present; anything but a JSON object gives the defaults.
    static ClipMetaData fromJson(const QByteArray& json);

    bool operator==(const ClipMetaData& other) const;
};

JUXUTILS_EXPORT extern const char* const kVelmoMimeFormat;

// A null metadata pointer stores the format with no bytes.
JUXUTILS_EXPORT void SetClipMetaDataToMimeData(QMimeData* target, const ClipMetaData* metadata);
JUXUTILS_EXPORT ClipMetaData GetClipMetaDataToMimeData(const QMimeData* mime);

// MD5 of the content a user sees (image, colour, HTML, text, URLs); "VelmoData" does not count.
JUXUTILS_EXPORT QByteArray CalcMimieDataHash(const QMimeData* mime);

// A process-wide copy of every format of some MIME data, kept in memory.
JUXUTILS_EXPORT void SaveQMimeData(const QMimeData* source);
JUXUTILS_EXPORT void LoadQMimeData(QMimeData* target);
// Reads every format; useful under a debugger, writes nothing.
JUXUTILS_EXPORT void ShowQMimeDataInfo(const QMimeData* mime);
