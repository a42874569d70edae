#pragma once

// Sensitive strings inside recognised text lines (e-mail addresses, mobile telephone numbers,
// IPv4 addresses, URLs, IBANs and payment card numbers, numbers) and where their characters lie
// on the line's box.

#include "smarttools/objdet/ObjDetDocuments.h"

#include <QPair>
#include <QPointF>
#include <QString>
#include <QVector>

#include <functional>

struct SensitiveMatch
{
    int kind = 0;
    // Character positions, both included.
    int start = 0;
    int end = 0;
    QVector<QPointF> polygon;
};

// Full-width brackets and CJK angle/tortoise-shell brackets become their ASCII forms.
QString normaliseObjDetText(const QString& text);
// The telephone numbers of every region in a text: character ranges, both ends included.
using PhoneNumberFinder = std::function<QVector<QPair<int, int>>(const QString&)>;

// Non-overlapping matches, in the order accepted: by pattern (after the links the IBANs and card
// numbers, then the world's telephone numbers from `worldPhones` when given), then by position. A match spans the recognition's
// word breaks: a space beside the punctuation inside an address, a link or a number ("alice.
// wong@example.com") does not end it, and the match covers the whole run.
QVector<SensitiveMatch> findSensitiveText(const QString& text, const PhoneNumberFinder& worldPhones = {});
// Gives each match whose characters have positions on the line its four corners.
void placeMatches(QVector<SensitiveMatch>& matches, const ParsedLine& line);
