#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// Every top-level window the program showed, in order, for the test query's answer: a window
// test that opened one window finds what else came with it (a popup it did not list, a question)
// even when that has gone again. Installed only in a start with the test query.
class TestWindowRecord : public QObject
{
public:
    static void install();
    // Nothing before install().
    static const TestWindowRecord* instance();

    // The shows so far, the oldest first (at most the last kMaxShows), each with the place its
    // native window was mapped at once mapped ("mappedAt").
    QJsonArray shows() const;
    // What the answers say of a top-level window: class, title, object name, type, whether it
    // is a popup, its native window, the window it belongs to (its owner, and the root of its
    // parents) and, for a popup, the widget that opens it.
    static QJsonObject describe(const QWidget* window);
    // A widget's class, object name, accessible name, place on the screen and visibility.
    static QJsonObject describeWidget(const QWidget* widget);

    static constexpr int kMaxShows = 2000;
    // Shows made from within a show before its window is mapped, at most.
    static constexpr int kMaxNestedShows = 16;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void noteMapPlace(const QWindow* window);

    QJsonArray mShows;
    // The show of each window whose native window has not been mapped for it yet.
    QHash<const QWindow*, int> mUnmapped;
    // The window of each show that was mapped, while it lives.
    QHash<int, QPointer<QWindow>> mMappedWindows;
    int mCount = 0;
};
