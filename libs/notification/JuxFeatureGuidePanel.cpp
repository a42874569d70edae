#include "notification/JuxFeatureGuidePanel.h"

#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"
#include "style/ProgramStyleSheet.h"

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

JuxFeatureGuidePanel::JuxFeatureGuidePanel(QWidget* parent) : FloatPanel(parent, QssModeNormal)
{
    setObjectName(QStringLiteral("JuxFeatureGuidePanel"));
    setProperty("class", "JuxFeatureGuidePanel");
    setPreferDirection(PreferDirectionAbove);
    setDisplayEnable(false);

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("JuxFeatureGuidePanelCentralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);

    auto* header = new QWidget(central);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(8);
    mTitle = new QLabel(header);
    mTitle->setObjectName(QStringLiteral("JuxFeatureGuidePanelTitle"));
    mTitle->setTextFormat(Qt::RichText);
    mTitle->setWordWrap(true);
    const double r = getPixelRatio(QCursor::pos());
    mCloseGlyph = new JuxIconButton(header);
    mCloseGlyph->setObjectName(QStringLiteral("JuxFeatureGuidePanelCloseButton"));
    mCloseGlyph->setIconChar(QChar(0xE62E));
    mCloseGlyph->setFixedSize(qRound(r * 24), qRound(r * 24));
    mCloseGlyph->setIconSize(qRound(r * 12));
    mCloseGlyph->setCursor(Qt::PointingHandCursor);
    headerLayout->addWidget(mTitle, 1);
    headerLayout->addWidget(mCloseGlyph, 0, Qt::AlignTop);
    layout->addWidget(header);

    mDescription = new QLabel(central);
    mDescription->setObjectName(QStringLiteral("JuxFeatureGuidePanelDescription"));
    mDescription->setWordWrap(true);
    layout->addWidget(mDescription);
    mHighlight = new QLabel(central);
    mHighlight->setObjectName(QStringLiteral("JuxFeatureGuidePanelHighlight"));
    mHighlight->setTextFormat(Qt::RichText);
    mHighlight->setWordWrap(true);
    layout->addWidget(mHighlight);

    mFooter = new QWidget(central);
    auto* footerLayout = new QHBoxLayout(mFooter);
    footerLayout->setContentsMargins(0, 4, 0, 0);
    footerLayout->setSpacing(8);
    mNoShow = new QCheckBox(mFooter);
    mNoShow->setObjectName(QStringLiteral("JuxFeatureGuidePanelNoShowCheckBox"));
    mAccept = new QPushButton(mFooter);
    mAccept->setObjectName(QStringLiteral("JuxFeatureGuidePanelAcceptButton"));
    mCancel = new QPushButton(mFooter);
    mCancel->setObjectName(QStringLiteral("JuxFeatureGuidePanelCancelButton"));
    footerLayout->addWidget(mNoShow);
    footerLayout->addStretch();
    footerLayout->addWidget(mAccept);
    footerLayout->addWidget(mCancel);
    layout->addWidget(mFooter);
    setCentralWidget(central);

    for (QWidget* w :
         std::initializer_list<QWidget*>{mTitle, mDescription, mHighlight, mNoShow, mAccept, mCancel}) {
        w->setVisible(false);
    }
    updateFooter();
    updateQSS();
    connect(mAccept, &QPushButton::clicked, this, [this] {
        storeNoShowChoice();
        emit sigAccepted();
    });
    connect(mCancel, &QPushButton::clicked, this, [this] {
        storeNoShowChoice();
        emit sigCancelled();
    });
    connect(mCloseGlyph, &QAbstractButton::clicked, this, &JuxFeatureGuidePanel::dismiss);
}

JuxFeatureGuidePanel::~JuxFeatureGuidePanel() = default;

void JuxFeatureGuidePanel::storeNoShowChoice()
{
    if (mNoShow->isChecked() && !mNoShowKey.isEmpty()) {
        LocalStorage.set(mNoShowKey, true);
        LocalStorage.save();
    }
}

void JuxFeatureGuidePanel::setAnchorWidgets(QWidget* first, QWidget* second)
{
    mFirstAnchor = first;
    mSecondAnchor = second;
    if (second) {
        setAttachParentWidget(second);
    }
}

void JuxFeatureGuidePanel::setTitleText(const QString& text)
{
    mTitle->setText(text);
    mTitle->setVisible(!text.isEmpty());
}

void JuxFeatureGuidePanel::setDescriptionText(const QString& text)
{
    mDescription->setText(text);
    mDescription->setVisible(!text.isEmpty());
}

void JuxFeatureGuidePanel::setHighlightText(const QString& text)
{
    mHighlightText = text;
    renderHighlight();
    mHighlight->setVisible(!text.isEmpty());
}

void JuxFeatureGuidePanel::setNoShowText(const QString& text, const QString& key)
{
    mNoShowKey = key;
    mNoShow->setText(text);
    mNoShow->setVisible(!text.isEmpty());
    updateFooter();
}

void JuxFeatureGuidePanel::setButtonTexts(const QString& acceptText, const QString& cancelText)
{
    mAccept->setText(acceptText);
    mAccept->setVisible(!acceptText.isEmpty());
    mCancel->setText(cancelText);
    mCancel->setVisible(!cancelText.isEmpty());
    updateFooter();
}

void JuxFeatureGuidePanel::updateFooter()
{
    const bool any = !mNoShow->isHidden() || !mAccept->isHidden() || !mCancel->isHidden();
    mFooter->setVisible(any);
}

void JuxFeatureGuidePanel::present()
{
    if (!mNoShowKey.isEmpty() && LocalStorage.get(mNoShowKey, false).toBool()) {
        return;
    }
    setPreventHide(true);
    QTimer::singleShot(0, this, &JuxFeatureGuidePanel::alignToAnchorWidgets);
}

void JuxFeatureGuidePanel::dismiss()
{
    setPreventHide(false);
    hideManual();
}

void JuxFeatureGuidePanel::alignToAnchorWidgets()
{
    if (!isVisible() || !mFirstAnchor || !mSecondAnchor) {
        return;
    }
    QRect r = geometry();
    const QPoint p = mFirstAnchor->mapToGlobal(QPoint(0, 0));
    const QPoint c =
        mSecondAnchor->mapToGlobal(QPoint(mSecondAnchor->width() / 2, mSecondAnchor->height() / 2));
    QScreen* screen = QGuiApplication::screenAt(c);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect a = screen->availableGeometry();
    r.moveLeft(p.x());
    if (arrowSide == PreferDirectionAbove) {
        r.moveBottom(p.y() + arrowSize());
    } else if (arrowSide == PreferDirectionBelow) {
        r.moveTop(mFirstAnchor->mapToGlobal(QPoint(0, mFirstAnchor->height())).y() - arrowSize());
    }
    if (r.left() < a.left()) {
        r.moveLeft(a.left());
    }
    if (r.right() > a.right()) {
        r.moveRight(a.right());
    }
    const int b = borderRadius();
    const int s = arrowSize();
    arrowOffset = std::max(b + s, std::min(std::max(b + s, r.width() - b - s), c.x() - r.left()));
    updateContentMargins();
    setGeometry(r);
    update();
}

void JuxFeatureGuidePanel::updateQSS()
{
    const double r = getPixelRatio(QCursor::pos());
    AppleStyleParams params;
    params.qssFiles = QStringList{
        programStyleSheet(QStringLiteral("res/qss/FloatPanel.qss"), QStringLiteral(":/JuxWidget/FloatPanelQss")),
        programStyleSheet(QStringLiteral("res/JuxFeatureGuidePanel.qss"),
                          QStringLiteral(":/JuxNotification/JuxFeatureGuidePanel.qss"))};
    params.pixelRatio = r;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    qssPixelRatio = r;
    if (mHighlight) {
        renderHighlight();
        styleCloseGlyph();
    }
}

void JuxFeatureGuidePanel::renderHighlight()
{
    if (mHighlightText.isEmpty()) {
        mHighlight->clear();
        return;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QString f = theme->getColor(QStringLiteral("foreground/foreground")).name();
    const QString m = theme->getColor(QStringLiteral("foreground/muted")).name();
    static const QRegularExpression bold(QStringLiteral("^\\s*<b>(.*)</b>(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = bold.match(mHighlightText);
    if (match.hasMatch()) {
        mHighlight->setText(
            QStringLiteral("<span style=\"color:%1; font-weight:700;\">%2</span>"
                           "<span style=\"color:%3;\">%4</span>")
                .arg(f, match.captured(1).toHtmlEscaped(), m, match.captured(2).toHtmlEscaped()));
    } else {
        mHighlight->setText(
            QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(m, mHighlightText.toHtmlEscaped()));
    }
}

void JuxFeatureGuidePanel::styleCloseGlyph()
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const QString muted = theme->getColor(QStringLiteral("foreground/muted")).name(QColor::HexArgb);
    const QString hover = theme->mode() == JuxStyleTheme::Dark ? QStringLiteral("rgba(239, 239, 239, 28)")
                                                               : QStringLiteral("rgba(239, 239, 239, 192)");
    mCloseGlyph->setStyleSheet(
        QStringLiteral("JuxIconButton {  background-color: transparent;  border: none;  "
                       "margin: 0px;  border-radius: %1px;  qproperty-iconColor: %2;}"
                       "JuxIconButton:hover {  background-color: %3;  border-radius: %1px;}")
            .arg(mCloseGlyph->width() / 2)
            .arg(muted, hover));
}
