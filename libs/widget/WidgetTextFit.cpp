#include "widget/WidgetTextFit.h"

#include "utils/ShownText.h"
#include "widget/ComboEntriesWidth.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <QtMath>

namespace WidgetTextFit {

namespace {

// The widgets' own style options and size hints are protected; a pointer to the member taken
// through a class that makes it public calls the widget's own.
struct PushButtonAccess : QPushButton
{
    using QPushButton::initStyleOption;
};
struct CheckBoxAccess : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct RadioButtonAccess : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct ComboBoxAccess : QComboBox
{
    using QComboBox::initStyleOption;
};
struct LineEditAccess : QLineEdit
{
    using QLineEdit::initStyleOption;
};
struct TabBarAccess : QTabBar
{
    using QTabBar::tabSizeHint;
};

// QLineEdit keeps this much between its contents' edge and the text.
constexpr int kLineEditTextMargin = 2;

// What a button shows: "&&" is an ampersand, a single '&' marks the mnemonic.
QString shownMnemonicText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text.at(i));
    }
    return shown;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = qMax(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

bool looksElided(const QString& text)
{
    return text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1String("...")) ||
           text.startsWith(QChar(0x2026));
}

Piece piece(const QString& kind, const QString& text, int needWidth, int haveWidth, int needHeight,
            int haveHeight, const QWidget* widget)
{
    Piece p;
    p.kind = kind;
    p.text = text;
    p.needWidth = needWidth;
    p.haveWidth = haveWidth;
    p.needHeight = needHeight;
    p.haveHeight = haveHeight;
    p.elided = looksElided(text);
    p.toolTip = widget->toolTip();
    return p;
}

void labelPieces(const QLabel* label, QList<Piece>* out)
{
    // With a buddy, a plain label's '&' marks its mnemonic and is not drawn.
    const QString text = label->buddy() && label->textFormat() != Qt::RichText
                             ? shownMnemonicText(label->text())
                             : label->text();
    if (text.isEmpty() || label->hasScaledContents() || !label->pixmap(Qt::ReturnByValue).isNull()) {
        return;
    }
    const QRect contents =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (label->wordWrap()) {
        // Laid out at its width, as high as it needs; a run without a break opportunity sticks out.
        const int needHeight = label->heightForWidth(label->width());
        const QString plain = rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        out->append(piece(QStringLiteral("label"), plain, ShownText::widestUnbrokenRun(metrics, plain),
                          contents.width(), needHeight, label->height(), label));
        return;
    }
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        const QSize need = document.size().toSize();
        out->append(piece(QStringLiteral("label"), document.toPlainText(), qCeil(document.idealWidth()),
                          contents.width(), need.height(), label->height(), label));
        return;
    }
    const int lines = text.count(QLatin1Char('\n')) + 1;
    int indent = label->indent();
    if (indent < 0) {
        indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    }
    const bool horizontalIndent = label->alignment() & (Qt::AlignLeft | Qt::AlignRight);
    out->append(piece(QStringLiteral("label"), text, widestLine(metrics, text),
                      contents.width() - (horizontalIndent ? indent : 0), metrics.height() * lines,
                      label->height(), label));
}

int iconRoom(const QIcon& icon, const QSize& size)
{
    return icon.isNull() ? 0 : size.width() + 4;
}

void buttonPieces(const QAbstractButton* button, QList<Piece>* out)
{
    const QString text = shownMnemonicText(button->text());
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics metrics(button->font());
    const int need = widestLine(metrics, text) + iconRoom(button->icon(), button->iconSize());
    const int lines = text.count(QLatin1Char('\n')) + 1;
    QRect room = button->contentsRect();
    QString kind = QStringLiteral("button");
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        void (QPushButton::*init)(QStyleOptionButton*) const = &PushButtonAccess::initStyleOption;
        (push->*init)(&option);
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (push->menu()) {
            room.setWidth(room.width() -
                          push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push));
        }
    } else if (const auto* check = qobject_cast<const QCheckBox*>(button)) {
        QStyleOptionButton option;
        void (QCheckBox::*init)(QStyleOptionButton*) const = &CheckBoxAccess::initStyleOption;
        (check->*init)(&option);
        room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        kind = QStringLiteral("check");
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(button)) {
        QStyleOptionButton option;
        void (QRadioButton::*init)(QStyleOptionButton*) const = &RadioButtonAccess::initStyleOption;
        (radio->*init)(&option);
        room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        kind = QStringLiteral("check");
    } else if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            return;
        }
        // Its hint is its text and icon with the style's frame around them.
        out->append(piece(kind, text, tool->sizeHint().width(), tool->width(), metrics.height() * lines,
                          tool->height(), tool));
        return;
    }
    out->append(piece(kind, text, need, room.width(), metrics.height() * lines, button->height(), button));
}

QRect lineEditTextRoom(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    void (QLineEdit::*init)(QStyleOptionFrame*) const = &LineEditAccess::initStyleOption;
    (edit->*init)(&option);
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    // The actions' buttons (clear, icons) stand inside the field.
    for (const QWidget* side : edit->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (side->isVisibleTo(edit) && side->inherits("QLineEditIconButton")) {
            if (side->geometry().center().x() < edit->width() / 2) {
                room.setLeft(qMax(room.left(), side->geometry().right() + 1));
            } else {
                room.setRight(qMin(room.right(), side->geometry().left() - 1));
            }
        }
    }
    return room.adjusted(kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
}

void lineEditPieces(const QLineEdit* edit, QList<Piece>* out)
{
    const QFontMetrics metrics(edit->font());
    const QRect room = lineEditTextRoom(edit);
    if (edit->text().isEmpty() && !edit->placeholderText().isEmpty()) {
        out->append(piece(QStringLiteral("placeholder"), edit->placeholderText(),
                          metrics.horizontalAdvance(edit->placeholderText()), room.width(), metrics.height(),
                          edit->height(), edit));
    } else if (edit->isReadOnly() && !edit->text().isEmpty() && edit->echoMode() == QLineEdit::Normal) {
        // A field that only shows a value: a user cannot scroll to what it cuts. One that shortens
        // its value itself says what it draws (property "shownText").
        const QVariant drawn = edit->property("shownText");
        const QString shown = drawn.type() == QVariant::String ? drawn.toString() : edit->text();
        Piece p = piece(QStringLiteral("field"), shown, metrics.horizontalAdvance(shown), room.width(),
                        metrics.height(), edit->height(), edit);
        p.elided = p.elided || shown != edit->text();
        out->append(p);
    }
}

void comboPieces(const QComboBox* combo, QList<Piece>* out)
{
    if (combo->isEditable() || combo->currentText().isEmpty() ||
        combo->currentData(ComboEntriesWidth::kEntryPaintsPictureRole).toBool()) {
        return;
    }
    QStyleOptionComboBox option;
    void (QComboBox::*init)(QStyleOptionComboBox*) const = &ComboBoxAccess::initStyleOption;
    (combo->*init)(&option);
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    const int need = metrics.horizontalAdvance(combo->currentText()) +
                     iconRoom(combo->itemIcon(combo->currentIndex()), combo->iconSize());
    out->append(piece(QStringLiteral("combo"), combo->currentText(), need, room.width(), metrics.height(),
                      combo->height(), combo));
}

void tabPieces(const QTabBar* bar, QList<Piece>* out)
{
    QSize (QTabBar::*hint)(int) const = &TabBarAccess::tabSizeHint;
    const bool across = bar->shape() == QTabBar::RoundedNorth || bar->shape() == QTabBar::RoundedSouth ||
                        bar->shape() == QTabBar::TriangularNorth || bar->shape() == QTabBar::TriangularSouth;
    QStringList texts;
    int needAll = 0;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) {
            continue;
        }
        const QSize need = (bar->*hint)(i);
        const QRect have = bar->tabRect(i);
        texts << bar->tabText(i);
        needAll += across ? need.width() : need.height();
        Piece p = piece(QStringLiteral("tab"), bar->tabText(i), across ? need.width() : need.height(),
                        across ? have.width() : have.height(), across ? need.height() : need.width(),
                        across ? have.height() : have.width(), bar);
        p.toolTip = bar->tabToolTip(i);
        out->append(p);
    }
    // Tabs beyond the bar's end show only through its arrows.
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisibleTo(bar)) {
            out->append(piece(QStringLiteral("tabs"), texts.join(QStringLiteral(" | ")), needAll,
                              across ? bar->width() : bar->height(), 0, 0, bar));
            break;
        }
    }
}

void toolTipPiece(const QWidget* widget, QList<Piece>* out)
{
    const QString tip = widget->toolTip();
    if (tip.isEmpty() || Qt::mightBeRichText(tip)) {
        // Rich tool tips wrap to the screen.
        return;
    }
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() : 0;
    const QFontMetrics metrics(QToolTip::font());
    Piece p;
    p.kind = QStringLiteral("toolTip");
    p.text = tip;
    p.needWidth = widestLine(metrics, tip);
    p.haveWidth = room;
    out->append(p);
}

// A widget of its own painting with a text property: as wide as its class asks to be.
void paintedTextPiece(const QWidget* widget, QList<Piece>* out)
{
    if (qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
        qobject_cast<const QAbstractSpinBox*>(widget) || widget->inherits("QKeySequenceEdit")) {
        return;
    }
    const int index = widget->metaObject()->indexOfProperty("text");
    if (index < 0) {
        return;
    }
    const QVariant value = widget->metaObject()->property(index).read(widget);
    if (value.type() != QVariant::String || value.toString().isEmpty()) {
        return;
    }
    // It paints its text in a font of its own choosing: what its class asks for is what it needs.
    const QSize asked = widget->sizeHint();
    if (!asked.isValid()) {
        return;
    }
    out->append(
        piece(QStringLiteral("text"), value.toString(), asked.width(), widget->width(), 0, 0, widget));
}

// The cells a list, tree or table shows of its top rows: each cell's text, icon and margins in the
// part of its room the view shows (a list gives an entry its whole width and scrolls; a column
// elides). A word-wrapping view's cell needs its longest word across and its lines down. A cell
// cut short shows whole only in its own tool tip.
void cellPieces(const QAbstractItemView* view, QList<Piece>* out)
{
    const QAbstractItemModel* model = view->model();
    const auto* list = qobject_cast<const QListView*>(view);
    if (!model || (list && list->viewMode() == QListView::IconMode)) {
        return;
    }
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const auto* table = qobject_cast<const QTableView*>(view);
    const bool wraps =
        (tree && tree->wordWrap()) || (table && table->wordWrap()) || (list && list->wordWrap());
    const QRect shown = view->viewport()->rect();
    const QModelIndex root = view->rootIndex();
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const int rows = std::min(model->rowCount(root), 200);
    for (int column = 0; column < model->columnCount(root); ++column) {
        if ((tree && tree->isColumnHidden(column)) || (table && table->isColumnHidden(column)) ||
            (list && column != list->modelColumn())) {
            continue;
        }
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model->index(row, column, root);
            // Across, what the view shows of it; down, its whole row (a row half scrolled in is
            // no cut).
            const QRect whole = view->visualRect(index);
            QRect rect = whole.intersected(shown);
            if (rect.isEmpty()) {
                continue;
            }
            rect.setHeight(whole.height());
            // A line style's or arrow's entry draws its picture; its name is for the screen reader.
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || text.contains(QLatin1Char('\n')) ||
                index.data(ComboEntriesWidth::kEntryPaintsPictureRole).toBool()) {
                continue;
            }
            const QVariant fontValue = index.data(Qt::FontRole);
            const QFontMetrics metrics(fontValue.isValid() ? fontValue.value<QFont>() : view->font());
            int beside = margin;
            if (!index.data(Qt::DecorationRole).isNull()) {
                beside +=
                    (view->iconSize().isValid() ? view->iconSize().width()
                                                : view->style()->pixelMetric(QStyle::PM_SmallIconSize)) +
                    margin;
            }
            if (index.flags() & Qt::ItemIsUserCheckable) {
                beside += view->style()->pixelMetric(QStyle::PM_IndicatorWidth) + margin;
            }
            int needWidth = metrics.horizontalAdvance(text) + beside;
            // A line the delegate centres in its row shows its ink whole in a row lower than the
            // font's line (a CJK font's is about 1.45 of its size): only a second line needs the
            // height, and then all its lines.
            int needHeight = 0;
            if (wraps) {
                needWidth = ShownText::widestUnbrokenRun(metrics, text) + beside;
                const int lines = metrics
                                      .boundingRect(QRect(0, 0, std::max(1, rect.width() - beside), 100000),
                                                    Qt::TextWordWrap, text)
                                      .height();
                needHeight = lines > metrics.lineSpacing() * 3 / 2 ? lines : 0;
            }
            Piece p =
                piece(QStringLiteral("cell"), text, needWidth, rect.width(), needHeight, rect.height(), view);
            const QString tip = index.data(Qt::ToolTipRole).toString();
            if ((needWidth > rect.width() || needHeight > rect.height()) && tip.contains(text)) {
                p.elided = true;
                p.toolTip = tip;
            }
            out->append(p);
        }
    }
}

} // namespace

QList<Piece> piecesOf(const QWidget* widget)
{
    QList<Piece> pieces;
    if (!widget || !widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) {
        return pieces;
    }
    if (widget->property(kPaintsPicture).toBool()) {
        toolTipPiece(widget, &pieces);
        return pieces;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        labelPieces(label, &pieces);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        buttonPieces(button, &pieces);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        lineEditPieces(edit, &pieces);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        comboPieces(combo, &pieces);
    } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
        tabPieces(bar, &pieces);
    } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        pieces.append(piece(QStringLiteral("menu"), menu->title(), menu->sizeHint().width(), menu->width(),
                            menu->sizeHint().height(), menu->height(), menu));
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        cellPieces(view, &pieces);
    } else {
        paintedTextPiece(widget, &pieces);
    }
    toolTipPiece(widget, &pieces);
    return pieces;
}

bool insideScrollView(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p) {
            return true;
        }
    }
    return false;
}

bool beyondParent(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    if (!parent || widget->isWindow() || !widget->isVisible() || widget->width() <= 0 ||
        widget->height() <= 0 || insideScrollView(widget, widget->window())) {
        return false;
    }
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
    if (area && area->viewport() == widget) {
        return false;
    }
    // A rounding pixel of the layouts is no cut.
    return !parent->rect().adjusted(-1, -1, 1, 1).contains(widget->geometry());
}

bool scrollsSideways(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    // A picture's view scrolls a picture larger than itself: that is what it is for.
    if (qobject_cast<const QGraphicsView*>(widget)) {
        return false;
    }
    // Its range says it, whichever bar shows it (a themed bar may stand in for the native one).
    return area && area->isVisible() && area->horizontalScrollBar() &&
           area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum();
}

} // namespace WidgetTextFit
