#include "tablerec/TableExportFormat.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace TableExportFormat {

namespace {

const QString kLineBreak = QStringLiteral("<br style=\"mso-data-placement:same-cell\"/>");

QString unifiedLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString cellStyle(const QAbstractItemModel* model, int row, int column, int contentAlignment)
{
    const QModelIndex index = model->index(row, column);
    QStringList declarations;
    const QVariant value = index.data(Qt::EditRole);
    if (!index.data(Qt::CheckStateRole).isValid() && value.userType() == QMetaType::QString) {
        declarations << QStringLiteral("mso-number-format:'\\@'");
    }
    int alignment = index.data(Qt::TextAlignmentRole).toInt();
    const int horizontal[] = {0, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (contentAlignment >= 1 && contentAlignment <= 3) {
        alignment = (alignment & ~0xF) | horizontal[contentAlignment];
    }
    if (alignment & Qt::AlignRight) {
        declarations << QStringLiteral("text-align:right");
    } else if (alignment & Qt::AlignHCenter) {
        declarations << QStringLiteral("text-align:center");
    } else if (alignment & Qt::AlignLeft) {
        declarations << QStringLiteral("text-align:left");
    }
    if (alignment & Qt::AlignTop) {
        declarations << QStringLiteral("vertical-align:top");
    } else if (alignment & Qt::AlignBottom) {
        declarations << QStringLiteral("vertical-align:bottom");
    } else if (alignment & Qt::AlignVCenter) {
        declarations << QStringLiteral("vertical-align:middle");
    }
    return declarations.isEmpty() ? QString() : QStringLiteral(" style=\"%1\"").arg(declarations.join(QLatin1Char(';')));
}

} // namespace

QString cellText(const QAbstractItemModel* model, int row, int column)
{
    const QModelIndex index = model->index(row, column);
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid()) {
        return check.toInt() == Qt::Checked ? QStringLiteral("true") : QStringLiteral("false");
    }
    return index.data(Qt::EditRole).toString();
}

QString buildText(const QAbstractItemModel* model, const TableEditRange& range)
{
    if (!model || !range.isValid()) {
        return {};
    }
    QStringList rows;
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        QStringList cells;
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            QString text = unifiedLineEnds(cellText(model, r, c));
            if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('"'))) {
                text.replace(QLatin1String("\""), QLatin1String("\"\""));
                text = QLatin1Char('"') + text + QLatin1Char('"');
            }
            cells << text;
        }
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1String("\r\n"));
}

QString buildHtml(const QAbstractItemModel* model, const TableEditRange& range, const QList<MergedRegion>& regions,
                  const std::function<int(int)>& columnWidth, int borderStyle, int contentAlignment)
{
    if (!model || !range.isValid()) {
        return {};
    }
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><style>");
    switch (borderStyle) {
    case 1:
        html += QStringLiteral("table{border-collapse:collapse;border:1px solid #888;}td{border:none;padding:4px 8px;"
                               "min-width:48px;white-space:nowrap;}");
        break;
    case 2:
        html += QStringLiteral("table{border-collapse:collapse;}td{border:1px solid #888;padding:4px 8px;"
                               "min-width:48px;white-space:nowrap;}");
        break;
    default:
        html += QStringLiteral("table{border-collapse:collapse;}td{border:none;padding:4px 8px;min-width:48px;"
                               "white-space:nowrap;}");
        break;
    }
    html += QStringLiteral("body{font-family:Arial,Microsoft YaHei,sans-serif;}br{mso-data-placement:same-cell;}"
                           "</style></head><body><table><colgroup>");
    for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
        html += QStringLiteral("<col style=\"width:%1px\">").arg(qMax(48, columnWidth ? columnWidth(c) : 48));
    }
    html += QStringLiteral("</colgroup>");

    // Spans start at a region's first cell inside the range and are cut to it; the rest of the
    // region is covered.
    QHash<quint64, QPair<int, int>> spans;
    QSet<quint64> covered;
    auto key = [](int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); };
    for (const MergedRegion& region : regions) {
        if ((region.rowSpan <= 1 && region.columnSpan <= 1) || region.row < range.firstRow || region.row > range.lastRow ||
            region.column < range.firstColumn || region.column > range.lastColumn) {
            continue;
        }
        const int rowSpan = qMin(region.lastRow(), range.lastRow) - region.row + 1;
        const int columnSpan = qMin(region.lastColumn(), range.lastColumn) - region.column + 1;
        spans.insert(key(region.row, region.column), {rowSpan, columnSpan});
        for (int r = region.row; r < region.row + rowSpan; ++r) {
            for (int c = region.column; c < region.column + columnSpan; ++c) {
                if (r != region.row || c != region.column) {
                    covered.insert(key(r, c));
                }
            }
        }
    }
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            if (covered.contains(key(r, c))) {
                continue;
            }
            html += QStringLiteral("<td");
            const auto span = spans.constFind(key(r, c));
            if (span != spans.constEnd()) {
                if (span->first > 1) {
                    html += QStringLiteral(" rowspan=\"%1\"").arg(span->first);
                }
                if (span->second > 1) {
                    html += QStringLiteral(" colspan=\"%1\"").arg(span->second);
                }
            }
            html += cellStyle(model, r, c, contentAlignment);
            html += QLatin1Char('>');
            html += unifiedLineEnds(cellText(model, r, c)).toHtmlEscaped().replace(QLatin1String("\n"), kLineBreak);
            html += QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace TableExportFormat
