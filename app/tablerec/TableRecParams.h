#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// What a creator hands to the table recognition window.
struct TableRecParams
{
    // The image to recognise and to show as the original; may be null.
    QImage image;
    // XLSX bytes of a table to show at once; empty for a new recognition.
    QByteArray tableData;
    // The XLSX file that keeps this table; empty: a new file in the program's temporary folder.
    QString tableFilePath;
    // Recognise when neither the bytes nor an existing file give a table.
    bool autoRecognize = false;
};
