#include "screenshot/custom/PresetListDelegate.h"

#include "screenshot/custom/PresetListModel.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PresetListDelegatePaint {

double pixelRatioOf(const QWidget* widget)
{
    if (!widget) {
        return 1.0;
    }
    const double r = widget->property("presetPixelRatio").toDouble();
    return r > 0 ? r : 1.0;
}

QColor colourOf(const QWidget* widget, const char* name, const QColor& fallback)
{
    const QVariant v = widget ? widget->property(name) : QVariant();
    return v.isValid() && v.canConvert<QColor>() ? v.value<QColor>() : fallback;
}

} // namespace PresetListDelegatePaint

PresetListDelegate::PresetListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

PresetListDelegate::~PresetListDelegate() = default;

void PresetListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    namespace P = PresetListDelegatePaint;
    const QWidget* w = option.widget;
    const double r = P::pixelRatioOf(w);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& pal = option.palette;
    QColor title = selected ? P::colourOf(w, "presetSelectedTitleColor", pal.color(QPalette::HighlightedText))
                            : P::colourOf(w, "presetTitleColor", pal.color(QPalette::Text));
    QColor subtitle = P::colourOf(w, "presetSubtitleColor", pal.color(QPalette::PlaceholderText));
    QColor background = P::colourOf(w, "presetSelectedBackground", pal.color(QPalette::Highlight));
    if (!(option.state & QStyle::State_Enabled)) {
        for (QColor* c : {&title, &subtitle, &background}) {
            c->setAlphaF(c->alphaF() / 2);
        }
    }
    QRect rect = option.rect;
    rect.setHeight(std::min(rect.height(), int(std::lround(52 * r))));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (selected) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect), 6 * r, 6 * r);
        painter->fillPath(path, background);
    }
    QFont titleFont = option.font;
    titleFont.setPixelSize(std::max(1, int(std::lround(13 * r))));
    titleFont.setWeight(QFont::Medium);
    QFont subtitleFont = option.font;
    subtitleFont.setPixelSize(std::max(1, int(std::lround(12 * r))));
    const int textWidth = std::max(0, int(std::lround(rect.width() - 24 * r)));
    const int x = rect.left() + int(std::lround(12 * r));
    const QFontMetrics tm(titleFont);
    const QFontMetrics sm(subtitleFont);
    const QString titleText = tm.elidedText(index.data(PresetListModel::kTitleRole).toString(), Qt::ElideRight, textWidth);
    const QString subtitleText =
        sm.elidedText(index.data(PresetListModel::kDescriptionRole).toString().trimmed(), Qt::ElideRight, textWidth);
    painter->setFont(titleFont);
    painter->setPen(title);
    if (subtitleText.isEmpty()) {
        painter->drawText(QRect(x, rect.top(), textWidth, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, titleText);
    } else {
        const int top = rect.top() + int(std::lround(7 * r));
        painter->drawText(QRect(x, top, textWidth, tm.height()), Qt::AlignLeft | Qt::AlignVCenter, titleText);
        painter->setFont(subtitleFont);
        painter->setPen(subtitle);
        painter->drawText(QRect(x, top + tm.height() + int(std::lround(2 * r)), textWidth, sm.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, subtitleText);
    }
    painter->restore();
}

QSize PresetListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const double r = PresetListDelegatePaint::pixelRatioOf(option.widget);
    const QAbstractItemModel* model = index.model();
    const bool last = model && index.row() == model->rowCount(index.parent()) - 1;
    return QSize(0, int(std::lround((52 + (last ? 0 : 4)) * r)));
}
