#include "tablerec/TableEditHistory.h"

void TableEditHistory::push(const TableEditCommand& command)
{
    if (mBusy || !command.undo || !command.redo) {
        return;
    }
    mCommands.resize(mCurrent + 1);
    mCommands.append(command);
    mCurrent = mCommands.size() - 1;
    // Undo snapshots are whole workbooks: keep their number and their memory bounded.
    while (mCommands.size() > 1 && (mCommands.size() > kMaxEntries || heldBytes() > kMaxBytes)) {
        mCommands.removeFirst();
        --mCurrent;
    }
}

bool TableEditHistory::canUndo() const
{
    return mCurrent >= 0 && mCurrent < mCommands.size();
}

bool TableEditHistory::canRedo() const
{
    return mCurrent + 1 < mCommands.size();
}

bool TableEditHistory::undo()
{
    if (mBusy || !canUndo()) {
        return false;
    }
    mBusy = true;
    const bool ok = mCommands.at(mCurrent).undo();
    if (ok) {
        --mCurrent;
    }
    mBusy = false;
    return ok;
}

bool TableEditHistory::redo()
{
    if (mBusy || !canRedo()) {
        return false;
    }
    mBusy = true;
    const bool ok = mCommands.at(mCurrent + 1).redo();
    if (ok) {
        ++mCurrent;
    }
    mBusy = false;
    return ok;
}

void TableEditHistory::clear()
{
    if (mBusy) {
        return;
    }
    mCommands.clear();
    mCurrent = -1;
}

qint64 TableEditHistory::heldBytes() const
{
    qint64 total = 0;
    for (const TableEditCommand& command : mCommands) {
        total += command.bytes;
    }
    return total;
}
