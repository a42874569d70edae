#pragma once

// Sensitive strings inside recognised text lines (e-mail addresses, mobile telephone numbers,
// IPv4 addresses, URLs, numbers) and where their characters lie on the line's box.

#include "smarttools/objdet/ObjDetDocuments.h"

#include <QPointF>
#include <QString>
#include <QVector>

struct SensitiveMatch {
    int kind = 0;
    // Character positions, both included.
    int start = 0;
    int end = 0;
    QVector<QPointF> polygon;
};

// Full-width brackets and CJK angle/tortoise-shell brackets become their ASCII forms.
QString normaliseObjDetText(const QString& text);
// Non-overlapping matches, in the order accepted: by pattern, then by position.
QVector<SensitiveMatch> findSensitiveText(const QString& text);
// Gives each match whose characters have positions on the line its four corners.
void placeMatches(QVector<SensitiveMatch>& matches, const ParsedLine& line);
