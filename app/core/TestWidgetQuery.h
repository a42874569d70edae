#pragma once

#include <QObject>
#include <QString>

// What a program test reads instead of the screen: the shown windows' accessibility trees (the
// names, roles, states and places a screen reader gets, and the yes/no and number properties a
// widget's own class declares), the kinds of system-wide input the program listens to and the
// last pointer event its windows handled (TestPointerRecord), written as JSON into the folder
// named by VELMO_TEST_QUERY_DIR, with what each widget's texts need and have (WidgetTextFit). Only a start
// with that variable set (the tests' VelmoCopy sets it) has it: the script global "velmoTest" exists then and
// only then.
class TestWidgetQuery : public QObject
{
    Q_OBJECT
public:
    // The answers' folder, empty in a normal start.
    static QString answerFolder();

    explicit TestWidgetQuery(const QString& folder, QObject* parent = nullptr);

public slots:
    // Writes "<name>.json" into the answers' folder (replacing it whole) once the input the
    // window system had sent is handled; `name` is letters, digits, '-' and '_' only. False for
    // another name.
    bool widgets(const QString& name);
    // Writes "<name>.json": each shown window's mean grey as it paints itself now (0 black to
    // 255 white, its opaque pixels), which says whether it took a light or a dark theme; false for
    // a name as widgets() refuses it.
    bool looks(const QString& name);
    // Writes "<name>.json": the event loop's turns so far (LoopTurnMeter), the longest by
    // processor time and by wall time; false for a name as widgets() refuses it, or without the
    // meter.
    bool loopTurns(const QString& name);
    // Sets the interface language as its setting's row does ("de-de", "en-us", "auto"); false for
    // another code than letters and '-'.
    bool setLanguage(const QString& code);

private:
    void writeAnswer(const QString& name);
    bool writeJson(const QString& name, const QJsonObject& answer);

    QString mFolder;
};
