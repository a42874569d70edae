#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class PinWindowData;
struct PinWindowKind;

// A row for a data file that carries none (an earlier version wrote none): the kind that owns
// the file (each kind tells by what the file holds and the pin's other files), where the pin
// stood and when it was made. What such a file does not tell is not made up: the pin comes back
// closed, to the history, without a group (it joins the default group), title or machine.
class PinRecordInference
{
public:
    // The columns a row made this way cannot give back.
    static QStringList lostColumns();

    // The row, or empty with the reason in `why` when no kind owns the file or it holds no place.
    // `kinds` are asked in their order; `metaPath` is the data file, whose times stand in for the
    // pin's when its name does not tell.
    static QVariantMap rowOf(const PinWindowData& data, const QString& basename, const QString& metaPath,
                             const QList<PinWindowKind>& kinds, QString* why);
};
