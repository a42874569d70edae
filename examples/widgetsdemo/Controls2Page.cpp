#include "Controls2Page.h"

#include "DemoPrint.h"
#include "DemoShot.h"
#include "InputsDemo.h"
#include "NavigationDemo.h"

#include "style/PixelRatio.h"
#include "widget2/Divider.h"
#include "widget2/DropdownSelect.h"
#include "widget2/IconButton.h"
#include "widget2/PushButton.h"
#include "widget2/ScrollBar.h"
#include "widget2/SingleSelect.h"
#include "widget2/SwitchToggle.h"
#include "widget2/ThemeControl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace Controls2Demo {

using namespace JuxWidget2;

// Shows a control's hover or press look without a pointer: the animations write the same
// property.
template <typename T> T* inState(T* control, double progress)
{
    control->setProperty("interactionProgress", progress);
    return control;
}

// The keyboard focus ring, as after a Tab.
template <typename T> T* withRing(T* control)
{
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(control, &focus);
    return control;
}

template <typename T> T* disabled(T* control)
{
    control->setEnabled(false);
    return control;
}

QLabel* caption(const QString& text, const SemanticTheme& theme)
{
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.textSecondary);
    label->setPalette(palette);
    return label;
}

PushButton* reporting(PushButton* button)
{
    QObject::connect(button, &PushButton::sigClicked,
                     [button] { demoSay(QStringLiteral("clicked ") + button->text()); });
    return button;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(8);
    for (QWidget* w : widgets) {
        layout->addWidget(w, 0, Qt::AlignVCenter);
    }
    layout->addStretch();
    return layout;
}

QWidget* pushButtons()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString names[] = {QStringLiteral("Normal"), QStringLiteral("Recommended"),
                             QStringLiteral("Warning"), QStringLiteral("Error"), QStringLiteral("Success")};
    auto* statuses = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* button = reporting(new PushButton(names[i], PushButton::Status(i)));
        button->setObjectName(QStringLiteral("push") + names[i]);
        statuses->addWidget(button);
    }
    statuses->addStretch();
    layout->addLayout(statuses);

    auto* link = new PushButton(QStringLiteral("Link"));
    link->setAppearance(PushButton::Appearance::Link);
    auto* toolbar = new PushButton(QStringLiteral("Toolbar"));
    toolbar->setAppearance(PushButton::Appearance::Toolbar);
    auto* iconButton = new PushButton(QStringLiteral("Refresh"));
    iconButton->setIconChar(QChar(0xE6CA));
    iconButton->setIconRotation(180);
    auto* elided = new PushButton(QStringLiteral("A text far too long for its button"));
    elided->resize(110, elided->height());
    elided->setFixedWidth(110);
    layout->addLayout(
        row({link, withRing(new PushButton(QStringLiteral("Focused"))), toolbar, iconButton, elided}));

    layout->addLayout(
        row({inState(new PushButton(QStringLiteral("Hovered")), 1.0),
             inState(new PushButton(QStringLiteral("Pressed")), 2.0),
             inState(new PushButton(QStringLiteral("Pressed"), PushButton::Status::Recommended), 2.0),
             disabled(new PushButton(QStringLiteral("Disabled"))),
             disabled(new PushButton(QStringLiteral("Disabled"), PushButton::Status::Recommended))}));
    return box;
}

QWidget* fields()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* single = new DropdownSelect(DropdownSelect::Single);
    single->setObjectName(QStringLiteral("singleField"));
    single->addItem({QStringLiteral("Full screen"), 1, {}, DropdownItem::Option});
    single->addItem({QStringLiteral("Active window"), 2, QStringLiteral("The window under the cursor"),
                     DropdownItem::Option});
    single->addItem({QStringLiteral("Last area"), 3, {}, DropdownItem::Option});
    single->addItem({{}, 0, {}, DropdownItem::Separator});
    single->addItem({QStringLiteral("Manage presets"), 100, {}, DropdownItem::Action});
    single->setMinimumWidth(180);
    QObject::connect(single, &DropdownSelect::sigSelectionAccepted,
                     [](quint64 value) { demoSay(QStringLiteral("selected %1").arg(value)); });
    QObject::connect(single, &DropdownSelect::sigActionTriggered,
                     [](quint64 value) { demoSay(QStringLiteral("action %1").arg(value)); });

    auto* multi = new DropdownSelect(DropdownSelect::Multi);
    multi->setObjectName(QStringLiteral("multiField"));
    const QString formats[] = {QStringLiteral("PNG"), QStringLiteral("JPEG"), QStringLiteral("WebP"),
                               QStringLiteral("AVIF")};
    for (int i = 0; i < 4; ++i) {
        multi->addItem({formats[i], quint64(1) << i, {}, DropdownItem::Option});
    }
    multi->setValue(5);
    multi->setMinimumWidth(180);
    QObject::connect(multi, &DropdownSelect::sigValueChanged,
                     [](quint64 value) { demoSay(QStringLiteral("value %1").arg(value)); });

    auto* filled = new DropdownSelect(DropdownSelect::Single);
    filled->setAppearance(DropdownSelect::Filled);
    filled->setEmptyTitle(QStringLiteral("Choose a size"));
    filled->addItem({QStringLiteral("Small"), 1, {}, DropdownItem::Option});
    filled->setValue(9);

    // The embedded field and the accent button form one joined control.
    auto* joined = new QWidget;
    auto* joinedLayout = new QHBoxLayout(joined);
    joinedLayout->setContentsMargins(0, 0, 0, 0);
    joinedLayout->setSpacing(0);
    auto* embedded = new DropdownSelect(DropdownSelect::Single);
    embedded->setAppearance(DropdownSelect::Embedded);
    embedded->addItem({QStringLiteral("Rectangle"), 1, {}, DropdownItem::Option});
    embedded->addItem({QStringLiteral("Window"), 2, {}, DropdownItem::Option});
    auto* shoot = reporting(new PushButton(QStringLiteral("Capture")));
    shoot->setAppearance(PushButton::Appearance::EmbeddedAccent);
    joinedLayout->addWidget(embedded);
    joinedLayout->addWidget(shoot);

    auto* off = disabled(new DropdownSelect(DropdownSelect::Single));
    off->addItem({QStringLiteral("Disabled"), 1, {}, DropdownItem::Option});
    layout->addLayout(row({single, multi, filled}));
    layout->addLayout(row({joined, withRing(new DropdownSelect(DropdownSelect::Single)), off}));

    auto* segments = new SingleSelect;
    segments->setObjectName(QStringLiteral("segments"));
    segments->addItem(QStringLiteral("Day"), 1);
    segments->addItem(QStringLiteral("Week"), 2);
    segments->addItem(QStringLiteral("Month"), 3);
    segments->setValue(2);
    QObject::connect(segments, &SingleSelect::sigValueChanged,
                     [](const QVariant& value) { demoSay(QStringLiteral("segment ") + value.toString()); });
    auto* segmentsFocused = new SingleSelect;
    segmentsFocused->addItem(QStringLiteral("Light"), 0);
    segmentsFocused->addItem(QStringLiteral("Dark"), 1);
    auto* segmentsOff = disabled(new SingleSelect);
    segmentsOff->addItem(QStringLiteral("On"), 1);
    segmentsOff->addItem(QStringLiteral("Off"), 0);
    layout->addLayout(row({segments, withRing(segmentsFocused), segmentsOff}));
    return box;
}

QWidget* smallControls()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* on = new SwitchToggle;
    on->setChecked(true);
    auto* onFocused = withRing(new SwitchToggle);
    onFocused->setChecked(true);
    auto* onDisabled = new SwitchToggle;
    onDisabled->setChecked(true);
    onDisabled->setEnabled(false);
    layout->addLayout(row({new SwitchToggle, on, withRing(new SwitchToggle), onFocused,
                           disabled(new SwitchToggle), onDisabled}));
    layout->addLayout(
        row({new IconButton(QChar(0xE6C9)), inState(new IconButton(QChar(0xE6C9)), 1.0),
             inState(new IconButton(QChar(0xE6C9)), 2.0), withRing(new IconButton(QChar(0xE6CA))),
             disabled(new IconButton(QChar(0xE6CA))), new IconButton}));

    auto* bars = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* bar = new ScrollBar(Qt::Vertical);
        bar->setRange(0, 100);
        bar->setValue(30 * i);
        bar->setFixedHeight(140);
        if (i == 1) {
            inState(bar, 1.0);
        } else if (i == 2) {
            bar->setEnabled(false);
        }
        bars->addWidget(bar);
    }
    auto* crossing = new QVBoxLayout;
    auto* horizontal = new ScrollBar(Qt::Horizontal);
    horizontal->setRange(0, 1000);
    horizontal->setPageStep(250);
    horizontal->setValue(500);
    crossing->addWidget(horizontal);
    crossing->addWidget(new Divider(Qt::Horizontal));
    auto* faint = new Divider(Qt::Horizontal);
    faint->setLineOpacity(0.4);
    crossing->addWidget(faint);
    crossing->addStretch();
    bars->addLayout(crossing, 1);
    bars->addWidget(new Divider(Qt::Vertical));
    layout->addLayout(bars);
    return box;
}

void printGeometry(QWidget& page)
{
    for (const char* name : {"singleField", "multiField", "segments", "pushNormal"}) {
        if (auto* w = page.findChild<QWidget*>(QString::fromLatin1(name))) {
            demoPrintGeometry(QString::fromLatin1(name), w);
        }
    }
}

} // namespace Controls2Demo

int runControls2Page(QApplication& app)
{
    using namespace Controls2Demo;
    const QStringList args = QCoreApplication::arguments();
    ThemeControl* theme = ThemeControl::instance();
    theme->setThemeMode(args.contains(QStringLiteral("--dark")) ? ThemeControl::Dark : ThemeControl::Light);
    const int ratioIndex = args.indexOf(QStringLiteral("--ratio"));
    if (ratioIndex > 0 && ratioIndex + 1 < args.size()) {
        const double wanted = args.at(ratioIndex + 1).toDouble();
        if (wanted > 0) {
            theme->setUiScaleFactor(wanted / getPixelRatio(QGuiApplication::primaryScreen()));
        }
    }
    const SemanticTheme& colours = theme->currentColorTheme();

    QWidget page;
    page.setWindowTitle(QObject::tr("Velmo widgets: second control set"));
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, colours.background);
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&page);
    layout->setSpacing(10);
    layout->addWidget(caption(QObject::tr("Push buttons"), colours));
    layout->addWidget(pushButtons());
    layout->addWidget(caption(QObject::tr("Drop-down fields and segments"), colours));
    layout->addWidget(fields());
    layout->addWidget(caption(QObject::tr("Switches, icon buttons, scroll bars and dividers"), colours));
    layout->addWidget(smallControls());
    layout->addWidget(
        caption(QObject::tr("Text, number, search, filter, shortcut and colour fields"), colours));
    layout->addWidget(createInputControls(&page));
    layout->addWidget(caption(QObject::tr("Folder tree, sidebar, task rows and sweep"), colours));
    layout->addWidget(createNavigationControls(&page));
    layout->addStretch();
    page.move(40, 40);
    page.show();

    if (args.contains(QStringLiteral("--print-geometry"))) {
        QTimer::singleShot(500, &page, [&page] { printGeometry(page); });
    }
    schedulePageShot(app, page);
    const int quitIndex = args.indexOf(QStringLiteral("--quit-after"));
    if (quitIndex > 0 && quitIndex + 1 < args.size()) {
        QTimer::singleShot(args.at(quitIndex + 1).toInt(), &app, &QApplication::quit);
    }
    return app.exec();
}
