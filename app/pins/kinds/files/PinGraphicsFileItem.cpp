#include "pins/kinds/files/PinGraphicsFileItem.h"

#include "base/GlobalSettings.h"
#include "style/JuxStyleTheme.h"

#include <QFileIconProvider>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace PinGraphicsFileItemDetail {
constexpr double kMargin = 5.0;
constexpr double kCardWidth = 250.0;
constexpr int kIconSide = 48;

QFont cardFont(double pixelSize)
{
    QFont font = JuxStyleTheme::instance()->getMainFont();
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    return font;
}

QIcon iconForFile(const QFileInfo& info)
{
    static QFileIconProvider provider;
    return provider.icon(info);
}
} // namespace PinGraphicsFileItemDetail

PinGraphicsFileItem::PinGraphicsFileItem(const QUrl& url, double scale, bool nameFillsWidth, QGraphicsItem* parent)
    : QGraphicsItem(parent),
      mMargin(PinGraphicsFileItemDetail::kMargin * scale),
      mScale(scale),
      mIconSize(qRound(PinGraphicsFileItemDetail::kIconSide * scale), qRound(PinGraphicsFileItemDetail::kIconSide * scale)),
      mUrl(url),
      mFileInfo(url.toLocalFile()),
      mNameFont(PinGraphicsFileItemDetail::cardFont(13 * scale)),
      mSizeFont(PinGraphicsFileItemDetail::cardFont(12 * scale)),
      mCardWidth(PinGraphicsFileItemDetail::kCardWidth * scale),
      mNameFillsWidth(nameFillsWidth)
{
    mIcon = PinGraphicsFileItemDetail::iconForFile(mFileInfo);
    layout();
}

QRectF PinGraphicsFileItem::cellRect(double scale)
{
    return QRectF(0, 0, PinGraphicsFileItemDetail::kCardWidth * scale,
                  qRound(PinGraphicsFileItemDetail::kIconSide * scale) + 2 * PinGraphicsFileItemDetail::kMargin * scale);
}

QString PinGraphicsFileItem::formatFileSize(qint64 bytes)
{
    static const char* const units[] = {"Byte", "KB", "MB", "GB", "TB"};
    double value = double(qMax<qint64>(0, bytes));
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(value, 0, 'f', 2).arg(QLatin1String(units[unit]));
}

void PinGraphicsFileItem::layout()
{
    mIconRect = QRectF(qRound(mMargin), qRound(mMargin), mIconSize.width(), mIconSize.height());
    const double avail = std::floor(mCardWidth - 2 * mMargin - mIconRect.right());
    const QFontMetricsF nameMetrics(mNameFont);
    const QString name = mFileInfo.fileName();
    const double textWidth = nameMetrics.horizontalAdvance(name);
    mDisplayName = textWidth > 2 * avail ? nameMetrics.elidedText(name, Qt::ElideRight, qRound(1.9 * avail)) : name;
    const double nameWidth = (mNameFillsWidth || textWidth >= avail) ? avail : textWidth;
    const double nameHeight = textWidth > avail ? 2 * nameMetrics.height() : nameMetrics.height();
    mNameRect = QRectF(qRound(mIconRect.right() + mMargin), qRound(mMargin), nameWidth, nameHeight);
    mSizeText = formatFileSize(mFileInfo.size());
    const QFontMetricsF sizeMetrics(mSizeFont);
    mSizeRect = QRectF(qRound(mNameRect.left()), qRound(mNameRect.bottom()),
                       qRound(4 * mScale) + sizeMetrics.horizontalAdvance(mSizeText), sizeMetrics.height());
    mRect = mIconRect.united(mNameRect).united(mSizeRect).adjusted(-mMargin, -mMargin, mMargin, mMargin);
}

void PinGraphicsFileItem::setHighlighted(bool on)
{
    if (mHighlighted != on) {
        mHighlighted = on;
        update();
    }
}

void PinGraphicsFileItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mHighlighted) {
        QColor color = GlobalSettings::instance().appearance.themeColor;
        color.setAlpha(40);
        painter->fillRect(mRect, color);
    }
    mIcon.paint(painter, mIconRect.toRect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    painter->setFont(mNameFont);
    QTextOption nameOption(Qt::AlignLeft | Qt::AlignTop);
    nameOption.setWrapMode(QTextOption::WrapAnywhere);
    painter->drawText(mNameRect, mDisplayName, nameOption);
    painter->setFont(mSizeFont);
    painter->setPen(QColor(153, 153, 153));
    QTextOption sizeOption(Qt::AlignLeft | Qt::AlignVCenter);
    sizeOption.setWrapMode(QTextOption::NoWrap);
    painter->drawText(mSizeRect, mSizeText, sizeOption);
}
