// Real Qt windows for the PNG benchmark's screenshots, shown on the corpus's private X server:
//   corpus_windows --widgets          a settings-like window of stock widgets, a file tree and a text
//   corpus_windows --wallpaper FILE   FILE shown over the whole screen, below every other window
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QWidget* corpusGeneralPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* capture = new QGroupBox(QStringLiteral("Capture"));
    auto* form = new QFormLayout(capture);
    auto* format = new QComboBox;
    format->addItems({QStringLiteral("PNG"), QStringLiteral("JPEG"), QStringLiteral("WebP")});
    form->addRow(QStringLiteral("Image format:"), format);
    auto* delay = new QSpinBox;
    delay->setSuffix(QStringLiteral(" s"));
    delay->setValue(3);
    form->addRow(QStringLiteral("Delay:"), delay);
    auto* folder = new QLineEdit(QStringLiteral("/home/user/Pictures/Screenshots"));
    form->addRow(QStringLiteral("Save to:"), folder);
    auto* quality = new QSlider(Qt::Horizontal);
    quality->setValue(80);
    form->addRow(QStringLiteral("Quality:"), quality);
    layout->addWidget(capture);
    auto* behaviour = new QGroupBox(QStringLiteral("Behaviour"));
    auto* checks = new QVBoxLayout(behaviour);
    const QStringList options = {QStringLiteral("Copy the shot to the clipboard"),
                                 QStringLiteral("Show the mouse pointer"), QStringLiteral("Play a sound"),
                                 QStringLiteral("Start with the desktop session"),
                                 QStringLiteral("Remember the last region")};
    for (int i = 0; i < options.size(); ++i) {
        auto* check = new QCheckBox(options[i]);
        check->setChecked(i % 2 == 0);
        checks->addWidget(check);
    }
    checks->addWidget(new QRadioButton(QStringLiteral("Light theme")));
    auto* dark = new QRadioButton(QStringLiteral("Dark theme"));
    dark->setChecked(true);
    checks->addWidget(dark);
    layout->addWidget(behaviour);
    auto* progress = new QProgressBar;
    progress->setValue(64);
    layout->addWidget(progress);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const QString& text : {QStringLiteral("Apply"), QStringLiteral("Cancel"), QStringLiteral("OK")}) {
        buttons->addWidget(new QPushButton(text));
    }
    layout->addLayout(buttons);
    return page;
}

QWidget* corpusFilesPage()
{
    auto* splitter = new QSplitter;
    auto* model = new QFileSystemModel(splitter);
    model->setRootPath(QStringLiteral("/usr/share"));
    auto* tree = new QTreeView;
    tree->setModel(model);
    tree->setRootIndex(model->index(QStringLiteral("/usr/share")));
    tree->header()->resizeSection(0, 260);
    splitter->addWidget(tree);
    auto* icons = new QListWidget;
    const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_DirIcon, QStyle::SP_FileIcon, QStyle::SP_DriveHDIcon,
                                              QStyle::SP_TrashIcon, QStyle::SP_ComputerIcon,
                                              QStyle::SP_DialogSaveButton, QStyle::SP_MessageBoxWarning};
    for (int i = 0; i < 28; ++i) {
        icons->addItem(new QListWidgetItem(QApplication::style()->standardIcon(pixmaps[i % 7]),
                                           QStringLiteral("Item %1").arg(i + 1)));
    }
    splitter->addWidget(icons);
    auto* text = new QPlainTextEdit;
    QFile license(QStringLiteral("/usr/share/common-licenses/Apache-2.0"));
    if (license.open(QIODevice::ReadOnly)) {
        text->setPlainText(QString::fromUtf8(license.readAll()));
    }
    splitter->addWidget(text);
    return splitter;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--wallpaper")) {
        auto* label = new QLabel;
        const QSize screen = QApplication::primaryScreen()->size();
        label->setPixmap(QPixmap(args[2]).scaled(screen, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
        label->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        label->setGeometry(QRect(QPoint(0, 0), screen));
        label->show();
        return QApplication::exec();
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("Preferences"));
    window.addTab(corpusGeneralPage(), QStringLiteral("General"));
    window.addTab(corpusFilesPage(), QStringLiteral("Files"));
    window.resize(1500, 860);
    window.move(args.size() >= 4 ? QPoint(args[2].toInt(), args[3].toInt()) : QPoint(200, 120));
    window.setCurrentIndex(args.contains(QStringLiteral("--files")) ? 1 : 0);
    window.show();
    return QApplication::exec();
}
