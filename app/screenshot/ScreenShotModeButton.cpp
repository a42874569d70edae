#include "screenshot/ScreenShotModeButton.h"

#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <cmath>

namespace {

const char* const kModeTexts[] = {
    QT_TRANSLATE_NOOP("ShortcutTipsWidget", "Rectangle screenshot"),
    QT_TRANSLATE_NOOP("ShortcutTipsWidget", "Free screenshot"),
    QT_TRANSLATE_NOOP("ShortcutTipsWidget", "Polygon screenshot"),
    QT_TRANSLATE_NOOP("ShortcutTipsWidget", "Multi-window screenshot"),
};

int widestLine(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

QString ScreenShotModeButton::modeText(int mode)
{
    return QCoreApplication::translate("ShortcutTipsWidget", kModeTexts[mode >= 0 && mode <= 3 ? mode : 0]);
}

QChar ScreenShotModeButton::modeGlyph(int mode)
{
    switch (mode) {
    case 1:
        return QChar(0xE6E4);
    case 2:
        return QChar(0xE6E2);
    case 3:
        return QChar(0xE6E1);
    default:
        return QChar(0xE6E3);
    }
}

ScreenShotModeButton::ScreenShotModeButton(int type, QWidget* parent) : QWidget(parent), mType(type)
{
    setObjectName(QStringLiteral("screenShotModeButton"));
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    mButton = new QPushButton(this);
    mButton->setProperty("modeButton", true);
    mButton->setFocusPolicy(Qt::NoFocus);
    mButton->setCheckable(true);
    mButton->setCursor(Qt::PointingHandCursor);
    // Its text is a label inside it: a screen reader names the button by its mode.
    mButton->setAccessibleName(modeText(type));
    mIcon = new JuxIconButton(mButton);
    mIcon->setProperty("modeIcon", true);
    mIcon->setIconChar(modeGlyph(type));
    mIcon->setIconColor(Qt::white);
    mIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    QString text = modeText(type);
    const int space = text.lastIndexOf(QLatin1Char(' '));
    if (space > 0) {
        text[space] = QLatin1Char('\n');
    }
    mLabel = new QLabel(text, mButton);
    mLabel->setProperty("modeLabel", true);
    mLabel->setAlignment(Qt::AlignCenter);
    mLabel->setWordWrap(true);
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(mButton, &QPushButton::clicked, this, [this]() { emit sigClicked(mType); });
}

void ScreenShotModeButton::setPixelRatio(double ratio)
{
    if (!(ratio > 0)) {
        ratio = 1;
    }
    if (mPixelRatio != 0 && std::abs(ratio - mPixelRatio) <= 1e-12 * std::max(ratio, mPixelRatio)) {
        return;
    }
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/ScreenShotModeButton")};
    params.pixelRatio = ratio;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    const auto s = [ratio](double value) { return qRound(value * ratio); };
    setFixedSize(s(100), s(100));
    mButton->setGeometry(0, 0, s(100), s(100));
    mIcon->setGeometry(s(30), s(11), s(40), s(40));
    mIcon->setIconSize(s(40));
    mLabel->setGeometry((s(100) - s(92)) / 2, s(55), s(92), s(34));
    QFont font = mLabel->font();
    int pixels = s(10);
    font.setPixelSize(pixels);
    while (widestLine(mLabel->text(), font) > mLabel->width() && pixels > s(7)) {
        font.setPixelSize(--pixels);
    }
    mLabel->setFont(font);
    mPixelRatio = ratio;
}
