#include "widget2/InputHelpers.h"

#include "platform/kits/VelmoIcon.h"

#include <QLineEdit>
#include <QPainter>

namespace JuxWidget2 {
namespace Internal {

const char* const InputHelpers::kLineEditStyleSheet = "QLineEdit { background: transparent; border: none; padding: 0; }";

void InputHelpers::makeTransparent(QLineEdit* editor, QObject* filter)
{
    editor->setAutoFillBackground(false);
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setFrame(false);
    editor->installEventFilter(filter);
    editor->setStyleSheet(QString::fromLatin1(kLineEditStyleSheet));
    editor->setTextMargins(0, 0, 0, 0);
}

QColor InputHelpers::halfAlpha(const QColor& colour)
{
    QColor out = colour;
    out.setAlphaF(colour.alphaF() * 0.5);
    return out;
}

void InputHelpers::setRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role, halfAlpha(colour));
}

void InputHelpers::setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
}

void InputHelpers::fillGlyph(QPainter& painter, QChar glyph, const QRectF& rect, const QColor& colour)
{
    const QPainterPath path = getVelmoIconFontPath(glyph, rect.width());
    if (path.isEmpty()) {
        return;
    }
    painter.save();
    painter.translate(rect.center() - path.boundingRect().center());
    painter.fillPath(path, colour);
    painter.restore();
}

} // namespace Internal
} // namespace JuxWidget2
