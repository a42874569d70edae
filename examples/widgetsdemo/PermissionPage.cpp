#include "PermissionPage.h"

#include "DemoShot.h"

#include "style/JuxStyleTheme.h"
#include "widget/JuxPermissionDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTranslator>

int runPermissionPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    const int languageIndex = args.indexOf(QStringLiteral("--language"));
    QTranslator catalogue;
    if (languageIndex > 0 && languageIndex + 1 < args.size() &&
        catalogue.load(QCoreApplication::applicationDirPath() + QStringLiteral("/language/") +
                       args.at(languageIndex + 1) + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(&catalogue);
    }
    JuxStyleTheme::instance()->setThemeMode(args.contains(QStringLiteral("--dark")) ? JuxStyleTheme::Dark
                                                                                    : JuxStyleTheme::Light);
    JuxPermissionDialog dialog(
        {{1, QChar(0xE6B5), QObject::tr("Screen Recording"),
          QObject::tr("Lets Velmo capture and record what the screen shows.")},
         {2, QChar(0xE6B6), QObject::tr("Microphone"), QObject::tr("Lets recordings take your voice along.")},
         {3, QChar(0xE6B3), QObject::tr("Camera"),
          QObject::tr("Lets recordings show the camera's picture.")}},
        {1});
    dialog.show();
    if (args.contains(QStringLiteral("--help"))) {
        QTimer::singleShot(300, &dialog, [&dialog] {
            if (auto* link = dialog.findChild<QLabel*>(QStringLiteral("permissionHelpLink"))) {
                emit link->linkActivated(QStringLiteral("help"));
            }
        });
    }
    scheduleScreenShot(app);
    return app.exec();
}
