#pragma once

#include <QColor>
#include <QString>

#include <cmath>

// The tool defaults of one annotation kind, stored under "MarkBar.", the kind name, a dot and
// the parameter name. Values are written only when they differ, so choosing the same value
// again leaves the configuration file alone.
class MarkConfigBase
{
public:
    static const QString kCommonColorKey; // "MarkBar.Common.Color"

    MarkConfigBase() = default;
    virtual ~MarkConfigBase();
    MarkConfigBase(const MarkConfigBase&) = delete;
    MarkConfigBase& operator=(const MarkConfigBase&) = delete;

    virtual QString name() const = 0;
    // Binds the members to their keys.
    virtual void registerConf() = 0;

    QString key(const char* param) const;

    // The colour all tools share while "UseTheSameColorForAllTools" is on.
    static QColor& commonColor();
    static bool useSameColorForAllTools();
    // The common colour when it is shared, else the kind's own.
    static QColor toolColor(const QColor& own);
    // The colour rule of the tools that share the common colour.
    static void setColorByRule(const QString& ownKey, const QColor& own, const QColor& color);

    // A stored width when it is a usable one (finite, above 0), else the fallback.
    static double usableWidth(double stored, double fallback);

    // Writes the value when it differs from the member; NaN counts as different.
    static bool setIfDifferent(const QString& key, double current, double value);
    static bool setIfDifferent(const QString& key, int current, int value);
    static bool setIfDifferent(const QString& key, bool current, bool value);
    static bool setIfDifferent(const QString& key, const QColor& current, const QColor& value);
};

// Start-up registration of every tool default, then of the common colour. Runs once; a second
// call leaves registered keys as they are.
void initMarkConfig();
