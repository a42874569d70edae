#include "pins/kinds/text/PinGraphicsTextItem.h"

#include "base/GlobalSettings.h"
#include "saving/ClipboardUtils.h"
#include "keymouse/KeyMouseHelpers.h"
#include "pins/kinds/text/PinTextDocument.h"
#include "style/JuxStyleTheme.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

PinGraphicsTextItem::PinGraphicsTextItem(PinWindowText* pin, QGraphicsItem* parent)
    : QGraphicsTextItem(parent), mBackgroundColor(themeBackgroundColor()), mPin(pin)
{
    setDocument(new PinTextDocument(this));
    setAcceptHoverEvents(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

QString PinGraphicsTextItem::firstStyleAttribute(const QString& html)
{
    static const QRegularExpression styled(QStringLiteral("<([\\w]*)[^>]* style=\"([^>]*)\"[^>]*>"));
    const QRegularExpressionMatch match = styled.match(html);
    if (!match.hasMatch()) {
        return QString();
    }
    const QString tag = match.captured(1);
    if (tag != QLatin1String("div") && tag != QLatin1String("pre") && tag != QLatin1String("span")) {
        return QString();
    }
    return match.captured(2).replace(QStringLiteral("&quot"), QStringLiteral(" "));
}

QColor PinGraphicsTextItem::parseHtmlColor(const QString& value)
{
    static const QRegularExpression hex(QStringLiteral("\\s*#([0-9a-fA-F]*)"));
    static const QRegularExpression rgb(QStringLiteral("\\s*rgb\\((\\d{1,3}),\\s*(\\d{1,3}),\\s*(\\d{1,3})\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch hexMatch = hex.match(value);
    if (hexMatch.hasMatch()) {
        bool ok = false;
        const uint number = hexMatch.captured(1).toUInt(&ok, 16);
        const uint bits = ok ? number : 0;
        return QColor(int((bits >> 16) & 0xff), int((bits >> 8) & 0xff), int(bits & 0xff));
    }
    const QRegularExpressionMatch rgbMatch = rgb.match(value);
    if (rgbMatch.hasMatch()) {
        const int r = rgbMatch.captured(1).toInt();
        const int g = rgbMatch.captured(2).toInt();
        const int b = rgbMatch.captured(3).toInt();
        if (r > 255 || g > 255 || b > 255) {
            return QColor();
        }
        return QColor(r, g, b);
    }
    return QColor();
}

QColor PinGraphicsTextItem::themeTextColor()
{
    const QColor configured = GlobalSettings::instance().pin.textColor;
    if (configured.isValid()) {
        return configured;
    }
    return JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor PinGraphicsTextItem::themeBackgroundColor()
{
    const QColor configured = GlobalSettings::instance().pin.textBackgroundColor;
    if (configured.isValid()) {
        return configured;
    }
    return JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark ? QColor(39, 39, 39) : QColor(Qt::white);
}

void PinGraphicsTextItem::setSourceTexts(const QString& html, const QString& plainText)
{
    mHtml = html;
    mPlainText = plainText;
}

void PinGraphicsTextItem::applyFormat(bool showFormat)
{
    if (!mHtml.isEmpty() && showFormat) {
        setHtml(mHtml);
        QTextDocument* doc = document();
        QTextOption option = doc->defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        doc->setDefaultTextOption(option);
        // Preformatted and no-wrap blocks wrap like the rest, so long lines do not widen the pin.
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            if (format.hasProperty(QTextFormat::BlockNonBreakableLines) && format.nonBreakableLines()) {
                format.setNonBreakableLines(false);
                QTextCursor cursor(block);
                cursor.setBlockFormat(format);
            }
        }
        QString style = firstStyleAttribute(mHtml);
        if (style.isEmpty()) {
            style = mHtml;
        }
        static const QRegularExpression colorRule(QStringLiteral("(^|;)\\s*color\\s*:\\s*([^;]*);"));
        static const QRegularExpression backgroundRule(QStringLiteral("background-color\\s*:\\s*([^;]*);"));
        const QRegularExpressionMatch colorMatch = colorRule.match(style);
        QColor text = colorMatch.hasMatch() ? parseHtmlColor(colorMatch.captured(2)) : QColor();
        setDefaultTextColor(text.isValid() ? text : themeTextColor());
        const QRegularExpressionMatch backgroundMatch = backgroundRule.match(style);
        const QColor background = backgroundMatch.hasMatch() ? parseHtmlColor(backgroundMatch.captured(1)) : QColor();
        mBackgroundColor = background.isValid() ? background : themeBackgroundColor();
        return;
    }
    if (mPlainText.isEmpty() && !mHtml.isEmpty()) {
        setHtml(mHtml);
        mPlainText = toPlainText();
    }
    setHtml(QString());
    document()->clear();
    setPlainText(mPlainText);
    setDefaultTextColor(themeTextColor());
    mBackgroundColor = themeBackgroundColor();
}

void PinGraphicsTextItem::setSelectMode(bool on)
{
    if (on) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                Qt::LinksAccessibleByKeyboard);
        setCursor(Qt::IBeamCursor);
    } else {
        setTextInteractionFlags(Qt::NoTextInteraction);
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        setCursor(Qt::ArrowCursor);
    }
}

bool PinGraphicsTextItem::isSelectMode() const
{
    const Qt::TextInteractionFlags wanted =
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    return (textInteractionFlags() & wanted) == wanted;
}

bool PinGraphicsTextItem::hasSelection() const
{
    return textCursor().hasSelection();
}

void PinGraphicsTextItem::copyText(const QString& text, const QString& html)
{
    if (mHtml.isEmpty()) {
        ClipboardUtils::ClipSetText(text);
    } else {
        ClipboardUtils::ClipSetHtml(text, html);
    }
}

void PinGraphicsTextItem::copySelection()
{
    const QTextDocumentFragment fragment = textCursor().selection();
    copyText(fragment.toPlainText(), fragment.toHtml());
}

bool PinGraphicsTextItem::isBlankAt(const QPointF& pos) const
{
    const int hit = document()->documentLayout()->hitTest(pos, Qt::ExactHit);
    if (hit < 0) {
        return true;
    }
    const int count = document()->characterCount();
    for (int at = hit - 1; at <= hit + 1; ++at) {
        if (at >= 0 && at < count && !document()->characterAt(at).isSpace()) {
            return false;
        }
    }
    return true;
}

bool PinGraphicsTextItem::isReservedButton(QGraphicsSceneMouseEvent* event) const
{
    const int code = GetMouseActionButton(event);
    if (code == 0) {
        return false;
    }
    const GlobalSettings::PinMouse& mouse = GlobalSettings::instance().pinMouse;
    for (int reserved : {mouse.close, mouse.copyAndClose, mouse.reset, mouse.roi, mouse.copyText, mouse.destroy,
                         mouse.copy, mouse.menu, mouse.markBar}) {
        if (reserved != 0 && reserved == code) {
            return true;
        }
    }
    return false;
}

bool PinGraphicsTextItem::shouldPassMouseEvent(QGraphicsSceneMouseEvent* event) const
{
    return !isSelectMode() || isReservedButton(event) || isBlankAt(event->pos());
}

void PinGraphicsTextItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (isSelectMode() && !isBlankAt(event->pos())) {
        setCursor(Qt::IBeamCursor);
        QGraphicsTextItem::hoverMoveEvent(event);
    } else {
        unsetCursor();
    }
}

void PinGraphicsTextItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    mMousePressedOnText = true;
    if (shouldPassMouseEvent(event)) {
        event->ignore();
        mMousePressedOnText = false;
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        return;
    }
    QGraphicsTextItem::mousePressEvent(event);
}

void PinGraphicsTextItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (mMousePressedOnText || !shouldPassMouseEvent(event)) {
        QGraphicsTextItem::mouseMoveEvent(event);
    } else {
        event->ignore();
    }
}

void PinGraphicsTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    mMousePressedOnText = false;
    if (shouldPassMouseEvent(event)) {
        event->ignore();
        return;
    }
    QGraphicsTextItem::mouseReleaseEvent(event);
}

void PinGraphicsTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (shouldPassMouseEvent(event)) {
        event->ignore();
        return;
    }
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

void PinGraphicsTextItem::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->ignore();
}

void PinGraphicsTextItem::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (hasSelection()) {
            copySelection();
        } else {
            copyText(document()->toPlainText(), document()->toHtml());
        }
        event->accept();
        return;
    }
    event->ignore();
}

void PinGraphicsTextItem::keyReleaseEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGraphicsTextItem::keyReleaseEvent(event);
        return;
    }
    event->ignore();
}

QVariant PinGraphicsTextItem::inputMethodQuery(Qt::InputMethodQuery query) const
{
    Q_UNUSED(query);
    return QVariant();
}

void PinGraphicsTextItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->ignore();
}

void PinGraphicsTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &plain, widget);
}
