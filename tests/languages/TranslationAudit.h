#pragma once

#include "TsCatalogue.h"

#include <QList>
#include <QString>

struct TranslationFinding
{
    QString context;
    QString source;
    QString problem;
};

// Every text that lupdate found in the sources (`sources`) against the shipped file: each must
// be there, finished, with no form empty, and keep the source's %-placeholders, its keyboard
// accelerator and its markup tags.
QList<TranslationFinding> auditTranslations(const TsCatalogue& sources, const TsCatalogue& shipped);

// The findings one to a line, at most `limit` of them.
QString describeFindings(const QList<TranslationFinding>& findings, int limit = 40);
