// Qt's own dialogs as the program opens them (file, font, colour, print), in every language: each
// shows its parts' texts whole and its lists without a sideways scroll, or fills the work area
// trying; and it stays inside the work area.
#include "saving/SaveDialogEntry.h"
#include "support/ScopedCatalogue.h"
#include "widget/DialogPartsFit.h"
#include "widget/DialogUtils.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QFontMetrics>
#include <QPixmap>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

extern int colorDialogConfigStyle;

namespace {

struct QtDialogsFitSeen
{
    bool shown = false;
    int shortfall = 0;
    QRect frame;
    QRect room;
    QString kind;
};

// Looks at the next shown modal dialog once its parts are laid out, then closes it.
QtDialogsFitSeen seeNextDialog(const std::function<void()>& open)
{
    QtDialogsFitSeen seen;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&seen] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog->property("seenByTest").toBool()) {
            return;
        }
        dialog->setProperty("seenByTest", true);
        seen.shown = true;
        seen.kind = QString::fromLatin1(dialog->metaObject()->className());
        seen.shortfall = DialogPartsFit::widthShortfall(dialog);
        seen.frame = dialog->frameGeometry();
        const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
        seen.room = screen->availableGeometry();
        dialog->reject();
    });
    timer.start();
    open();
    return seen;
}

// A folder whose path is wider than the file dialog opens at, in the application's font.
QString deepFolder(const QTemporaryDir& base)
{
    QString path = base.path();
    const QFontMetrics metrics(QApplication::font());
    for (int i = 0; metrics.horizontalAdvance(path) < 700 && i < 40; ++i) {
        path += QStringLiteral("/a-folder-with-a-long-name-%1").arg(i);
    }
    QDir().mkpath(path);
    return path;
}

struct QtDialogsFitCase
{
    const char* name;
    std::function<void(const QString& folder)> open;
};

TEST(QtDialogsFit, EveryPartShowsItsTextWholeInsideTheWorkArea)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString folder = deepFolder(base);
    const QtDialogsFitCase kinds[] = {
        {"open",
         [](const QString& f) {
             GetOpenFileNameByDialog(nullptr, QStringLiteral("Open"), f, {}, nullptr, {});
         }},
        {"folder",
         [](const QString& f) {
             GetExistingDirectoryByDialog(nullptr, QStringLiteral("Select Save Location"), f, {}, nullptr,
                                          QFileDialog::ShowDirsOnly);
         }},
        {"save",
         [](const QString& f) {
             GetSaveFileNameByDialog(nullptr, QStringLiteral("Save"), f, {}, nullptr, {});
         }},
        {"font",
         [](const QString&) { getFontrByDialog(QApplication::font(), nullptr, QStringLiteral("Font")); }},
        {"colour",
         [](const QString&) {
             const int style = colorDialogConfigStyle;
             colorDialogConfigStyle = 0;
             getColorByDialog(Qt::red, nullptr, QStringLiteral("Colour"), nullptr, {}, nullptr);
             colorDialogConfigStyle = style;
         }},
        {"print", [](const QString&) { PrintPixmap(QPixmap(40, 30), QStringLiteral("Print"), nullptr); }},
    };
    const char* const languages[] = {nullptr, "de-de", "zh-cn"};
    for (const char* language : languages) {
        velmo::test::ScopedCatalogue catalogue(language, true);
        ASSERT_TRUE(catalogue.ok());
        for (const QtDialogsFitCase& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + " in " + (language ? language : "en"));
            const QtDialogsFitSeen seen = seeNextDialog([&] { kind.open(folder); });
            ASSERT_TRUE(seen.shown);
            EXPECT_TRUE(seen.shortfall == 0 || seen.frame.width() >= seen.room.width() - 1)
                << seen.kind.toStdString() << " lacks " << seen.shortfall << " px at width "
                << seen.frame.width() << " of " << seen.room.width();
            // Placed as Qt places a dialog without a parent: over the middle of the work area.
            EXPECT_LE((seen.frame.center() - seen.room.center()).manhattanLength(), 4)
                << seen.kind.toStdString() << " centred at " << seen.frame.center().x() << ","
                << seen.frame.center().y() << " in " << seen.room.width() << "x" << seen.room.height();
            EXPECT_TRUE(seen.room.contains(seen.frame))
                << seen.kind.toStdString() << " at " << seen.frame.x() << "," << seen.frame.y() << " "
                << seen.frame.width() << "x" << seen.frame.height() << " in " << seen.room.width() << "x"
                << seen.room.height();
        }
    }
}

// The cells of the file dialog's detail list that do not show their text whole, once the folder's
// entries are listed ("row,column: text needs N of M px"; empty: all show whole).
QStringList cutDetailCells(QFileDialog* dialog, int entries)
{
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree || !tree->model()) {
        return {QStringLiteral("no detail list")};
    }
    const QAbstractItemModel* model = tree->model();
    const QModelIndex root = tree->rootIndex();
    if (model->rowCount(root) < entries) {
        return {QStringLiteral("%1 of %2 entries listed").arg(model->rowCount(root)).arg(entries)};
    }
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    QStringList cut;
    // The name may be elided: its whole text is in the field below once chosen.
    for (int column = 1; column < model->columnCount(root); ++column) {
        if (tree->isColumnHidden(column)) {
            continue;
        }
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QString text = model->index(row, column, root).data().toString();
            const int need = tree->fontMetrics().horizontalAdvance(text) + margin;
            if (need > tree->columnWidth(column)) {
                cut << QStringLiteral("%1,%2: %3 needs %4 of %5 px")
                           .arg(row)
                           .arg(column)
                           .arg(text)
                           .arg(need)
                           .arg(tree->columnWidth(column));
            }
        }
    }
    return cut;
}

TEST(QtDialogsFit, TheFileListsSizeTypeAndDateShowWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const char* const names[] = {"notes.txt", "shot.png", "recording.mp4", "archive.tar.gz"};
    for (const char* name : names) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123457, 'x'));
    }
    const char* const languages[] = {nullptr, "de-de", "zh-cn"};
    for (const char* language : languages) {
        velmo::test::ScopedCatalogue catalogue(language, true);
        ASSERT_TRUE(catalogue.ok());
        SCOPED_TRACE(language ? language : "en");
        QStringList cut{QStringLiteral("no dialog shown")};
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                return;
            }
            cut = cutDetailCells(dialog, int(std::size(names)));
            if (cut.isEmpty()) {
                dialog->reject();
            }
        });
        // Not forever: a cell still cut after ten seconds is a fault, and the dialog goes.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        timer.start();
        deadline.start(10000);
        GetOpenFileNameByDialog(nullptr, QStringLiteral("Open"), folder.path(), {}, nullptr, {});
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    }
}

} // namespace
