#pragma once

#include <QList>

struct BtnActionInfo;

// Where the buttons of an action bar go, read from their flags each time the bar is laid out.
struct ActionBarLayout
{
    QList<BtnActionInfo*> bar;   // by order, ascending
    QList<BtnActionInfo*> panel; // by order, ascending
    QList<BtnActionInfo*> hidden;
    // The panel button that stands for the panel: the last one marked, else the first one.
    BtnActionInfo* panelButton = nullptr;

    static ActionBarLayout arrange(const QList<BtnActionInfo*>& buttons);
};
