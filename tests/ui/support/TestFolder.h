// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// The folder a Qt test program works in: made at the first use, removed at the end of the run.
QString TestFolderPath();
QString TestPath(const QString& name);

void WriteTestFile(const QString& path, const QByteArray& bytes);
// Empty when the file cannot be read.
QByteArray ReadTestFile(const QString& path);

// PLN.INI in the test folder, the profile of the whole run.
QString ProfilePath();
void WriteProfile(const QByteArray& text);
QByteArray ReadProfile();

// A profile in which the first-use dialogs are already answered.
const QByteArray& AnsweredProfile();

// Before anything reads the profile, whose path is fixed at its first use: the profile and the
// personal food list are those of the test folder, which becomes the current folder; `profile`
// is written unless it is empty, so that the first-use dialogs can also be met.
void PrepareTestFolder(const QByteArray& profile = QByteArray());
