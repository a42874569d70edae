// Every control of the bars and panels beside the overlay's selection, each used on a shot with
// marks drawn: the info bar with its size panel, the column of round buttons with their panels,
// the mode buttons and a QR code's card. The controls come from the widgets the overlay's scene
// shows and the panels of their buttons: every button, slider or other input, and any other widget
// that shows the pointing hand. One neither used here nor listed with its reason fails the test,
// as does an entry the overlay no longer has.
#include "OverlayMarksFixture.h"

#include "actionsbar/ActionsBar.h"
#include "platform/kits/QRCodeResult.h"
#include "screenshot/QRCodeWidget.h"
#include "screenshot/ScreenShotModeSwitch.h"
#include "screenshot/custom/CustomScreenshot.h"
#include "screenshot/custom/CustomScreenshotContent.h"
#include "screenshot/custom/PresetShotRect.h"
#include "screenshot/custom/ScreenshotParameters.h"
#include "widget/ButtonWithFloatPanel.h"
#include "widget/FloatPanel.h"
#include "widget/JuxSlider.h"
#include "widget2/PushButton.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <iostream>
#include <map>

using namespace velmo::test;
using namespace OverlayMarks;

namespace OverlayBarsKeepMarksTest {

// A control as the user finds it: the bar (or card) it stands on, the panel it opens in, its name.
struct Control
{
    QString key;
    QPointer<QWidget> widget;
    QPointer<FloatPanel> panel;
};

bool isInput(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const JuxSlider*>(w)) {
        return true;
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
        return !line->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w)) {
        return !text->isReadOnly();
    }
    // A widget of its own that invites a click.
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

QString nameOfWidget(const QWidget* w)
{
    for (const QString& name : {w->accessibleName(), w->toolTip(), w->objectName()}) {
        if (!name.isEmpty()) {
            return name;
        }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (!button->text().isEmpty()) {
            return button->text();
        }
    }
    return QString::fromLatin1(w->metaObject()->className());
}

// The widget a control belongs to: within a button (its icon) the button is the control.
bool insideAnotherControl(const QWidget* w, const QWidget* root)
{
    for (const QWidget* up = w->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractButton*>(up)) {
            return true;
        }
    }
    return false;
}

// The addresses the overlay opens, caught before they reach the desktop.
class OpenedLinks : public QObject
{
    Q_OBJECT
public:
    OpenedLinks()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~OpenedLinks() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The dialogs a control opens on the way (a colour's), cancelled; the questions are the
// answerer's.
class DialogsCancelled
{
public:
    DialogsCancelled()
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (dialog && dialog->isVisible() && !qobject_cast<JuxMsgBox*>(w)) {
                    cancelled << QString::fromLatin1(dialog->metaObject()->className());
                    dialog->reject();
                }
            }
        });
        mTimer.start();
    }
    QStringList cancelled;

private:
    QTimer mTimer;
};

class OverlayBarsKeepMarks : public OverlayMarksFixture
{
public:
    // With the shot's own bars, the others the overlay shows: the mode buttons (while a mode is
    // chosen) and a code found inside the area with its card open.
    void barsMade()
    {
        view->modeSwitch()->ensureButtons();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->qrCodeResultReady(); }, 10000));
        QRCodeLayer* layer = view->qrCodeLayer();
        ASSERT_NE(layer, nullptr);
        QRCodeResult result;
        QRCodeResult::Code code;
        code.type = QRCodeResult::QRCode;
        const QRectF at(230, 70, 40, 40);
        code.corners = {at.topLeft(), at.topRight(), at.bottomRight(), at.bottomLeft()};
        result.append(QStringLiteral("https://velmo.example/code"), code);
        layer->setResultJson(result.toJson());
        layer->setDetectEnable(true);
        for (int i = 0; i < layer->count(); ++i) {
            layer->indicator(i)->showPopup();
        }
        QCoreApplication::processEvents();
    }

    // Every control of the scene's widgets but the marks' tool bar and what opens from it, and
    // of their buttons' panels.
    QList<Control> controls()
    {
        QList<Control> found;
        QSet<const QWidget*> seen;
        QMap<QString, int> repeats;
        const auto add = [&](QWidget* w, FloatPanel* panel, const QString& where) {
            if (seen.contains(w)) {
                return;
            }
            seen.insert(w);
            QString key = where + QStringLiteral(" / ") + nameOfWidget(w);
            const int n = repeats[key]++;
            if (n > 0) {
                key += QStringLiteral(" #") + QString::number(n + 1);
            }
            found.append({key, w, panel});
        };
        const auto walk = [&](QWidget* root, FloatPanel* panel, const QString& where) {
            for (QWidget* w : root->findChildren<QWidget*>()) {
                if (!qobject_cast<FloatPanel*>(w) && w->window() == root->window() && isInput(w) &&
                    !insideAnotherControl(w, root)) {
                    add(w, panel, where);
                }
            }
        };
        for (QGraphicsItem* item : view->scene()->items(Qt::AscendingOrder)) {
            auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item);
            QWidget* root = proxy ? proxy->widget() : nullptr;
            // A panel shown floats in the scene too; it is reached through its button.
            const auto* floating = qobject_cast<const FloatPanel*>(root);
            if (!root || ofTheMarksBar(root) || (floating && floating->attachedWidget())) {
                continue;
            }
            const QString where = root->objectName().isEmpty()
                                      ? QString::fromLatin1(root->metaObject()->className())
                                      : root->objectName();
            if (isInput(root)) {
                add(root, nullptr, where);
            }
            walk(root, nullptr, where);
            for (ButtonWithFloatPanel* owner : root->findChildren<ButtonWithFloatPanel*>()) {
                if (FloatPanel* panel = owner->makePanel()) {
                    walk(panel, panel,
                         where + QStringLiteral(" / ") + nameOfWidget(owner) + QStringLiteral(" panel"));
                }
            }
        }
        return found;
    }
    // The marks' tool bar, its panels (they float beside its buttons) and their pop-ups.
    bool ofTheMarksBar(const QObject* object) const
    {
        const QWidget* bar = edit ? edit->actionBar() : nullptr;
        while (object && bar) {
            if (object == bar) {
                return true;
            }
            const auto* panel = qobject_cast<const FloatPanel*>(object);
            object = panel && panel->attachedWidget() ? panel->attachedWidget() : object->parent();
        }
        return false;
    }
    // The control of this key on the overlay now on show.
    QWidget* control(const QString& key)
    {
        for (const Control& c : controls()) {
            if (c.key == key) {
                if (c.panel) {
                    // Its panel opens as the pointer comes over the button.
                    c.panel->show();
                    QCoreApplication::processEvents();
                }
                return c.widget;
            }
        }
        ADD_FAILURE() << "no control " << qPrintable(key);
        return nullptr;
    }
    // Used as the user does: a click in its middle, a slider pressed a quarter along; a button the
    // overlay hides in this mode by its click.
    void use(const QString& key)
    {
        QWidget* w = control(key);
        if (!w) {
            return;
        }
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!w->isVisible() || w->size().isEmpty()) {
            ASSERT_NE(button, nullptr) << qPrintable(key) << " is not shown";
            button->click();
            return;
        }
        const bool slider = qobject_cast<JuxSlider*>(w) || qobject_cast<QAbstractSlider*>(w);
        const QPoint at = slider ? QPoint(w->width() / 4, w->height() / 2) : w->rect().center();
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
        if (w) {
            QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
        }
        QCoreApplication::processEvents();
    }
    // The area entered by hand in the window the size button opens.
    void enterArea()
    {
        CustomScreenshot* window = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if ((window = qobject_cast<CustomScreenshot*>(w)) && window->isVisible()) {
                        return true;
                    }
                }
                return false;
            },
            5000))
            << "the size button opens no area window";
        auto* content = window->findChild<CustomScreenshotContent*>();
        ASSERT_NE(content, nullptr);
        PresetShotRect p = content->parametersEditor()->parameters();
        p.hasPosition = true;
        p.position += QPoint(12, 8);
        content->parametersEditor()->setParameters(p);
        emit content->startButton()->sigClicked();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<CustomScreenshot*>(w)) {
                w->deleteLater();
            }
        }
        OverlayMarksFixture::TearDown();
    }

    OpenedLinks links;
    DialogsCancelled dialogs;
};

using ControlUse = std::function<void(OverlayBarsKeepMarks*)>;

struct ControlCase
{
    Outcome outcome;
    // Empty: the control used once.
    ControlUse run;
};

const QString kShadowButton = QStringLiteral("ShotInfoButtonBar / Shadow or border");

// With the shadow (or border) switched on first, as its panel's controls are meant.
ControlUse withShadow(const QString& key)
{
    return [key](OverlayBarsKeepMarks* t) {
        t->use(kShadowButton);
        t->use(key);
    };
}

// Each control by its key: where it stands and its name.
const std::map<QString, ControlCase>& controlCases()
{
    static const std::map<QString, ControlCase> cases{
        {"ShotInfoBar / Current screenshot area, click to set manually",
         {Outcome::AreaStep,
          [](OverlayBarsKeepMarks* t) {
              t->use(QStringLiteral("ShotInfoBar / Current screenshot area, click to set manually"));
              t->enterArea();
          }}},
        {"ShotInfoBar / Add capture area", {Outcome::Keeps, {}}},
        {"ShotInfoBar / Remove capture area", {Outcome::Keeps, {}}},
        {"ShotInfoBar / Current screenshot area, click to set manually panel / radUnitPx",
         {Outcome::Keeps, {}}},
        {"ShotInfoBar / Current screenshot area, click to set manually panel / radUnitDp",
         {Outcome::Keeps, {}}},
        {"ShotInfoBar / Current screenshot area, click to set manually panel / RectInfoDisplayPosSwitch",
         {Outcome::Keeps, {}}},
        {"ShotInfoBar / Current screenshot area, click to set manually panel / RectInfoDisplayUnitSwitch",
         {Outcome::Keeps, {}}},
        {"ShotInfoButtonBar / Rounded corner screenshot", {Outcome::KeepsInOutput, {}}},
        {"ShotInfoButtonBar / Rounded corner screenshot panel / FloatPanelSlider",
         {Outcome::KeepsInOutput, {}}},
        {"ShotInfoButtonBar / Keep aspect ratio", {Outcome::Keeps, {}}},
        {"ShotInfoButtonBar / Decode QR code", {Outcome::Keeps, {}}},
        {"ShotInfoButtonBar / Shadow or border", {Outcome::KeepsInOutput, {}}},
        {"ShotInfoButtonBar / Shadow or border panel / radShadow",
         {Outcome::KeepsInOutput,
          withShadow(QStringLiteral("ShotInfoButtonBar / Shadow or border panel / radShadow"))}},
        {"ShotInfoButtonBar / Shadow or border panel / radBorder",
         {Outcome::KeepsInOutput,
          withShadow(QStringLiteral("ShotInfoButtonBar / Shadow or border panel / radBorder"))}},
        {"ShotInfoButtonBar / Shadow or border panel / FloatPanelSlider",
         {Outcome::KeepsInOutput,
          withShadow(QStringLiteral("ShotInfoButtonBar / Shadow or border panel / FloatPanelSlider"))}},
        {"ShotInfoButtonBar / Shadow or border panel / cboxKeepSettings",
         {Outcome::KeepsInOutput,
          withShadow(QStringLiteral("ShotInfoButtonBar / Shadow or border panel / cboxKeepSettings"))}},
        {"ShotInfoButtonBar / Refresh screenshot (hold to refresh continuously)", {Outcome::Retakes, {}}},
        {"screenShotModeButton / Rectangle screenshot", {Outcome::Keeps, {}}},
        {"screenShotModeButton / Free screenshot", {Outcome::Keeps, {}}},
        {"screenShotModeButton / Polygon screenshot", {Outcome::Keeps, {}}},
        {"screenShotModeButton / Multi-window screenshot", {Outcome::Keeps, {}}},
        {"QRCodeWidget / QRCodeWidget", {Outcome::Keeps, {}}},
        {"qrCodePopup / Close", {Outcome::Keeps, {}}},
        {"qrCodePopup / Copy text", {Outcome::Asks, {}}},
        {"qrCodePopup / Open link", {Outcome::Asks, {}}},
    };
    return cases;
}

// Controls listed, not used, with the reason.
const std::map<QString, const char*>& controlsListed()
{
    static const char* const scrolls =
        "the card's text box scrolls (and shows its bar) only when its text is longer "
        "than the box; scrolling moves the text, never the shot";
    static const std::map<QString, const char*> listed{
        {"qrCodePopup / QScrollBar", scrolls},
        {"qrCodePopup / QScrollBar #2", scrolls},
    };
    return listed;
}

TEST_F(OverlayBarsKeepMarks, EveryControlBesideTheSelectionCarriesKeepsOrAsksForTheMarks)
{
    shotWithMarks();
    barsMade();
    QStringList keys;
    QMap<QString, QString> classes;
    for (const Control& c : controls()) {
        keys << c.key;
        classes[c.key] = QString::fromLatin1(c.widget->metaObject()->className());
    }
    QStringList unknown;
    int covered = 0;
    for (const QString& key : keys) {
        const auto found = controlCases().find(key);
        if (found == controlCases().end()) {
            if (controlsListed().count(key) != 0) {
                continue;
            }
            unknown << key + QStringLiteral(" (") + classes.value(key) + QLatin1Char(')');
            continue;
        }
        const ControlCase& c = found->second;
        ControlUse run = c.run ? c.run : ControlUse([key](OverlayBarsKeepMarks* t) { t->use(key); });
        check(key, {c.outcome, [this, run](OverlayMarksFixture*) {
                        barsMade();
                        run(this);
                    }});
        ++covered;
    }
    EXPECT_TRUE(unknown.isEmpty()) << "controls neither used nor listed: " << qPrintable(unknown.join(", "));
    QStringList stale;
    for (const auto& [key, c] : controlCases()) {
        if (!keys.contains(key)) {
            stale << key;
        }
    }
    for (const auto& [key, reason] : controlsListed()) {
        if (!keys.contains(key)) {
            stale << key;
        }
    }
    EXPECT_TRUE(stale.isEmpty()) << "listed but not on the overlay: " << qPrintable(stale.join(", "));
    std::cout << "[ OverlayBarsKeepMarks ] " << covered << " controls used with marks drawn" << std::endl;
}

} // namespace OverlayBarsKeepMarksTest

#include "OverlayBarsKeepMarksTest.moc"
