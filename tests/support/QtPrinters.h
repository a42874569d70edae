#pragma once

// Readable GoogleTest failure messages for Qt values; the build includes it in every test source
// (not in a test's moc file, which defines VELMO_NO_QT_PRINTERS).
#ifndef VELMO_NO_QT_PRINTERS
#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << "QByteArray(\"" << b.toStdString() << "\")"; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    for (int i = 0; i < l.size(); ++i) {
        *os << (i ? ", " : "") << '"' << l[i].toStdString() << '"';
    }
    *os << ']';
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "QPoint(" << p.x() << ',' << p.y() << ')'; }
inline void PrintTo(const QPointF& p, std::ostream* os) { *os << "QPointF(" << p.x() << ',' << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << 'x' << s.height() << ')'; }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
inline void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << "QRectF(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
inline void PrintTo(const QColor& c, std::ostream* os) { *os << "QColor(" << c.name(QColor::HexArgb).toStdString() << ')'; }
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << "QVariant(" << v.typeName() << ", \"" << v.toString().toStdString() << "\")";
}
inline void PrintTo(const QUrl& u, std::ostream* os) { *os << "QUrl(\"" << u.toString().toStdString() << "\")"; }

#endif
