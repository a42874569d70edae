// A text editor's window as people have one open: a title bar from the window manager, a menu
// bar, a tool bar, an editable text view holding `lines` lines of varied words and a status bar,
// at x y with the given size; it reports on stdout as ScrollReport.h says (positions in pixels).
#include "ScrollReport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

namespace {

QString document(int lines)
{
    static const char* const kWords[] = {
        "river", "lantern", "quietly", "harbour", "seven", "copper", "meadow", "violet", "ledger", "north",
        "cinder", "thistle", "orbit", "pebble", "saffron", "timber", "glacier", "whistle", "amber", "canyon",
        "falcon", "marble", "juniper", "velvet", "cobalt", "quartz", "hollow", "ember", "willow", "beacon"};
    constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));
    QRandomGenerator random(155);
    QStringList text;
    for (int line = 1; line <= lines; ++line) {
        QStringList words{QStringLiteral("%1.").arg(line)};
        const int count = 4 + int(random.bounded(9));
        for (int w = 0; w < count; ++w) {
            words << QLatin1String(kWords[random.bounded(kWordCount)]);
        }
        text << words.join(QLatin1Char(' '));
    }
    return text.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("notes.txt - Editor"));
    for (const char* menu : {"&File", "&Edit", "&View", "&Search", "&Help"}) {
        window.menuBar()->addMenu(QString::fromLatin1(menu));
    }
    QToolBar* tools = window.addToolBar(QStringLiteral("Main"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QStyle* style = window.style();
    tools->addAction(style->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New"));
    tools->addAction(style->standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("Open"));
    tools->addAction(style->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"));
    tools->addSeparator();
    tools->addAction(style->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Undo"));
    tools->addAction(style->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Redo"));
    auto* text = new QTextEdit(&window);
    text->setLineWrapMode(QTextEdit::NoWrap);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setPlainText(document(args.at(5).toInt()));
    // No caret: lit or not, it goes with the focus, which the long shot's own windows take while the
    // program grabs, so a grab before that and one after would differ at the first line.
    text->setCursorWidth(0);
    window.setCentralWidget(text);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(args.at(3).toInt(), args.at(4).toInt());
    window.move(args.at(1).toInt(), args.at(2).toInt());
    window.show();
    text->setFocus();
    reportScrolling(&window, text, Qt::Vertical);
    return app.exec();
}
