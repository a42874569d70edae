#include "support/WindowFit.h"

#include "widget/WidgetTextFit.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace velmo::test {

namespace {

// A rounding pixel of the layouts is no cut.
constexpr int kFitSlack = 1;
constexpr int kFitHeightSlack = 4;

QString stripEllipsis(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1String("..."))) {
        text.chop(3);
    }
    while (text.endsWith(QChar(0x2026))) {
        text.chop(1);
    }
    while (text.startsWith(QChar(0x2026))) {
        text.remove(0, 1);
    }
    return text.trimmed();
}

QString named(const QString& className, const QString& objectName)
{
    return objectName.isEmpty() ? className : className + QLatin1Char(' ') + objectName;
}

MeasuredText measured(const WidgetTextFit::Piece& p)
{
    return {p.kind,   p.text,   QSize(p.needWidth, p.needHeight), QSize(p.haveWidth, p.haveHeight),
            p.elided, p.toolTip};
}

} // namespace

QString glyphNameFault(const QString& name)
{
    QChar glyph;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_PrivateUse) {
            glyph = glyph.isNull() ? c : glyph;
        } else if (c.isLetterOrNumber()) {
            return QString();
        }
    }
    if (glyph.isNull()) {
        return QString();
    }
    const QString code = QString::number(glyph.unicode(), 16).toUpper();
    return QStringLiteral("its spoken name is the icon glyph U+%1").arg(code);
}

QString textFault(const MeasuredText& t)
{
    if (t.kind == QLatin1String("toolTip")) {
        return t.need.width() > t.have.width() && t.have.width() > 0
                   ? QStringLiteral("tool tip %1 px wide on a screen of %2")
                         .arg(t.need.width())
                         .arg(t.have.width())
                   : QString();
    }
    const bool wide = t.need.width() > t.have.width() + kFitSlack;
    // A few pixels of padding under the text are no lost line.
    const bool high = t.need.height() > 0 && t.need.height() > t.have.height() + kFitHeightSlack;
    if (!wide && !high) {
        return QString();
    }
    // Shortened on purpose (at an end or in the middle), the whole text a hover away.
    if (t.elided && !t.toolTip.isEmpty()) {
        QStringList parts = stripEllipsis(t.text).split(QChar(0x2026), Qt::SkipEmptyParts);
        const bool whole =
            !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
                return t.toolTip.contains(part.trimmed());
            });
        if (whole) {
            return QString();
        }
    }
    return QStringLiteral("%1 '%2' needs %3x%4, has %5x%6")
        .arg(t.kind, t.text.left(60))
        .arg(t.need.width())
        .arg(t.need.height())
        .arg(t.have.width())
        .arg(t.have.height());
}

QList<FitFault> windowFitFaults(const QList<ShownWidget>& all, const QList<ShownWindow>& windows, int window)
{
    QList<FitFault> faults;
    if (window < 0 || window >= windows.size()) {
        return faults;
    }
    const ShownWindow& top = windows.at(window);
    const QRect frame = top.frame.width() > 1 && top.frame.height() > 1 ? top.frame : top.rect;
    // The tray icon's window is docked in the notification area, which places it (and may still
    // be growing to take it in): its place is the panel's, not the program's.
    const bool placedByThePanel = top.className == QLatin1String("QSystemTrayIconSys");
    if (top.workArea.isValid() && !placedByThePanel &&
        !top.workArea.adjusted(-kFitSlack, -kFitSlack, kFitSlack, kFitSlack).contains(frame)) {
        faults.append({QStringLiteral("window %1 '%2' at %3,%4 %5x%6 outside the work area %7,%8 %9x%10")
                           .arg(top.className, top.title)
                           .arg(frame.x())
                           .arg(frame.y())
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(top.workArea.x())
                           .arg(top.workArea.y())
                           .arg(top.workArea.width())
                           .arg(top.workArea.height()),
                       frame});
    }
    for (const ShownWidget& w : all) {
        if (w.windowIndex != window) {
            continue;
        }
        const QString who = named(w.className, w.objectName);
        for (const MeasuredText& t : w.texts) {
            const QString why = textFault(t);
            if (!why.isEmpty()) {
                faults.append({who + QStringLiteral(": ") + why, w.rect});
            }
        }
        if (const QString glyph = glyphNameFault(w.name); !glyph.isEmpty()) {
            faults.append({QStringLiteral("%1 %2: %3").arg(w.role, who, glyph), w.rect});
        }
        if (w.beyondParent) {
            faults.append({who + QStringLiteral(" stands beyond its parent"), w.rect});
        }
        if (w.scrollsSideways) {
            faults.append({who + QStringLiteral(" scrolls sideways"), w.rect});
        }
    }
    return faults;
}

QList<FitFault> windowFitFaults(const QWidget* window)
{
    QList<FitFault> faults;
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->isWindow() && child->isVisibleTo(window)) {
            widgets << child;
        }
    }
    for (const QWidget* w : widgets) {
        const QRect rect(w->mapTo(window, QPoint(0, 0)), w->size());
        const QString who = named(QString::fromLatin1(w->metaObject()->className()), w->objectName());
        for (const WidgetTextFit::Piece& p : WidgetTextFit::piecesOf(w)) {
            const QString why = textFault(measured(p));
            if (!why.isEmpty()) {
                faults.append({who + QStringLiteral(": ") + why, rect});
            }
        }
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))) {
            if (const QString glyph = glyphNameFault(node->text(QAccessible::Name)); !glyph.isEmpty()) {
                faults.append({who + QStringLiteral(": ") + glyph, rect});
            }
        }
        if (w != window && WidgetTextFit::beyondParent(w)) {
            faults.append({who + QStringLiteral(" stands beyond its parent"), rect});
        }
        if (WidgetTextFit::scrollsSideways(w)) {
            faults.append({who + QStringLiteral(" scrolls sideways"), rect});
        }
    }
    return faults;
}

QString describeFaults(const QList<FitFault>& faults)
{
    QStringList lines;
    for (const FitFault& f : faults) {
        lines << f.what;
    }
    return lines.join(QLatin1Char('\n'));
}

bool writeFramedPicture(QImage picture, const QPoint& origin, const QList<FitFault>& faults,
                        const QString& path)
{
    if (picture.isNull()) {
        return false;
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(QColor(230, 0, 40), 2));
        for (const FitFault& f : faults) {
            painter.drawRect(f.rect.translated(-origin).adjusted(0, 0, -1, -1));
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    return picture.save(path, "PNG");
}

} // namespace velmo::test
