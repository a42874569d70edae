#pragma once

#include <cfloat>

// What the judge found between the last accepted grey frame and the current one.
struct DisplacementVerdict
{
    enum Kind
    {
        Still = 0,     // nothing moved, or only a small part changed in place (a caret, a spinner)
        Moved = 1,     // the content moved by `offset` rows, and no other offset fits nearly as well
        Ambiguous = 2, // more than one offset fits: placing the frame could put it in the wrong place
        NoMatch = 3,   // the content changed and no offset explains it
        // Rows of the frame fit the reference at another place than `offset` (where they stood
        // before, or a scroll step further): a grab torn while the view redrew. Grab again.
        Torn = 4,
    };
    Kind kind = NoMatch;
    // Offset k in grey rows (row r of the reference shows row r + k of the current frame).
    int offset = 0;
    // Share of mismatching pixels among the changed ones at the chosen offset, and at the best
    // offset clearly apart from it (FLT_MAX when there is none).
    float score = FLT_MAX;
    float runnerUp = FLT_MAX;
    // 0..1: how well the offset fits and how far ahead of any other it is.
    float confidence = 0;
    // Rows of the current frame that fit at another place than `offset` (for Torn): the first and
    // one past the last.
    int tornFirst = 0;
    int tornEnd = 0;
    // Rows at the frame's start and at its end that are the same in both frames: the fixed bars
    // of a window around the part that scrolls (a title, menu and tool bar; a status bar).
    int stillHead = 0;
    int stillTail = 0;
};
