// Every widget of the program that takes drops, offered another program's drag of a picture file
// (its URL, its path as text and the picture) allowing a copy or a move and proposing the move, as
// a file manager does, and one allowing a move only: no widget takes either as a move (a source
// that honours it deletes the user's file). The widgets are made as the program makes them, and
// every class in app/ and libs/ that handles drops must be among them.
#include "PinTestSupport.h"

#include "colorpalette/JuxColorPalette.h"
#include "config/pages/ColorFormatManageDialog.h"
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenu.h"
#include "editor/arrange/BtnEditItemGroupConfigWidget.h"
#include "editor/arrange/EditItemColumn.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowRoute.h"
#include "pins/groups/PinGroupManageWindow.h"
#include "screenshot/custom/PresetListPanel.h"
#include "widget/ExternalDropAsCopy.h"

#include <QApplication>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The drag of another program: sent as the window system's drag reaches a widget (Shift held
// proposes the move where the drag allows one).
struct Answer
{
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

Answer deliver(QWidget* target, QEvent::Type type, const QMimeData& data, Qt::DropActions possible)
{
    const QPoint at = target->rect().center();
    std::unique_ptr<QDropEvent> event;
    if (type == QEvent::DragEnter) {
        event = std::make_unique<QDragEnterEvent>(at, possible, &data, Qt::LeftButton, Qt::ShiftModifier);
    } else if (type == QEvent::DragMove) {
        event = std::make_unique<QDragMoveEvent>(at, possible, &data, Qt::LeftButton, Qt::ShiftModifier);
    } else {
        event = std::make_unique<QDropEvent>(QPointF(at), possible, &data, Qt::LeftButton, Qt::ShiftModifier);
    }
    EXPECT_EQ(event->proposedAction(), Qt::MoveAction) << "the drag proposes the move";
    QCoreApplication::sendEvent(target, event.get());
    return {event->isAccepted(), event->dropAction()};
}

// The widgets that take drops in a window: the window and everything in it that accepts them.
QList<QWidget*> dropTargetsIn(QWidget* root)
{
    QList<QWidget*> found;
    if (root->acceptDrops()) {
        found << root;
    }
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (child->acceptDrops()) {
            found << child;
        }
    }
    return found;
}

// Each class of app/ and libs/ that handles drops: named in `Class::dropEvent` (or its drag
// enter and move), or the class of a file that turns drops on for a widget or a view.
QSet<QString> dropHandlingClassesInTheSources()
{
    QSet<QString> classes;
    const QRegularExpression handler(
        QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)::(dropEvent|dragEnterEvent|dragMoveEvent)\\("));
    const QRegularExpression turnedOn(QStringLiteral(
        "setAcceptDrops\\(true\\)|setDragDropMode\\(|::dropMimeData\\(|->setAcceptDrops\\(true\\)"));
    for (const char* folder : {"app", "libs"}) {
        QDirIterator it(QStringLiteral(VELMO_SOURCE_ROOT "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            QRegularExpressionMatchIterator m = handler.globalMatch(text);
            while (m.hasNext()) {
                classes << m.next().captured(1);
            }
            if (turnedOn.match(text).hasMatch()) {
                classes << QFileInfo(file.fileName()).completeBaseName();
            }
        }
    }
    return classes;
}

class DropTargets : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mPicture = mDir.filePath(QStringLiteral("dropped.png"));
        ASSERT_TRUE(makeTestImage(64, 48, qRgb(30, 140, 90)).save(mPicture));
        mData.setUrls({QUrl::fromLocalFile(mPicture)});
        mData.setText(mPicture);
        mData.setImageData(QImage(mPicture));
    }

    // Offers the drag to every widget of the window that takes drops; their class names.
    QStringList offerTo(QWidget* window)
    {
        QStringList offered;
        window->show();
        // A drop may end widgets of the window (the ball's drop zone hides, a pin is replaced).
        QList<QPointer<QWidget>> targets;
        for (QWidget* target : dropTargetsIn(window)) {
            targets << target;
        }
        for (const QPointer<QWidget>& alive : qAsConst(targets)) {
            if (!alive) {
                continue;
            }
            QWidget* target = alive.data();
            const QString name = QString::fromLatin1(target->metaObject()->className());
            for (const Qt::DropActions possible :
                 {Qt::DropActions(Qt::CopyAction | Qt::MoveAction), Qt::DropActions(Qt::MoveAction)}) {
                for (const QEvent::Type type : {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}) {
                    if (!alive) {
                        break;
                    }
                    const Answer answer = deliver(target, type, mData, possible);
                    EXPECT_FALSE(answer.accepted && answer.action == Qt::MoveAction)
                        << qPrintable(name) << " takes " << (type == QEvent::Drop ? "the drop" : "the drag")
                        << " as a move";
                    if (answer.accepted) {
                        EXPECT_TRUE(answer.action == Qt::CopyAction || answer.action == Qt::LinkAction)
                            << qPrintable(name) << " answers " << int(answer.action);
                    }
                }
            }
            offered << name;
            settle();
        }
        return offered;
    }

    QString mPicture;
    QMimeData mData;
};

TEST_F(DropTargets, NoWidgetTakesAnotherProgramsDragAsAMove)
{
    ASSERT_NE(ExternalDropAsCopy::instance(), nullptr) << "the application has its drop filter";
    struct Target
    {
        QStringList classes; // the classes of the sources it stands for
        std::function<std::vector<std::unique_ptr<QWidget>>()> make;
    };
    const auto one = [](QWidget* w) {
        std::vector<std::unique_ptr<QWidget>> made;
        made.emplace_back(w);
        return made;
    };
    const auto palette = [](JuxColorPalette::PaletteMode mode) {
        JuxColorPalette::Params params;
        params.mode = mode;
        params.paletteString = QStringLiteral("#ff0000,#00ff00,#0000ff,");
        return new JuxColorPalette(params);
    };
    const std::vector<Target> targets = {
        {{QStringLiteral("ToolBall"), QStringLiteral("ToolBallMenu")},
         [] {
             std::vector<std::unique_ptr<QWidget>> made;
             auto* ball = new ToolBall();
             made.emplace_back(ball);
             made.emplace_back(new ToolBallMenu(ball, nullptr));
             return made;
         }},
        {{QStringLiteral("ToolBallDropZone")}, [&] { return one(new ToolBallDropZone()); }},
        {{QStringLiteral("EditItemColumn")}, [&] { return one(new EditItemColumn(nullptr, 1.0)); }},
        {{QStringLiteral("BtnEditItemGroupConfigWidget")},
         [&] { return one(new BtnEditItemGroupConfigWidget(nullptr, false)); }},
        {{QStringLiteral("JuxColorBlock"), QStringLiteral("JuxColorBlockMain")},
         [&] { return one(palette(JuxColorPalette::PaletteModePick)); }},
        {{QStringLiteral("JuxColorDeleteButton")},
         [&] { return one(palette(JuxColorPalette::PaletteModeEdit)); }},
        {{QStringLiteral("ColorFormatManageDialog")},
         [&] { return one(new ColorFormatManageDialog(QStringLiteral("HEX:#{RR}{GG}{BB}"), nullptr)); }},
        {{QStringLiteral("PinGroupManageWindow")},
         [&] {
             PinGroupManageWindow::showManageWindow();
             return one(PinGroupManageWindow::current());
         }},
        {{QStringLiteral("PresetListPanel"), QStringLiteral("PresetListModel")},
         [&] { return one(new PresetListPanel(nullptr)); }},
        // Qt's own fields, in every window that edits text.
        {{},
         [] {
             std::vector<std::unique_ptr<QWidget>> made;
             made.emplace_back(new QLineEdit());
             made.emplace_back(new QTextEdit());
             made.emplace_back(new QPlainTextEdit());
             return made;
         }},
    };
    QSet<QString> covered;
    QStringList offered;
    for (const Target& target : targets) {
        std::vector<std::unique_ptr<QWidget>> windows = target.make();
        for (const std::unique_ptr<QWidget>& window : windows) {
            offered << offerTo(window.get());
        }
        for (const QString& name : target.classes) {
            covered << name;
        }
        windows.clear();
        settle();
    }
    // A pin: the window takes drops to become a pin of what is dropped; its view refuses them.
    QMimeData picture;
    picture.setImageData(makeTestImage(80, 60, qRgb(200, 40, 40)));
    PinWindow* pin = route()->LoadPinWindowFromMimeData(&picture, nullptr);
    ASSERT_NE(pin, nullptr);
    offered << offerTo(pin);
    covered << QStringLiteral("PinWindowBase") << QStringLiteral("PinWindowMenu")
            << QStringLiteral("PinGraphicView");
    EXPECT_TRUE(QFileInfo(mPicture).isFile()) << "the dropped file stays";

    const QSet<QString> inSources = dropHandlingClassesInTheSources();
    for (const QString& name : inSources) {
        EXPECT_TRUE(covered.contains(name))
            << qPrintable(name) << " handles drops and is not offered any here";
    }
    for (const QString& name : covered) {
        EXPECT_TRUE(inSources.contains(name))
            << qPrintable(name) << " no longer handles drops: drop it from the list";
    }
    // What was offered, for the record.
    std::printf("drop targets: %d classes in the sources, %d widgets offered the drag: %s\n",
                int(inSources.size()), int(offered.size()), qPrintable(offered.join(QLatin1Char(' '))));
}

TEST(ExternalDrops, AMoveBecomesACopyOrALinkAndOtherwiseNothing)
{
    struct Case
    {
        Qt::DropAction answer;
        Qt::DropActions possible;
        Qt::DropAction corrected;
    };
    const Case cases[] = {{Qt::MoveAction, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
                          {Qt::MoveAction, Qt::MoveAction | Qt::LinkAction, Qt::LinkAction},
                          {Qt::MoveAction, Qt::MoveAction, Qt::IgnoreAction},
                          {Qt::CopyAction, Qt::CopyAction | Qt::MoveAction, Qt::CopyAction},
                          {Qt::LinkAction, Qt::LinkAction, Qt::LinkAction}};
    for (const Case& c : cases) {
        EXPECT_EQ(ExternalDropAsCopy::corrected(c.answer, c.possible), c.corrected) << int(c.answer);
    }
}

} // namespace
