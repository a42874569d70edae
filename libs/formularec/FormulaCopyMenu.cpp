#include "FormulaCopyMenu.h"

#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "systemutils/WindowStateUtils.h"
#include "widget/InnermostEscape.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QChar kGlyphs[] = {QChar(0xE6BC), QChar(0xE6BE), QChar(0xE6BD),
                         QChar(0xE6B9), QChar(0xE6B8), QChar(0xE6BF)};

} // namespace

FormulaCopyMenu::FormulaCopyMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formulaCopyMenu"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // A menu of its own painting: Escape closes it first.
    InnermostEscape::markPopup(this);
    mCutToOutline = !IsCompositingManagerRunning();
    setAttribute(Qt::WA_TranslucentBackground, !mCutToOutline);
    setMouseTracking(true);
    const QString texts[] = {tr("Copy LaTeX code"), tr("Copy text"),         tr("Copy formula image"),
                             tr("Copy as MathML"),  tr("Copy as AsciiMath"), tr("Copy as Typst")};
    for (int type = CopyLatex; type <= CopyTypst; ++type) {
        mEntries.push_back({type, kGlyphs[type], texts[type]});
    }
    resize(sizeHint());
}

QChar FormulaCopyMenu::iconForCopyType(int type)
{
    return type >= CopyLatex && type <= CopyTypst ? kGlyphs[type] : kGlyphs[CopyLatex];
}

void FormulaCopyMenu::setCurrentType(int type)
{
    if (type != mCurrentType) {
        mCurrentType = type;
        update();
    }
}

void FormulaCopyMenu::setPointerX(int x)
{
    const int half = m_pointerWidth / 2;
    const int clamped = qMax(half, qMin(x, width() - half));
    if (clamped != mPointerX) {
        mPointerX = clamped;
        updateShape();
        update();
    }
}

void FormulaCopyMenu::setMetric(int* member, int value, int lowest)
{
    value = qMax(lowest, value);
    if (value != *member) {
        *member = value;
        resize(sizeHint());
        updateShape();
        update();
    }
}

void FormulaCopyMenu::setColour(QColor* member, const QColor& value)
{
    if (value.isValid() && value != *member) {
        *member = value;
        update();
    }
}

#define FORMULA_COPY_MENU_INT(name, setter, lowest)                                                          \
    void FormulaCopyMenu::setter(int value)                                                                  \
    {                                                                                                        \
        setMetric(&m_##name, value, lowest);                                                                 \
    }
FORMULA_COPY_MENU_INT(menuWidth, setMenuWidth, 0)
FORMULA_COPY_MENU_INT(entryHeight, setEntryHeight, 1)
FORMULA_COPY_MENU_INT(topPadding, setTopPadding, 0)
FORMULA_COPY_MENU_INT(bottomPadding, setBottomPadding, 0)
FORMULA_COPY_MENU_INT(sidePadding, setSidePadding, 0)
FORMULA_COPY_MENU_INT(pointerHeight, setPointerHeight, 0)
FORMULA_COPY_MENU_INT(pointerWidth, setPointerWidth, 0)
FORMULA_COPY_MENU_INT(panelRadius, setPanelRadius, 0)
FORMULA_COPY_MENU_INT(entryRadius, setEntryRadius, 0)
FORMULA_COPY_MENU_INT(iconSize, setIconSize, 1)
FORMULA_COPY_MENU_INT(iconLeftPadding, setIconLeftPadding, 0)
FORMULA_COPY_MENU_INT(checkSize, setCheckSize, 1)
FORMULA_COPY_MENU_INT(checkRightPadding, setCheckRightPadding, 0)
FORMULA_COPY_MENU_INT(textFontSize, setTextFontSize, 1)
FORMULA_COPY_MENU_INT(textLineHeight, setTextLineHeight, 1)
FORMULA_COPY_MENU_INT(textIconGap, setTextIconGap, 0)
FORMULA_COPY_MENU_INT(selectedBorderWidth, setSelectedBorderWidth, 0)
#undef FORMULA_COPY_MENU_INT

#define FORMULA_COPY_MENU_COLOR(name, setter)                                                                \
    void FormulaCopyMenu::setter(const QColor& value)                                                        \
    {                                                                                                        \
        setColour(&m_##name, value);                                                                         \
    }
FORMULA_COPY_MENU_COLOR(panelColor, setPanelColor)
FORMULA_COPY_MENU_COLOR(panelBorderColor, setPanelBorderColor)
FORMULA_COPY_MENU_COLOR(shadowColor, setShadowColor)
FORMULA_COPY_MENU_COLOR(textColor, setTextColor)
FORMULA_COPY_MENU_COLOR(iconColor, setIconColor)
FORMULA_COPY_MENU_COLOR(hoverBackgroundColor, setHoverBackgroundColor)
FORMULA_COPY_MENU_COLOR(selectedBackgroundColor, setSelectedBackgroundColor)
FORMULA_COPY_MENU_COLOR(selectedBorderColor, setSelectedBorderColor)
FORMULA_COPY_MENU_COLOR(checkColor, setCheckColor)
#undef FORMULA_COPY_MENU_COLOR

QFont FormulaCopyMenu::textFont() const
{
    QFont font = JuxStyleTheme::instance()->getMainFont();
    font.setPixelSize(m_textFontSize);
    return font;
}

QRect FormulaCopyMenu::entryRect(int index) const
{
    return QRect(m_sidePadding, index * m_entryHeight + m_pointerHeight + m_topPadding,
                 width() - 2 * m_sidePadding, m_entryHeight);
}

QSize FormulaCopyMenu::sizeHint() const
{
    const QFontMetrics fm(textFont());
    int widest = 0;
    for (const Entry& e : mEntries) {
        widest = qMax(widest, fm.horizontalAdvance(e.text));
    }
    const int w = qMax(m_menuWidth, m_checkRightPadding + 2 * (m_textIconGap + m_sidePadding) + m_checkSize +
                                        m_iconLeftPadding + m_iconSize + widest);
    const int h = m_entryHeight * mEntries.size() + m_pointerHeight + m_bottomPadding + m_topPadding;
    return QSize(w, h);
}

QSize FormulaCopyMenu::minimumSizeHint() const
{
    return sizeHint();
}

int FormulaCopyMenu::entryAt(const QPoint& pos) const
{
    for (int i = 0; i < mEntries.size(); ++i) {
        const QRect r = entryRect(i);
        // Edges included, the far ones too.
        if (pos.x() >= r.left() && pos.x() <= r.left() + r.width() && pos.y() >= r.top() &&
            pos.y() <= r.top() + r.height()) {
            return i;
        }
    }
    return -1;
}

QPainterPath FormulaCopyMenu::outline() const
{
    const QRectF body(0, m_pointerHeight, width(), height() - m_pointerHeight);
    const double r = qMin(double(m_panelRadius), qMin(body.width(), body.height()) / 2);
    const double a = m_pointerWidth / 2.0;
    double x = mPointerX < 0 ? width() / 2.0 : double(mPointerX);
    const double lo = body.left() + r + a;
    const double hi = body.right() - r - a;
    x = lo <= hi ? qBound(lo, x, hi) : body.center().x();

    QPainterPath path;
    path.moveTo(body.left() + r, body.top());
    path.lineTo(x - a, body.top());
    path.lineTo(x, 0);
    path.lineTo(x + a, body.top());
    path.lineTo(body.right() - r, body.top());
    path.quadTo(body.right(), body.top(), body.right(), body.top() + r);
    path.lineTo(body.right(), body.bottom() - r);
    path.quadTo(body.right(), body.bottom(), body.right() - r, body.bottom());
    path.lineTo(body.left() + r, body.bottom());
    path.quadTo(body.left(), body.bottom(), body.left(), body.bottom() - r);
    path.lineTo(body.left(), body.top() + r);
    path.quadTo(body.left(), body.top(), body.left() + r, body.top());
    path.closeSubpath();
    return path;
}

void FormulaCopyMenu::updateShape()
{
    if (mCutToOutline) {
        setMask(QRegion(outline().toFillPolygon().toPolygon()));
    }
}

void FormulaCopyMenu::resizeEvent(QResizeEvent* event)
{
    updateShape();
    QWidget::resizeEvent(event);
}

void FormulaCopyMenu::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QPainterPath path = outline();

    p.fillPath(path.translated(0, 2.0), m_shadowColor);
    p.fillPath(path, m_panelColor);
    if (m_panelBorderColor.alpha() > 0) {
        p.setPen(QPen(m_panelBorderColor, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    const QFont font = textFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    for (int i = 0; i < mEntries.size(); ++i) {
        const Entry& e = mEntries.at(i);
        const QRect rect = entryRect(i);
        const int cy = rect.center().y();
        const bool selected = e.id == mCurrentType;
        if (selected || i == mHoverIndex) {
            if (selected && m_selectedBorderWidth > 0) {
                p.setPen(QPen(m_selectedBorderColor, m_selectedBorderWidth));
            } else {
                p.setPen(Qt::NoPen);
            }
            p.setBrush(selected ? m_selectedBackgroundColor : m_hoverBackgroundColor);
            p.drawRoundedRect(rect.adjusted(0, 0, -1, -1), m_entryRadius, m_entryRadius);
        }
        const QRect icon(rect.left() + m_iconLeftPadding, cy - m_iconSize / 2, m_iconSize, m_iconSize);
        p.drawPixmap(icon, VelmoIcon::Pixmap(e.icon, m_iconColor, m_iconSize, QMargins()));

        p.setPen(m_textColor);
        const int tx = icon.right() + m_textIconGap;
        const int available = qMax(0, rect.right() - m_textIconGap - tx - m_checkRightPadding - m_checkSize);
        p.drawText(QRect(tx, cy - m_textLineHeight / 2, qMin(fm.horizontalAdvance(e.text), available),
                         m_textLineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, e.text);

        if (selected) {
            const QRectF check(rect.right() - m_checkRightPadding - m_checkSize, cy - m_checkSize / 2,
                               m_checkSize, m_checkSize);
            QPen pen(m_checkColor, qMax(2, m_checkSize / 8));
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            QPainterPath mark;
            mark.moveTo(check.left() + 0.2 * check.width(), check.top() + 0.54 * check.height());
            mark.lineTo(check.left() + 0.42 * check.width(), check.top() + 0.76 * check.height());
            mark.lineTo(check.left() + 0.82 * check.width(), check.top() + 0.3 * check.height());
            p.drawPath(mark);
        }
    }
}

void FormulaCopyMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int index = entryAt(event->pos());
    if (index != mHoverIndex) {
        mHoverIndex = index;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void FormulaCopyMenu::mousePressEvent(QMouseEvent* event)
{
    const int index = entryAt(event->pos());
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int id = mEntries.at(index).id;
    setCurrentType(id);
    emit sigCopyRequested(CopyType(id));
    hide();
    event->accept();
}

void FormulaCopyMenu::leaveEvent(QEvent* event)
{
    mHoverIndex = -1;
    update();
    QWidget::leaveEvent(event);
}

void FormulaCopyMenu::hideEvent(QHideEvent* event)
{
    mHoverIndex = -1;
    QWidget::hideEvent(event);
}
