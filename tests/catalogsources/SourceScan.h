#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// What the sources of app/ and libs/ make that the window catalogue must reach: the places that
// ask a question or give a notice, and the classes of top-level windows. Read from the text, as
// a reader finds them, not from a build.
namespace sourcescan {

// One place that asks or tells: a file's function ("app/x/Y.cpp:Y::ask", path from the source
// root), with what it makes there.
struct Site
{
    QString key;
    QStringList kinds; // "message box", "Qt message box", "close question" ...
    int constructions = 0;
};

// The function a line of a source belongs to: the last definition that starts at the margin
// above it ("Class::method", "freeFunction"); empty above the first.
QString enclosingFunction(const QStringList& lines, int index);

// The questions and notices made in one source text (`path` names it in the keys).
QList<Site> sitesIn(const QString& path, const QString& text);
// Those of every .cpp under app/ and libs/ of the source root.
QMap<QString, Site> questionSites(const QString& sourceRoot);

// A class as its declaration gives it.
struct ClassInfo
{
    QString name;
    QString file;
    QStringList bases;
    // It gives itself a window type (Qt::Tool, Qt::Popup ...) in its own functions.
    bool ownWindowType = false;
};

// The classes declared in one text, and whether its functions give their class a window type.
void readClasses(const QString& path, const QString& text, QMap<QString, ClassInfo>* classes);
// The classes that are top-level windows: made from a window class of Qt's (a dialog, a main
// window, a menu ...) or giving themselves a window type, and those made from them.
QSet<QString> windowClasses(const QMap<QString, ClassInfo>& classes);
QMap<QString, ClassInfo> classesIn(const QString& sourceRoot);
// Whether `name` or a class made from it (among `classes`) is one of `reached`.
bool reachedThroughDerived(const QString& name, const QSet<QString>& reached,
                           const QMap<QString, ClassInfo>& classes);

} // namespace sourcescan
