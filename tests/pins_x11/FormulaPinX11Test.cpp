// A LaTeX formula copied by another program becomes a formula pin on an X server, typeset by the
// real worker; its copies and exports are read back by the tools people use: sqlite3 for its
// row, xclip for the MathML, xmllint for the SVG and unzip for the Word document the desktop's
// handler is given.
#include "PinTestSupport.h"

#include "base/seams/OverlaySeam.h"
#include "core/PinCommands.h"
#include "pins/PinWindowRoute.h"
#include "pins/kinds/latex/PinWindowLatex.h"
#include "support/ChildProcess.h"
#include "support/FileDialogDriver.h"
#include "support/ImportedParts.h"
#include "support/QuietSeam.h"
#include "support/RecordingHandler.h"
#include "support/ScopedEnv.h"
#include "support/WindowManagerSession.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace formula_pin_x11_test {

// What another program reads from the clipboard, while this process keeps answering.
QString xclipOut()
{
    QProcess process;
    process.start(QStringLiteral("xclip"),
                  {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

class FormulaPinX11 : public PinFixture
{
protected:
    void SetUp() override
    {
        VELMO_SKIP_WITHOUT_MATHJAX();
        for (const char* tool : {"xclip", "xdotool", "sqlite3", "xmllint", "unzip"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " missing";
            }
        }
        PinFixture::SetUp();
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        route();
    }
    void TearDown() override
    {
        if (mClipboard.state() != QProcess::NotRunning) {
            mClipboard.kill();
            mClipboard.waitForFinished(3000);
        }
        PinFixture::TearDown();
    }

    // Another program (xclip) offers the text on the clipboard.
    void offerText(const QByteArray& text)
    {
        mClipboard.start(QStringLiteral("xclip"),
                         {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                          QStringLiteral("UTF8_STRING"), QStringLiteral("-i")});
        ASSERT_TRUE(mClipboard.waitForStarted(5000));
        mClipboard.write(text);
        mClipboard.closeWriteChannel();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QApplication::clipboard()->text() == QString::fromUtf8(text); }, 10000));
    }

    // Right-clicks the pin, as a user does, and picks the entry from the menu that opens.
    static bool pickFromMenu(PinWindow* pin, const QString& text)
    {
        bool picked = false;
        QTimer poll;
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible()) {
                return;
            }
            poll.stop();
            for (QAction* action : menu->actions()) {
                if (action->text() == text) {
                    picked = true;
                    menu->close();
                    action->trigger();
                    return;
                }
            }
            menu->close();
        });
        poll.start();
        const QPoint at = pin->mapToGlobal(pin->rect().center());
        velmo::test::runChild(QStringLiteral("xdotool"),
                              {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                               QStringLiteral("click"), QStringLiteral("3")});
        (void)QTest::qWaitFor([&] { return !poll.isActive(); }, 10000);
        return picked;
    }

    QProcess mClipboard;
    // The pin command asks for an open overlay first: there is none.
    QuietSeam<OverlaySeam> mNoOverlay;
};

TEST_F(FormulaPinX11, CopiedFormulaIsPinnedAndItsExportsReadBack)
{
    offerText("$$\\frac{a}{b}$$");
    PinCommands::pinFromClipBoard();
    ASSERT_EQ(route()->pins().size(), 1);
    auto* pin = qobject_cast<PinWindowLatex*>(route()->pins().first());
    ASSERT_NE(pin, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));
    const velmo::test::ChildResult row = velmo::test::runChild(
        QStringLiteral("sqlite3"), {dbPath(), QStringLiteral("SELECT type || '|' || mimeText FROM PinItem")});
    EXPECT_EQ(row.out.trimmed(), QStringLiteral("Latex|$$\\frac{a}{b}$$")) << row.err.toStdString();

    ASSERT_TRUE(pickFromMenu(pin, QStringLiteral("Copy as MathML formula")));
    const QString mathml = xclipOut();
    EXPECT_TRUE(mathml.startsWith(QStringLiteral("<math"))) << mathml.toStdString();
    EXPECT_TRUE(mathml.contains(QStringLiteral("<mfrac>"))) << mathml.toStdString();
    // The dollar signs are delimiters, not part of the formula.
    EXPECT_FALSE(mathml.contains(QLatin1Char('$'))) << mathml.toStdString();

    QTemporaryDir out;
    const QString svg = out.filePath(QStringLiteral("fraction"));
    velmo::test::FileDialogDriver driver([&](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(svg);
        static_cast<QDialog*>(dialog)->accept();
    });
    mToasts.toasts.clear();
    ASSERT_TRUE(pickFromMenu(pin, QStringLiteral("Save as SVG")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !mToasts.toasts.isEmpty(); }, 10000));
    EXPECT_EQ(mToasts.toasts, QStringList{QStringLiteral("SVG saved successfully: fraction.svg")});
    const velmo::test::ChildResult lint = velmo::test::runChild(
        QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg + QStringLiteral(".svg")});
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();

    // A handler for Word documents that only records what it was given.
    ASSERT_TRUE(velmo::test::installRecordingHandler(
        QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")));
    QTemporaryDir records;
    const QString record = records.filePath(QStringLiteral("record"));
    velmo::test::ScopedEnv recordTo("VELMO_ARG_RECORD", record.toUtf8().constData());
    ASSERT_TRUE(pickFromMenu(pin, QStringLiteral("Open Word Document")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 30000))
        << "the handler was not started";
    const QString document = velmo::test::recordedArgument(record);
    EXPECT_EQ(QFileInfo(document).fileName(), QStringLiteral("formula.docx"));
    struct stat folder;
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(document).absolutePath()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    const velmo::test::ChildResult body = velmo::test::runChild(
        QStringLiteral("unzip"), {QStringLiteral("-p"), document, QStringLiteral("word/document.xml")});
    EXPECT_EQ(body.exitCode, 0) << body.err.toStdString();
    EXPECT_TRUE(body.out.contains(QStringLiteral("<m:oMath"))) << body.out.toStdString();
    EXPECT_TRUE(body.out.contains(QStringLiteral("<m:f>"))) << body.out.toStdString();
    // Only what the pin made: the document, then its folder.
    QFile::remove(document);
    QDir().rmdir(QFileInfo(document).absolutePath());
}

TEST_F(FormulaPinX11, TextTheWorkerRefusesStaysText)
{
    // Looks like LaTeX, but MathJax knows no such command.
    offerText("\\alpha + \\notacommand{x}");
    PinCommands::pinFromClipBoard();
    ASSERT_EQ(route()->pins().size(), 1);
    EXPECT_EQ(route()->pins().first()->kindName(), QStringLiteral("Text"));
    const velmo::test::ChildResult row = velmo::test::runChild(
        QStringLiteral("sqlite3"), {dbPath(), QStringLiteral("SELECT type FROM PinItem")});
    EXPECT_EQ(row.out.trimmed(), QStringLiteral("Text"));
}

} // namespace formula_pin_x11_test
