#pragma once

// The recognition documents the mosaic selector reads: text blocks with their lines, and
// decoded codes with their corners. Missing keys read as empty, missing numbers as 0.

#include <QJsonDocument>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

struct ParsedLine {
    QVector<QPointF> box;
    QVector<double> centerPos;
    QVector<double> leftPos;
    QVector<double> rightPos;
    QString text;
};

struct ParsedBlock {
    QVector<QPointF> box;
    QVector<ParsedLine> lines;
};

struct ParsedCodes {
    QStringList texts;
    // Four corners per "posList" entry; may hold fewer entries than texts.
    QVector<QVector<QPointF>> corners;
};

QVector<ParsedBlock> parseTextDocument(const QJsonDocument& document);
ParsedCodes parseCodeDocument(const QJsonDocument& document);

// Smallest and largest x and y, each truncated toward zero; all zero without points.
QRect truncatedBoundingRect(const QVector<QPointF>& points);
// The rectangle between the rounded corners, both ends included.
QRect codeRect(const QVector<QPointF>& corners);
// The QRectF from the smallest to the largest point; null without points.
QRectF pointsBoundingRect(const QVector<QPointF>& points);
