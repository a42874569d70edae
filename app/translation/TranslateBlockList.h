#pragma once

#include "translation/TranslateBlock.h"

#include <QJsonDocument>
#include <QList>
#include <QString>

// The translated blocks of a picture, as the engines report them and image pins keep them.
struct TranslateBlockList
{
    TranslateBlockList() = default;
    // An array of blocks, or an object with "lang", "coordinateSpace" and "blocks"; anything
    // else is the empty list. Every array element gives one block, a broken one the default.
    explicit TranslateBlockList(const QJsonDocument& document);

    QJsonDocument toJson() const;
    // Scales device-pixel corners by `ratio` once; the list counts as logical afterwards.
    void toLogicalCoordinates(double ratio);

    QList<TranslateBlock> blocks;
    QString lang;
    bool logicalCoordinates = false;
};
