#include "tutorial/pieces/CopyFormatMenu.h"

#include "tutorial/pieces/PieceDrawing.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QFontMetricsF>

#include <algorithm>

CopyFormatMenu::CopyFormatMenu(QWidget* parent) : SceneGraphic(parent) {}

QStringList CopyFormatMenu::labels() const
{
    return {tr("Copy LaTeX code"), tr("Copy text"),         tr("Copy formula image"),
            tr("Copy as MathML"),  tr("Copy as AsciiMath"), tr("Copy as Typst")};
}

double CopyFormatMenu::rowHeight() const
{
    return std::max(QFontMetricsF(sceneFont(10, 50)).height() + 8, 25.0);
}

QSizeF CopyFormatMenu::logicalSize() const
{
    const QFontMetricsF metrics(sceneFont(10, 50));
    double widest = 0;
    const QStringList entries = labels();
    for (const QString& entry : entries) {
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    }
    return QSizeF(std::max(212.0, widest + 48), entries.size() * rowHeight() + 14);
}

void CopyFormatMenu::paintGraphic(QPainter& painter)
{
    const JuxWidget2::SemanticTheme& theme = ColorTheme();
    const QSizeF size = logicalSize();
    const double row = rowHeight();
    painter.setPen(PieceDrawing::framePen(TutorialColors::divider(theme), 1));
    painter.setBrush(TutorialColors::surface(theme));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);

    const QRectF highlight(8, 8, size.width() - 16, row - 1);
    painter.setPen(PieceDrawing::framePen(TutorialColors::accent(theme), 1));
    painter.setBrush(TutorialColors::accentSoft(theme));
    painter.drawRoundedRect(highlight, 4, 4);

    painter.setFont(sceneFont(10, 50));
    const QStringList entries = labels();
    for (int i = 0; i < entries.size(); ++i) {
        painter.setPen(i == 0 ? TutorialColors::accent(theme) : TutorialColors::foreground(theme));
        painter.drawText(QRectF(20, 8 + i * row, size.width() - 48, row - 1),
                         Qt::AlignLeft | Qt::AlignVCenter, entries.at(i));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(TutorialColors::accent(theme));
    painter.drawEllipse(QRectF(size.width() - 24, highlight.center().y() - 4, 8, 8));
}
