// SPDX-License-Identifier: MIT
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Keeps one temporary folder for the whole test program and directs the profile and food list
// there through environment variables. The static is made by the first call and removes the folder
// when it is destroyed at exit. Every path helper goes through it, so all of them agree on the
// place.
QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString TestFolderPath() {
    return Folder().path();
}

QString TestPath(const QString& name) {
    return Folder().filePath(name);
}

void WriteTestFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure too, and ends the program before a test can run on partial
    // data.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ProfilePath() {
    return TestPath(QStringLiteral("PLN.INI"));
}

void WriteProfile(const QByteArray& text) {
    WriteTestFile(ProfilePath(), text);
}

QByteArray ReadProfile() {
    return ReadTestFile(ProfilePath());
}

const QByteArray& AnsweredProfile() {
    static const QByteArray profile("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                                    "[NIP]\nF1=1800\nF2=50\nF3=200\nF4=40\n"
                                    "T1=2200\nT2=80\nT3=300\nT4=70\n");
    return profile;
}

void PrepareTestFolder(const QByteArray& profile) {
    if (!Folder().isValid())
        qFatal("no temporary folder");
    // The last argument, 1, replaces a value already in the environment, so a profile set by the
    // user is not touched.
    setenv("MEALWISE_PROFILE", qPrintable(ProfilePath()), 1);
    setenv("MEALWISE_FOODS", qPrintable(TestPath(QStringLiteral("userfood.txt"))), 1);
    if (!profile.isEmpty())
        WriteProfile(profile);
    QDir::setCurrent(TestFolderPath());
}
