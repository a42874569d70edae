#include "widget/PathPreviewEdit.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit's own room on either side of its text.
constexpr int kHorizontalMargin = 2;
} // namespace

PathPreviewEdit::PathPreviewEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, &PathPreviewEdit::onTextChanged);
}

QRect PathPreviewEdit::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

QString PathPreviewEdit::shownText() const
{
    if (hasFocus()) {
        return text();
    }
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, qMax(0, textRect().width()));
}

void PathPreviewEdit::paintEvent(QPaintEvent* event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = textRect();
    painter.setClipRect(area);
    // The line QLineEdit would write on, so that the text does not move when focus comes.
    const int lineHeight = fontMetrics().height();
    const QRect line(area.x(), area.y() + (area.height() - lineHeight + 1) / 2, area.width(), lineHeight);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void PathPreviewEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    updateToolTip();
}

void PathPreviewEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateToolTip();
    }
}

void PathPreviewEdit::onTextChanged()
{
    updateToolTip();
    update();
}

void PathPreviewEdit::updateToolTip()
{
    // Measured as without focus: the tooltip is for the shortened line.
    const bool elided =
        fontMetrics().elidedText(text(), Qt::ElideMiddle, qMax(0, textRect().width())) != text();
    const QString wanted = elided ? text() : QString();
    if (toolTip() == mOwnToolTip && wanted != mOwnToolTip) {
        setToolTip(wanted);
        mOwnToolTip = wanted;
    }
}
