#include "tablerec/JuxTableRecExcelItemDelegate.h"

#include "style/JuxStyleTheme.h"
#include "tablerec/JuxTableRecExcelTableView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTableView>

#include <cmath>

namespace {

const QColor kGreySelection(QStringLiteral("#e7e7e7"));
const QColor kWhite(QStringLiteral("#ffffff"));
const QColor kText(QStringLiteral("#202124"));
// The number box's range: whatever the cell holds, and never less than this.
constexpr double kNumberRange = 1000000000.0;
const char kLoadedValue[] = "tableCellLoadedValue";

void setPaletteColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, colour);
    }
}

bool hasEastAsianText(const QString& text)
{
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)) {
            return true;
        }
    }
    return false;
}

QString editorStyleSheet(const QPalette& palette, const QFont& font)
{
    return QStringLiteral("padding: 0px; border: none; border-radius: 0px; background-color: %1; color: %2; margin: 0px; %3")
        .arg(palette.color(QPalette::Base).name(), palette.color(QPalette::Text).name(),
             JuxTableRecExcelItemDelegate::fontStyleSheet(font));
}

bool isNumber(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::LongLong ||
           type == QMetaType::ULongLong || type == QMetaType::Double || type == QMetaType::Float ||
           type == QMetaType::Short || type == QMetaType::UShort || type == QMetaType::Long || type == QMetaType::ULong;
}

} // namespace

JuxTableRecExcelItemDelegate::JuxTableRecExcelItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

JuxTableRecExcelItemDelegate::~JuxTableRecExcelItemDelegate() = default;

void JuxTableRecExcelItemDelegate::setPixelRatio(double ratio)
{
    mPixelRatio = qMax(ratio, 0.01);
}

void JuxTableRecExcelItemDelegate::setZoomFactor(double zoom)
{
    mZoomFactor = qMax(zoom, 0.01);
}

QTableView* JuxTableRecExcelItemDelegate::tableViewFor(const QStyleOptionViewItem& option, bool withParent) const
{
    QWidget* widget = const_cast<QWidget*>(option.widget);
    if (auto* view = qobject_cast<QTableView*>(widget)) {
        return view;
    }
    if (widget) {
        if (auto* view = qobject_cast<QTableView*>(widget->parentWidget())) {
            return view;
        }
    }
    return withParent ? qobject_cast<QTableView*>(parent()) : nullptr;
}

QFont JuxTableRecExcelItemDelegate::fontForCellText(const QFont& font, const QStyleOptionViewItem& option,
                                                   const QString& text)
{
    if (!option.widget || !hasEastAsianText(text)) {
        return font;
    }
    const QWidget* widget = option.widget;
    QFont viewFont = widget->font();
    if (qobject_cast<const QTableView*>(widget)) {
        viewFont = widget->font();
    } else if (qobject_cast<const QTableView*>(widget->parentWidget())) {
        viewFont = widget->parentWidget()->font();
    }
    if (viewFont.family().trimmed().isEmpty()) {
        return font;
    }
    QFont adjusted = font;
    adjusted.setFamily(viewFont.family());
    return adjusted;
}

int JuxTableRecExcelItemDelegate::decimalsFor(double value)
{
    for (int decimals = 6; decimals < 15; ++decimals) {
        if (QString::number(value, 'f', decimals).toDouble() == value) {
            return decimals;
        }
    }
    return 15;
}

QString JuxTableRecExcelItemDelegate::fontStyleSheet(const QFont& font)
{
    QString css;
    if (!font.family().trimmed().isEmpty()) {
        QString family = font.family();
        family.replace(QLatin1String("\\"), QLatin1String("\\\\"));
        family.replace(QLatin1String("\""), QLatin1String("\\\""));
        css += QStringLiteral("font-family: \"%1\"; ").arg(family);
    }
    if (font.pixelSize() > 0) {
        css += QStringLiteral("font-size: %1px; ").arg(font.pixelSize());
    } else if (font.pointSizeF() > 0) {
        css += QStringLiteral("font-size: %1pt; ").arg(font.pointSizeF(), 0, 'f', 2);
    }
    css += font.style() != QFont::StyleNormal ? QStringLiteral("font-style: italic; ") : QStringLiteral("font-style: normal; ");
    css += font.weight() >= 58 ? QStringLiteral("font-weight: bold; ") : QStringLiteral("font-weight: normal; ");
    return css;
}

void JuxTableRecExcelItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    QTableView* view = tableViewFor(*option, true);
    if (option->state & QStyle::State_Selected) {
        QColor fill = kWhite;
        if (view && view->selectionModel()) {
            qint64 cells = 0;
            for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
                cells += qint64(range.height()) * range.width();
            }
            QModelIndex active = view->currentIndex();
            auto* sheet = qobject_cast<JuxTableRecExcelTableView*>(view);
            if (sheet && sheet->anchorIndex().isValid()) {
                active = sheet->anchorIndex();
            }
            if (cells > 1 && index != active) {
                fill = kGreySelection;
            }
        }
        option->backgroundBrush = fill;
        setPaletteColour(option->palette, QPalette::Base, fill);
        setPaletteColour(option->palette, QPalette::Highlight, fill);
        setPaletteColour(option->palette, QPalette::Text, kText);
        setPaletteColour(option->palette, QPalette::HighlightedText, kText);
    } else if (!index.data(Qt::BackgroundRole).isValid()) {
        option->backgroundBrush = kWhite;
        setPaletteColour(option->palette, QPalette::Base, kWhite);
    }
    const QVariant fontValue = index.data(Qt::FontRole);
    if (fontValue.isValid()) {
        QFont font = fontValue.canConvert<QFont>() ? fontValue.value<QFont>() : QFont();
        if (font.pixelSize() > 0) {
            font.setPixelSize(qMax(1, int(std::lround(font.pixelSize() * mZoomFactor))));
        } else {
            const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pointSize();
            if (points > 0) {
                font.setPixelSize(JuxStyleTheme::ptToPx(points * mZoomFactor, mPixelRatio));
            }
        }
        option->font = font;
    } else if (view) {
        option->font = view->font();
    }
    option->font = fontForCellText(option->font, *option, index.data(Qt::DisplayRole).toString());
    const QWidget* device = option->widget ? option->widget : view;
    option->fontMetrics = device ? QFontMetrics(option->font, const_cast<QWidget*>(device)) : QFontMetrics(option->font);
}

void JuxTableRecExcelItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    if (copy.state & QStyle::State_Selected) {
        painter->fillRect(copy.rect, copy.palette.color(QPalette::Base));
        copy.backgroundBrush = QBrush();
    }
    copy.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const QStyle* style = copy.widget ? copy.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &copy, painter, copy.widget);
}

QWidget* JuxTableRecExcelItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const
{
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    setPaletteColour(copy.palette, QPalette::Base, kWhite);
    setPaletteColour(copy.palette, QPalette::Text, kText);
    const QFont font = fontForCellText(copy.font, copy, index.data(Qt::DisplayRole).toString());
    const QVariant value = index.data(Qt::EditRole);
    const int type = value.userType();

    auto setUpTextField = [&](QLineEdit* edit, const char* name) {
        edit->setFrame(false);
        edit->setTextMargins(0, 0, 0, 0);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit->setObjectName(QLatin1String(name));
        edit->setStyleSheet(editorStyleSheet(copy.palette, font));
        edit->setFont(font);
        edit->installEventFilter(const_cast<JuxTableRecExcelItemDelegate*>(this));
        edit->ensurePolished();
    };
    auto setUpCommon = [&](QWidget* editor) {
        editor->setFont(font);
        editor->setAutoFillBackground(true);
        editor->setPalette(copy.palette);
        editor->setContentsMargins(0, 0, 0, 0);
    };
    auto setUpSpinBox = [&](QAbstractSpinBox* box) {
        setUpCommon(box);
        box->setFrame(false);
        box->setObjectName(QStringLiteral("tableCellSpinBox"));
        box->setStyleSheet(editorStyleSheet(copy.palette, font));
        box->setFont(font);
        if (QLineEdit* inner = box->findChild<QLineEdit*>()) {
            setUpTextField(inner, "tableCellSpinBoxLineEdit");
        }
        box->ensurePolished();
    };

    if (type == QMetaType::QString || type == QMetaType::Bool) {
        auto* edit = new QLineEdit(parent);
        setUpCommon(edit);
        setUpTextField(edit, "tableCellLineEdit");
        return edit;
    }
    if (isNumber(value)) {
        auto* box = new QDoubleSpinBox(parent);
        const double number = value.toDouble();
        // The box must hold the cell's value as it is, or opening and closing it would change it.
        const double range = qMax(kNumberRange, std::ceil(std::fabs(number)));
        box->setDecimals(decimalsFor(number));
        box->setRange(-range, range);
        box->setSingleStep(1);
        setUpSpinBox(box);
        return box;
    }
    if (type == QMetaType::QDate) {
        auto* box = new QDateEdit(parent);
        box->setCalendarPopup(true);
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        setUpSpinBox(box);
        return box;
    }
    if (type == QMetaType::QDateTime) {
        auto* box = new QDateTimeEdit(parent);
        box->setCalendarPopup(true);
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        setUpSpinBox(box);
        return box;
    }
    auto* edit = new QLineEdit(parent);
    setUpCommon(edit);
    setUpTextField(edit, "tableCellLineEdit");
    return edit;
}

void JuxTableRecExcelItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    editor->setProperty(kLoadedValue, value);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
        box->setValue(value.toDouble());
    } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        date->setDate(value.toDate());
    } else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(editor)) {
        dateTime->setDateTime(value.toDateTime());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void JuxTableRecExcelItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                                const QModelIndex& index) const
{
    const QVariant loaded = editor->property(kLoadedValue);
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
        const double number = box->value();
        // An editor closed unchanged leaves the cell as it was, type included.
        if (isNumber(loaded) && loaded.toDouble() == number) {
            return;
        }
        const double whole = std::trunc(number);
        if (whole == number && std::fabs(whole) < 9.0e15) {
            model->setData(index, qlonglong(whole), Qt::EditRole);
        } else {
            model->setData(index, number, Qt::EditRole);
        }
    } else if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        model->setData(index, date->date(), Qt::EditRole);
    } else if (auto* dateTime = qobject_cast<QDateTimeEdit*>(editor)) {
        model->setData(index, dateTime->dateTime(), Qt::EditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        const bool unchanged = loaded.isValid() ? loaded.toString() == edit->text() : edit->text().isEmpty();
        if (unchanged) {
            return;
        }
        model->setData(index, edit->text(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void JuxTableRecExcelItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                        const QModelIndex& index) const
{
    if (!editor) {
        return;
    }
    QStyleOptionViewItem copy = option;
    initStyleOption(&copy, index);
    QTableView* view = tableViewFor(option, false);
    QRect reference;
    if (view && view->viewport()) {
        reference = view->viewport()->rect();
    } else if (option.widget) {
        reference = option.widget->rect();
    }
    const int left = reference.isValid() && copy.rect.left() <= reference.left() ? 2 : 1;
    const int top = reference.isValid() && copy.rect.top() <= reference.top() ? 2 : 1;
    const QRect area = copy.rect.adjusted(left, top, -2, -2);
    editor->setGeometry(area);

    QStyleOptionViewItem textOption = copy;
    const Qt::Alignment vertical = copy.displayAlignment & Qt::AlignVertical_Mask;
    textOption.displayAlignment = Qt::AlignLeft | (vertical ? vertical : Qt::AlignVCenter);
    const QStyle* style = copy.widget ? copy.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &textOption, copy.widget);
    int leftMargin = 0;
    int rightMargin = 0;
    if (text.isValid() && area.isValid()) {
        leftMargin = qMax(0, text.left() - area.left());
        rightMargin = qMax(0, area.right() - text.right());
    }
    QLineEdit* field = qobject_cast<QLineEdit*>(editor);
    if (!field) {
        if (auto* box = qobject_cast<QAbstractSpinBox*>(editor)) {
            field = box->findChild<QLineEdit*>();
        }
    }
    if (field) {
        field->setTextMargins(leftMargin, 0, rightMargin, 0);
    }
}

bool JuxTableRecExcelItemDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::ContextMenu) {
        auto* contextEvent = static_cast<QContextMenuEvent*>(event);
        QPointer<QMenu> menu = edit->createStandardContextMenu();
        JuxStyleTheme* theme = JuxStyleTheme::instance();
        theme->preProcess(menu, false);
        AppleStyleParams params;
        params.qssFiles = QStringList{QStringLiteral(":/JuxTableRecDialog/JuxTableRecDialog")};
        params.pixelRatio = mPixelRatio;
        theme->appleStyleTo(menu, params);
        menu->exec(contextEvent->globalPos());
        delete menu;
        return true;
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
