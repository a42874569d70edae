#pragma once

#include <QJsonObject>
#include <QPoint>
#include <QString>

// One translated text block of a picture: its four corners and its text before and after.
struct TranslateBlock
{
    TranslateBlock() = default;
    // Missing or malformed corners ("x,y" each) give the default block, texts included.
    explicit TranslateBlock(const QJsonObject& object);

    QJsonObject toJson() const;

    QPoint pt0;
    QPoint pt1;
    QPoint pt2;
    QPoint pt3;
    QString text;
    QString srcText;
};
