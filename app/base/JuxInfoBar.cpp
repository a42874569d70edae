#include "base/JuxInfoBar.h"

#include "style/JuxStyleTheme.h"
#include "style/ProgramStyleSheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QVariant>
#include <QtMath>

JuxInfoBar::JuxInfoBar(QWidget* parent) : QFrame(parent)
{
    setProperty("class", QStringLiteral("JuxInfoBar"));
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("JuxInfoBar"));
    }
    resize(199, 28);
    mLayout = new QHBoxLayout(this);
    mLayout->setObjectName(QStringLiteral("layout"));
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(0, 0, 0, 0);
    QMetaObject::connectSlotsByName(this);
    hide();
    // A bar shown while the theme changes takes the new one at its scale.
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, [this] {
        if (mScale > 0) {
            const double scale = mScale;
            mScale = 0;
            setScale(scale);
        }
    });
}

JuxInfoBar::~JuxInfoBar() = default;

QPushButton* JuxInfoBar::createTextButton(const QString& toolTip, QPushButton* button)
{
    if (!button) {
        button = new QPushButton(this);
    }
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    button->setToolTip(toolTip);
    mLayout->addWidget(button);
    return button;
}

QPushButton* JuxInfoBar::createIconButton(ushort glyph, const QString& toolTip, QPushButton* button)
{
    button = createTextButton(toolTip, button);
    button->setProperty("IconFont", QStringLiteral("1"));
    button->setText(QString(QChar(glyph)));
    // Its text is a glyph of the icon font: a screen reader names it by its tip.
    button->setAccessibleName(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

double JuxInfoBar::setScale(double scale)
{
    const double previous = mScale;
    if (scale != mScale || qIsNaN(scale) || qIsNaN(mScale)) {
        AppleStyleParams params;
        params.qssFiles = QStringList{
            programStyleSheet(QStringLiteral("res/qss/JuxInfoBar.qss"), QStringLiteral(":/qss/JuxInfoBar"))};
        params.pixelRatio = scale;
        params.withCommonWindowQss = true;
        params.themeMode = 0;
        JuxStyleTheme::instance()->appleStyleTo(this, params);
        mScale = scale;
    }
    return previous;
}

void JuxInfoBar::setDirection(QBoxLayout::Direction direction)
{
    mLayout->setDirection(direction);
}

void JuxInfoBar::setSpacing(int spacing)
{
    mLayout->setSpacing(spacing);
}
