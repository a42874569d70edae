#include "InputsPage.h"

#include "InputsDemo.h"

#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

int runInputsPage(QApplication& app)
{
    const QStringList args = QCoreApplication::arguments();
    auto* theme = JuxWidget2::ThemeControl::instance();
    theme->setThemeMode(args.contains(QStringLiteral("--dark")) ? JuxWidget2::ThemeControl::Dark
                                                                 : JuxWidget2::ThemeControl::Light);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmo input fields"));
    const JuxWidget2::SemanticTheme colours = theme->colorTheme(&window);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colours.background);
    palette.setColor(QPalette::WindowText, colours.textPrimary);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(createInputControls(&window));
    window.resize(420, 380);
    window.show();
    window.activateWindow();

    const int tabIndex = args.indexOf(QStringLiteral("--tab"));
    const int tabs = tabIndex > 0 && tabIndex + 1 < args.size() ? args.at(tabIndex + 1).toInt() : 0;
    QTimer::singleShot(300, &window, [&window, tabs] {
        for (int i = 0; i < tabs; ++i) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(target, &tab);
        }
    });

    const int shotIndex = args.indexOf(QStringLiteral("--shot"));
    if (shotIndex > 0 && shotIndex + 1 < args.size()) {
        const QString path = args.at(shotIndex + 1);
        QTimer::singleShot(1200, &app, [path, &window] {
            window.screen()->grabWindow(window.winId()).save(path);
            QApplication::quit();
        });
    }
    const int quitIndex = args.indexOf(QStringLiteral("--quit-after"));
    if (quitIndex > 0 && quitIndex + 1 < args.size()) {
        QTimer::singleShot(args.at(quitIndex + 1).toInt(), &app, &QApplication::quit);
    }
    return app.exec();
}
