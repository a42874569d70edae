#include "NavigationDemo.h"

#include "widget2/JuxFolderTree.h"
#include "widget2/PushButton.h"
#include "widget2/SidebarNavigation.h"
#include "widget2/SweepEffect.h"
#include "widget2/TaskCompletion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace NavigationDemo {

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

JuxWidget2::JuxFolderTree::Folder folder(const char* id, const char* parent, const char* name, int count = 0)
{
    JuxWidget2::JuxFolderTree::Folder f;
    f.id = QString::fromLatin1(id);
    f.parentId = QString::fromLatin1(parent);
    f.name = QString::fromLatin1(name);
    f.count = count;
    f.expanded = true;
    return f;
}

QWidget* folderTree()
{
    using JuxWidget2::JuxFolderTree;
    auto* tree = new JuxFolderTree;
    tree->setObjectName(QStringLiteral("folderTree"));
    tree->setGroupLabelVisible(true);
    tree->setFolders({folder("work", "", "Work", 12), folder("bugs", "work", "Bug reports", 4),
                      folder("specs", "work", "Specifications"), folder("home", "", "Home", 3),
                      folder("trips", "home", "Trips"), folder("misc", "", "Miscellaneous")});
    tree->setMinimumHeight(260);
    QObject::connect(tree, &JuxFolderTree::sigFolderSelected,
                     [](const QString& id) { print("folder selected " + id); });
    QObject::connect(tree, &JuxFolderTree::sigFolderAdded,
                     [](const QString& id) { print("folder added " + id); });
    QObject::connect(tree, &JuxFolderTree::sigFolderRemoved,
                     [](const QString& id) { print("folder removed " + id); });
    QObject::connect(tree, &JuxFolderTree::sigFolderRenamed,
                     [](const QString& id) { print("folder renamed " + id); });
    QObject::connect(
        tree, &JuxFolderTree::sigFolderMovedDetailed,
        [](const QString& id, const QString& parent, const QString& before) {
            print(QStringLiteral("folder moved %1 under '%2' before '%3'").arg(id, parent, before));
        });
    return tree;
}

QWidget* sidebar()
{
    using JuxWidget2::SidebarNavigation;
    auto* bar = new SidebarNavigation;
    bar->setObjectName(QStringLiteral("sidebar"));
    bar->addMainItem(QStringLiteral("general"), QStringLiteral("General"), QChar(0xE6F8));
    bar->addMainItem(QStringLiteral("capture"), QStringLiteral("Screenshots"), QChar(0xE6F8));
    bar->addMainItem(QStringLiteral("pins"), QStringLiteral("Pins"), QChar(0xE6F8));
    bar->addSubItem(QStringLiteral("language"), QStringLiteral("general"), QStringLiteral("Language"),
                    QString());
    bar->addSubItem(QStringLiteral("save"), QStringLiteral("capture"), QStringLiteral("Save folder"),
                    QString());
    QObject::connect(bar, &SidebarNavigation::sigMainItemChecked,
                     [](const QString& key) { print("sidebar " + key); });
    QObject::connect(bar, &SidebarNavigation::sigSubItemClicked,
                     [](const QString& key) { print("sidebar sub " + key); });
    return bar;
}

QWidget* tasksAndSweep()
{
    using JuxWidget2::TaskCompletion;
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    auto* todo = new TaskCompletion(QStringLiteral("Take a screenshot with F1"));
    auto* done = new TaskCompletion(QStringLiteral("Pin it to the screen"), TaskCompletion::State::Completed);
    auto* toggle = new JuxWidget2::PushButton(QStringLiteral("Complete the first task"));
    QObject::connect(toggle, &JuxWidget2::PushButton::sigClicked, todo, [todo] {
        todo->setState(todo->state() == TaskCompletion::State::Completed ? TaskCompletion::State::Incomplete
                                                                  : TaskCompletion::State::Completed);
    });
    auto* swept = new QLabel(QStringLiteral("A band of light sweeps over this text"));
    swept->setStyleSheet(QStringLiteral("QLabel { background: #3a6ea5; color: white; padding: 12px; }"));
    auto* sweep = new JuxWidget2::SweepEffect(swept);
    swept->setGraphicsEffect(sweep);
    sweep->start(true);
    layout->addWidget(todo);
    layout->addWidget(done);
    layout->addWidget(toggle);
    layout->addWidget(swept);
    layout->addStretch();
    return box;
}

} // namespace NavigationDemo

QWidget* createNavigationControls(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(NavigationDemo::folderTree(), 1);
    layout->addWidget(NavigationDemo::sidebar());
    layout->addWidget(NavigationDemo::tasksAndSweep(), 1);
    return box;
}
