#pragma once

// One object the mosaic selector offers, and the measures its list passes compare objects by.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

enum ObjDetKind {
    ObjDetText = 0,
    ObjDetNumber = 1,
    ObjDetPhone = 2,
    ObjDetEmail = 3,
    ObjDetIP = 4,
    ObjDetURL = 5,
    ObjDetNickname = 6,
    ObjDetAvatar = 7,
    ObjDetButton = 8,
    ObjDetQRCode = 9,
    // Bank account numbers and payment card numbers, each with its check digits right.
    ObjDetIban = 10,
    ObjDetPaymentCard = 11,
    ObjDetLastKind = ObjDetPaymentCard,
};

struct ObjDetObject {
    QRectF rect;
    int kind = ObjDetText;
    int id = 0;
    QString text;
    // Counts as the object's shape only with at least 3 points.
    QVector<QPointF> polygon;
};

bool isKnownObjDetKind(int kind);
// Text and Number are generic; every other known kind is specific.
bool isSpecificObjDetKind(int kind);
// The kinds the mosaic hides by itself: what tells of a person, an account or a place to reach.
bool isPrivateObjDetKind(int kind);
// The kinds read from the recognised text, hidden as text is.
bool isTextObjDetKind(int kind);
int objDetKindPriority(int kind);

double rectArea(const QRectF& r);
double shapeArea(const ObjDetObject& object);
double shapeOverlap(const ObjDetObject& a, const ObjDetObject& b);
bool nearlySame(const QRectF& a, const QRectF& b);
