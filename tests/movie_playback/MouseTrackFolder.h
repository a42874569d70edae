#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

// A "Mouse" folder of a recording as the recorder leaves it, written piece by piece.
class MouseTrackFolder
{
public:
    MouseTrackFolder() { QDir(path()).mkpath(QStringLiteral("cursors")); }

    QString path() const { return m_dir.filePath(QStringLiteral("Mouse")); }
    QString file(const QString& name) const { return path() + QLatin1Char('/') + name; }

    // A square cursor of one colour saved as PNG at `imagePath`.
    static void writeCursorImage(const QString& imagePath, const QColor& color, int side)
    {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(color);
        QDir().mkpath(QFileInfo(imagePath).absolutePath());
        image.save(imagePath, "PNG");
    }

    static QJsonObject cursorEntry(const QString& id, const QString& image, QPoint hotspot,
                                   double ratio = 1.0)
    {
        return {{"id", id},
                {"image", image},
                {"hotspot_x", hotspot.x()},
                {"hotspot_y", hotspot.y()},
                {"device_pixel_ratio", ratio}};
    }

    // One cursor "c" of `side` pixels with its hotspot, and the list naming it.
    void writeCursor(const QColor& color = Qt::red, int side = 8, QPoint hotspot = {2, 3}, double ratio = 1.0)
    {
        writeCursorImage(file(QStringLiteral("cursors/c.png")), color, side);
        writeCursorList({cursorEntry(QStringLiteral("c"), QStringLiteral("c.png"), hotspot, ratio)});
    }
    void writeCursorList(const QJsonArray& cursors)
    {
        write(QStringLiteral("cursor.json"),
              QJsonDocument(QJsonObject{{"cursors", cursors}, {"total_types", cursors.size()}}).toJson());
    }
    void writeMoves(const QJsonArray& moves)
    {
        write(QStringLiteral("mousemoves-0.json"), QJsonDocument(moves).toJson());
    }
    void writeClicks(const QJsonArray& clicks)
    {
        write(QStringLiteral("mouseclicks-0.json"), QJsonDocument(clicks).toJson());
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }

    static QJsonObject move(int frame, int x, int y, const QString& cursor = QStringLiteral("c"))
    {
        return {{"frame", frame},          {"x", x},           {"y", y},
                {"timestamp", frame * 40}, {"cursor", cursor}, {"action", "move"}};
    }
    static QJsonObject hide(int frame)
    {
        return {{"frame", frame},          {"x", -1},      {"y", -1},
                {"timestamp", frame * 40}, {"cursor", ""}, {"action", "hide"}};
    }
    static QJsonObject button(const QString& action, int frame, qint64 ms,
                              const QString& which = QStringLiteral("left"), QPoint at = {50, 50})
    {
        return {{"frame", frame},   {"x", at.x()},     {"y", at.y()},  {"timestamp", double(ms)},
                {"action", action}, {"button", which}, {"cursor", "c"}};
    }
    static QJsonObject wheel(int frame, int delta, bool horizontal = false, QPoint at = {50, 50})
    {
        return {{"frame", frame},          {"x", at.x()},  {"y", at.y()},  {"timestamp", frame * 40},
                {"action", "wheel"},       {"button", ""}, {"cursor", ""}, {"delta", delta},
                {"horizontal", horizontal}};
    }

    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
