#pragma once

#include <QVariant>
#include <QVector>

#include <functional>

// What clearing takes from one cell, to be given back by undo.
struct CellContentSnapshot
{
    int row = 0;
    int column = 0;
    QVariant value;
    QVariant checkState;
    bool checkable = false;
};

// One undoable step of the table window.
struct TableEditCommand
{
    std::function<bool()> undo;
    std::function<bool()> redo;
    // What the step keeps alive (a workbook snapshot); counts towards the history's cap.
    qint64 bytes = 0;
};

// The table window's undo and redo. A command whose callable fails stays where it is, so the step
// can be tried again. The oldest entries go when more than kMaxEntries are kept or their
// snapshots hold more than kMaxBytes together.
class TableEditHistory
{
public:
    static constexpr int kMaxEntries = 50;
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

    void push(const TableEditCommand& command);
    bool canUndo() const;
    bool canRedo() const;
    bool undo();
    bool redo();
    void clear();

    int size() const { return mCommands.size(); }
    int currentIndex() const { return mCurrent; }
    bool isBusy() const { return mBusy; }
    qint64 heldBytes() const;

private:
    QVector<TableEditCommand> mCommands;
    int mCurrent = -1;
    bool mBusy = false;
};
