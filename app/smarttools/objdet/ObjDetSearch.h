#pragma once

// What the mosaic selector offers in an area: the pixel detection's regions beside the text and
// the codes, the text blocks with their sensitive strings and the codes, merged. It touches no
// item or widget, so it runs on any thread (it takes seconds on a dense page).

#include "smarttools/objdet/ObjDetDocuments.h"
#include "smarttools/objdet/ObjDetObject.h"

#include <QImage>
#include <QJsonDocument>
#include <QMap>
#include <QString>
#include <QVector>

struct ObjDetSearchResult
{
    QVector<ObjDetObject> objects;
    // Equal texts share one id.
    QMap<QString, int> textIds;
    QVector<ParsedBlock> blocks;
    ParsedCodes codes;
};

// A null image leaves the pixel detection out (logged).
ObjDetSearchResult searchObjDetObjects(const QImage& image, const QJsonDocument& text, const QJsonDocument& codes);
