#pragma once

// Telephone numbers of every region in a text, found by libphonenumber's matcher.

#include <QPair>
#include <QString>
#include <QVector>

// The numbers of the text as character ranges (both ends included), in order, none overlapping: a
// number in international form, or in the national form of any region the library knows, that
// the library takes for valid there. A number has at least seven digits (no short service
// numbers) and is no date.
QVector<QPair<int, int>> findPhoneNumbers(const QString& text);
