#include "SignInControlsPage.h"

#include "DemoPrint.h"
#include "DemoShot.h"

#include "auth/pages/JuxAuthAvatar.h"
#include "auth/pages/SegmentedControl.h"
#include "auth/pages/VerifyCodeLineEdit.h"
#include "style/JuxStyleTheme.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace SignInDemo {

void printGeometry(QWidget& page)
{
    for (const char* name : {"tabs", "codeField"}) {
        if (auto* w = page.findChild<QWidget*>(QString::fromLatin1(name))) {
            demoPrintGeometry(QString::fromLatin1(name), w);
        }
    }
    auto* tabs = page.findChild<JuxAuth::SegmentedControl*>(QStringLiteral("tabs"));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        demoPrintGeometry(QStringLiteral("segment%1").arg(i), tabs->segment(i));
    }
}

QPixmap portrait()
{
    QPixmap pixmap(120, 120);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(40, 70, 140));
    painter.fillRect(pixmap.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 220, 180));
    painter.drawEllipse(QPointF(60, 48), 24, 24);
    painter.drawEllipse(QPointF(60, 122), 44, 40);
    return pixmap;
}

} // namespace SignInDemo

int runSignInControlsPage(QApplication& app)
{
    using namespace SignInDemo;
    const QStringList args = QCoreApplication::arguments();
    JuxStyleTheme::instance()->setThemeMode(args.contains(QStringLiteral("--dark")) ? JuxStyleTheme::Dark
                                                                                    : JuxStyleTheme::Light);
    QWidget page;
    page.setObjectName(QStringLiteral("signInPage"));
    page.setWindowTitle(QObject::tr("Velmo widgets: sign-in controls"));
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, theme->getColor(QStringLiteral("surface/surface")));
    palette.setColor(QPalette::WindowText, theme->getColor(QStringLiteral("foreground/foreground")));
    palette.setColor(QPalette::Text, theme->getColor(QStringLiteral("foreground/foreground")));
    palette.setColor(QPalette::PlaceholderText, theme->getColor(QStringLiteral("foreground/muted")));
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);

    auto* avatar = new QLabel;
    avatar->setFixedSize(64, 64);
    avatar->setPixmap(JuxAuth::roundedPixmap(portrait(), 32, true));
    layout->addWidget(avatar, 0, Qt::AlignHCenter);

    auto* tabs = new JuxAuth::SegmentedControl;
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addSegment(QObject::tr("Code"));
    tabs->addSegment(QObject::tr("Password"));
    layout->addWidget(tabs, 0, Qt::AlignHCenter);

    auto* pages = new QStackedWidget;
    auto* field = new JuxAuth::VerifyCodeLineEdit;
    field->setObjectName(QStringLiteral("codeField"));
    field->setPlaceholderText(QObject::tr("Six-digit code"));
    field->setMinimumWidth(240);
    pages->addWidget(field);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(QObject::tr("Password"));
    pages->addWidget(password);
    layout->addWidget(pages);
    layout->addStretch();

    QObject::connect(tabs, &JuxAuth::SegmentedControl::currentIndexChanged, pages, [pages](int index) {
        demoSay(QStringLiteral("currentIndexChanged(%1)").arg(index));
        pages->setCurrentIndex(index);
    });
    QObject::connect(field, &QLineEdit::textChanged,
                     [](const QString& text) { demoSay(QStringLiteral("code ") + text); });

    AppleStyleParams style;
    style.qssFiles = QStringList{QStringLiteral(":/JuxAuthOS/qss/LoginWidget.qss")};
    theme->appleStyleTo(&page, style);

    page.move(40, 40);
    page.show();
    field->setFocus();
    if (args.contains(QStringLiteral("--print-geometry"))) {
        QTimer::singleShot(500, &page, [&page] { printGeometry(page); });
    }
    schedulePageShot(app, page);
    return app.exec();
}
