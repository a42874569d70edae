#include "movie/playback/KeyDisplayItems.h"

#include "keymouse/KeyNames.h"

#include <QKeySequence>

namespace {

enum Modifier { Shift = 1, Ctrl = 2, Alt = 4, Meta = 8 };

int modifierOf(int key)
{
    switch (key) {
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Ctrl;
    case Qt::Key_Alt: return Alt;
    case Qt::Key_Meta: return Meta;
    default: return 0;
    }
}

int kindOf(int key)
{
    if ((key >= 0x41 && key <= 0x5A) || (key >= 0x30 && key <= 0x39)) {
        return KeyRun::Typed;
    }
    return modifierOf(key) ? KeyRun::Modifiers : KeyRun::Single;
}

QString modifierPrefix(int held)
{
    QString text;
    if (held & Shift) text += modifierKeyName(Qt::ShiftModifier) + QLatin1Char('+');
    if (held & Ctrl) text += modifierKeyName(Qt::ControlModifier) + QLatin1Char('+');
    if (held & Alt) text += modifierKeyName(Qt::AltModifier) + QLatin1Char('+');
    if (held & Meta) text += QStringLiteral("Meta+");
    return text;
}

QString keyText(int key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

class Builder
{
public:
    Builder(const KeyDisplayRules& rules)
        : mRules(rules)
    {
    }

    void trim(KeyDisplayItem& item) const
    {
        const int keep = mRules.historyCount < 2 ? 0 : mRules.historyCount - 1;
        if (item.history.size() > keep) {
            item.history.remove(0, item.history.size() - keep);
        }
    }

    void push(KeyDisplayItem& item) const { item.history.append(item.run); }

    // Modifier flags and the capture switch, which entries change even when nothing is shown.
    int updateState(const KeyMetaFile::Entry& entry)
    {
        if (entry.key == 0) {
            mTyping = entry.down;
            return 0;
        }
        const int C = kindOf(entry.key);
        if (C == KeyRun::Modifiers) {
            if (entry.down) mHeld |= modifierOf(entry.key);
            else mHeld &= ~modifierOf(entry.key);
        }
        return C;
    }

    void apply(KeyDisplayItem& item, const KeyMetaFile::Entry& entry, int u)
    {
        const int C = updateState(entry);
        if (entry.key == 0 || !mTyping) {
            return;
        }
        KeyRun& run = item.run;
        if (!entry.down) {
            if (run.kind != KeyRun::None) run.time = u;
            if (C == KeyRun::Modifiers && run.kind == KeyRun::Modifiers && mHeld == 0) {
                run = KeyRun();
            }
            return;
        }
        if (C == KeyRun::Typed && run.kind == KeyRun::Typed && mHeld == 0) {
            if (run.text.size() >= mRules.runLength) {
                push(item);
                run.text.clear();
                trim(item);
            }
            run.text += keyText(entry.key);
            run.time = u;
            return;
        }
        if (C == KeyRun::Modifiers) {
            QString text = modifierPrefix(mHeld);
            text.chop(1);
            if (run.kind != KeyRun::None && run.kind != KeyRun::Modifiers) push(item);
            run = KeyRun{text, KeyRun::Modifiers, u, 1};
            trim(item);
            return;
        }
        if (run.kind == KeyRun::Modifiers) {
            run.text = modifierPrefix(mHeld) + keyText(entry.key);
            run.kind = KeyRun::Combination;
            run.time = u;
            return;
        }
        const QString text = modifierPrefix(mHeld) + keyText(entry.key);
        const int kind = mHeld ? int(KeyRun::Combination) : C;
        if (run.kind != KeyRun::None) {
            if (run.kind == kind && run.text == text) {
                ++run.count;
                run.time = u;
            } else {
                push(item);
                run = KeyRun{text, kind, u, 1};
            }
        } else {
            run = KeyRun{text, kind, u, 1};
        }
        trim(item);
    }

    void expire(KeyDisplayItem& item, int u) const
    {
        trim(item);
        const qint64 keepMs = qint64(mRules.keepTime) * 1000;
        for (int i = item.history.size() - 1; i >= 0; --i) {
            if (keepMs + item.history[i].time < u) item.history.remove(i);
        }
        if (item.run.kind != KeyRun::None && keepMs + item.run.time < u) item.run = KeyRun();
    }

private:
    const KeyDisplayRules& mRules;
    int mHeld = 0;
    bool mTyping = true;
};

bool showsSomething(const KeyDisplayItem& item)
{
    return item.run.kind != KeyRun::None || !item.history.isEmpty();
}

}  // namespace

QVector<KeyDisplayItem> KeyDisplayItems::build(const QVector<KeyMetaFile::Entry>& entries, quint32 frameRate, int frameCount,
                                               const KeyDisplayRules& rules)
{
    QVector<KeyDisplayItem> items;
    if (frameCount < 1 || frameRate == 0) {
        return items;
    }
    Builder builder(rules);
    const qint64 keepMs = qint64(rules.keepTime) * 1000;
    int pos = 0;
    for (int h = 0; h < frameCount; ++h) {
        while (pos < entries.size() && entries[pos].frame < h) {
            builder.updateState(entries[pos++]);
        }
        const bool idle = items.isEmpty() || !showsSomething(items.last());
        if (idle && pos >= entries.size()) {
            break;
        }
        if (idle && entries[pos].frame > h) {
            // Nothing is shown until the next entry: go straight to its frame.
            h = entries[pos].frame - 1;
            continue;
        }
        const int u = int(qint64(h) * 1000 / frameRate);
        KeyDisplayItem working;
        if (!idle) {
            const KeyDisplayItem& last = items.last();
            if (last.run.kind == KeyRun::None || keepMs + last.run.time >= u) {
                working.run = last.run;
                working.history = last.history;
            }
        }
        while (pos < entries.size() && entries[pos].frame == h) {
            builder.apply(working, entries[pos++], u);
        }
        builder.expire(working, u);
        if (showsSomething(working)) {
            working.frame = h;
            items.append(working);
        }
    }
    return items;
}
