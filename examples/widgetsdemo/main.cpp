// Shows the widget sets together: a selected rectangle with the actions bar below it, a float panel
// open beside a tool button, a slider with its value bubble and a popup list of a tool group.
//
//   velmo_widgets_demo [--popup-list] [--dialogs] [--quit-after <ms>]
//   velmo_widgets_demo --views [--dark] [--open arrows|fonts|programs] [--shot <file.png>]
//   velmo_widgets_demo --controls2 [--dark] [--ratio <r>] [--shot <file.png>] [--print-geometry]
//   velmo_widgets_demo --translation text|image|error|waiting [--dark] [--zoom <percent>] [--shot <file.png>]
//   velmo_widgets_demo --qrcodes [--dark] [--shot <file.png>]
//   velmo_widgets_demo --notices [--dark] [--shot-dir <folder>]
//   velmo_widgets_demo --formulas [--dark] [--ratio <r>] [--shot <file.png>]
//   velmo_widgets_demo --formulawindow [--copy-menu|--copy-toast] [--ratio <r>] [--dark] [--shot <file.png>]
//   velmo_widgets_demo --signin [--dark] [--shot <file.png>] [--print-geometry]
//   velmo_widgets_demo --savewindow|--imageedit|--tablerec|--desktopbar [--dark] [--shot-dir <folder>]
//   velmo_widgets_demo --playctrl [--dark] [--shot <file.png>] [--print-style]
//   velmo_widgets_demo --permission [--dark] [--help] [--language <code>] [--shot <file.png>]
//
// --popup-list opens the list of the shape tools instead of showing the slider's value bubble.
// --dialogs adds a colour palette, a toast, a notification card and a countdown.
// --views shows the image view, combo boxes, bubble menu, toggles and QR card instead.
// --controls2 shows the buttons and fields of the second control set instead.
// --qrcodes shows the screenshot overlay's QR-code marks and cards instead.
// --notices shows a message box, the notice card, toasts and the feature guide instead;
// --formulas shows typeset formulas in the formula view with their AsciiMath and Typst forms;
// --signin shows the sign-in tabs and the code field of the account library;
// --savewindow and --imageedit the program's save window and image edit window;
// --playctrl the recording playback controls with the speed list open;
// --permission the permission dialog, with --help its help panel.

#include "AppWindowsPage.h"
#include "Controls2Page.h"
#include "DemoBackdrop.h"
#include "DialogsPage.h"
#include "FormulasPage.h"
#include "NoticesPage.h"
#include "PermissionPage.h"
#include "PlayCtrlPage.h"
#include "QRCodesPage.h"
#include "SignInControlsPage.h"
#include "TranslationDemo.h"
#include "ViewsPage.h"

#include "actionsbar/ActionsBar.h"
#include "platform/kits/VelmoIcon.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/FloatPanel.h"
#include "widget/FloatPanelDividerLine.h"
#include "widget/IconButtonWithFloatPanel.h"
#include "widget/JuxComboBox.h"
#include "widget/JuxPopupButton.h"
#include "widget/JuxSlider.h"
#include "widget2/JuxTooltip.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

JuxPopupButton::Params shapeTools()
{
    JuxPopupButton::Params params;
    params.items = {
        {QChar(0xE613), "Rectangle", QStringLiteral("R"), QStringLiteral("Rect"), QKeySequence(Qt::Key_R)},
        {QChar(0xE602), "Ellipse", QStringLiteral("E"), QStringLiteral("Ellipse"), QKeySequence(Qt::Key_E)},
        {QChar(0xE62A), "Arrow", QStringLiteral("A"), QStringLiteral("Arrow"), QKeySequence(Qt::Key_A)},
        {QChar(0xE660), "Line", QStringLiteral("L"), QStringLiteral("Line"), QKeySequence(Qt::Key_L)}};
    params.value = QStringLiteral("Rect");
    return params;
}

JuxPopupButton::Params penTools()
{
    JuxPopupButton::Params params;
    params.items = {
        {QChar(0xE65F), "Pencil", QStringLiteral("P"), QStringLiteral("Pencil"), QKeySequence(Qt::Key_P)},
        {QChar(0xE612), "Marker", QStringLiteral("M"), QStringLiteral("Marker"), QKeySequence(Qt::Key_M)},
        {QChar(0xE6AE), "Highlighter", QStringLiteral("H"), QStringLiteral("Highlight"),
         QKeySequence(Qt::Key_H)}};
    params.value = QStringLiteral("Pencil");
    return params;
}

FloatPanel* sizePanel()
{
    auto* panel = new FloatPanel;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(QObject::tr("Size"));
    auto* slider = new JuxSlider;
    slider->setRange(1, 50);
    slider->setValue(12);
    slider->setTrackHeight(14);
    slider->setHandleWidth(14);
    slider->setHandleHeight(10);
    slider->setMinimumWidth(180);
    row->addWidget(title);
    row->addWidget(slider);
    layout->addLayout(row);
    layout->addWidget(new FloatPanelDividerLine);
    layout->addWidget(new QCheckBox(QObject::tr("Keep proportions")));
    panel->setCentralWidget(content);
    return panel;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program itself: Qt's own high-DPI scaling off, the libraries scale by the ratio.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    VelmoIcon::ensureFontLoaded();
    JuxStyleTheme::instance()->setThemeMode(JuxStyleTheme::Light);
    JuxWidget2::JuxTooltip::registerApplicationTooltip();
    if (QCoreApplication::arguments().contains(QStringLiteral("--views"))) {
        return runViewsPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--translation"))) {
        return runTranslationDemo(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--controls2"))) {
        return runControls2Page(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--qrcodes"))) {
        return runQRCodesPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--notices"))) {
        return runNoticesPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--formulawindow"))) {
        return runFormulaWindowPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--formulas"))) {
        return runFormulasPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--signin"))) {
        return runSignInControlsPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--savewindow"))) {
        return runSaveWindowPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--imageedit"))) {
        return runImageEditPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--desktopbar"))) {
        return runDesktopBarPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--tablerec"))) {
        return runTableRecPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--playctrl"))) {
        return runPlayCtrlPage(app);
    }
    if (QCoreApplication::arguments().contains(QStringLiteral("--permission"))) {
        return runPermissionPage(app);
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const double ratio = getPixelRatio(screen);
    const QRect selection(area.x() + area.width() / 6, area.y() + area.height() / 8, area.width() * 2 / 3,
                          area.height() / 2);

    DemoBackdrop backdrop(selection);
    backdrop.setGeometry(screen->geometry());
    backdrop.show();
    backdrop.activateWindow();

    ActionsBar* bar = ActionsBar::create(ratio, ActionsBarModeOwnedWindow, &backdrop);
    if (!bar) {
        return 1;
    }
    auto* shapes = new JuxPopupButton(shapeTools());
    shapes->setSelected(QStringLiteral("Rect"));
    // The list opens upwards, over the selection.
    shapes->setPreferredPopupDirection(JuxPopupButton::PopupUp);
    bar->addWidget(shapes, 0, nullptr, true);
    auto* pens = new JuxPopupButton(penTools());
    bar->addWidget(pens, 0, nullptr, true);
    bar->addButton(QChar(0xF307), QObject::tr("Text"), 0);
    bar->addButton(QChar(0xE60F), QObject::tr("Mosaic"), 0);
    bar->addGapLine(0);
    bar->addButton(QChar(0xE627), QObject::tr("Undo"), 0);
    bar->addButton(QChar(0xE61C), QObject::tr("Redo"), 0);
    bar->addGapLine(0);
    bar->addButton(QChar(0xE617), QObject::tr("Pin"), 0);
    bar->addButton(QChar(0xE607), QObject::tr("Copy"), 0);
    bar->addButton(QChar(0xE61D), QObject::tr("Save"), 0);
    bar->addButton(QChar(0xE62E), QObject::tr("Close"), 0);

    const int second = bar->addLayer();
    auto* font = new JuxComboBox;
    font->addItems({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")});
    font->setObjectName(QStringLiteral("FontFamilyCombox"));
    bar->addWidget(font, second, nullptr, true);
    auto* opacity = new JuxSlider;
    opacity->setRange(0, 100);
    opacity->setValue(80);
    opacity->resize(150, 30);
    bar->addWidget(opacity, second);
    bar->addButton(QChar(0xE62C), QObject::tr("Bold"), second);
    bar->addButton(QChar(0xE610), QObject::tr("Italic"), second);
    auto* size = new IconButtonWithFloatPanel;
    size->setIconChar(QChar(0xE621));
    size->setToolTip(QObject::tr("Size"));
    bar->addWidget(size, second, nullptr, true);
    bar->addAdvancedButton(QChar(), QChar(), second);

    bar->updateLimitRefRectGlobal(area);
    bar->updatePrimaryRefRectGlobal(selection);
    bar->show();

    FloatPanel* panel = sizePanel();
    size->setChecked(true);
    size->setPanel(panel);

    const bool showList = QCoreApplication::arguments().contains(QStringLiteral("--popup-list"));
    QTimer::singleShot(300, [&] {
        // What a user would see a moment later: the panel open, and the value bubble of the
        // opacity slider or the list of the shape tools.
        panel->setPreventHide(true);
        if (showList) {
            // An open menu grabs the mouse, and Qt closes it again on any wheel outside it, so the
            // list and the value bubble are shown one at a time.
            QTimer::singleShot(700, [&] { shapes->expandMenu(); });
            return;
        }
        QTimer::singleShot(700, [&] {
            // A wheel notch shows the value bubble; without a real pointer over the slider no
            // leave event takes it away again.
            const QPoint at = opacity->rect().center();
            QWheelEvent wheel(at, opacity->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(opacity, &wheel);
        });
    });

    showDialogsPageIfAsked();
    const int quitIndex = QCoreApplication::arguments().indexOf(QStringLiteral("--quit-after"));
    if (quitIndex > 0 && quitIndex + 1 < QCoreApplication::arguments().size()) {
        QTimer::singleShot(QCoreApplication::arguments().at(quitIndex + 1).toInt(), &app,
                           &QApplication::quit);
    }
    return app.exec();
}
