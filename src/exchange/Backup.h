// SPDX-License-Identifier: MIT
#pragma once

#include "exchange/FileChanges.h"
#include "exchange/ImportPlan.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// A file the program keeps for the user: its name inside a backup ("PLN.INI", "userfood.txt",
// "diary/body.tsv", "diary/YYYY-MM-DD.mw4") and where it lives now.
struct CUserFile {
    std::string strArchivePath;
    std::string strPath;
};

// Every file the program keeps for the user that exists now: the profile, the personal list, the
// body log and the day files of the diary.
std::vector<CUserFile> UserFiles();
// Where a file of a backup belongs, or an empty text for a name the program keeps no file under:
// only those names are restored, so a backup cannot write anywhere else.
std::string UserFilePath(const std::string& archivePath);

struct CBackupResult {
    bool bOk = true;
    bool bCancelled = false;
    std::string strMessage;
    int nFiles = 0;
};

// One zip archive of the user's files byte for byte, with manifest.json {"program": "mealwise",
// "version", "created", "files": [{"path", "size", "sha256"}]}, written to `path` through the
// one write path once it is whole. `progress` as for an import.
CBackupResult WriteBackup(const std::string& path, const CProgress& progress = {});

enum class EFileChange { New, Differs, Same };

struct CRestoreFile {
    std::string strArchivePath;
    std::string strPath;
    std::string strBytes;
    EFileChange eChange = EFileChange::New;
};

// What a restore would change; nothing is written while it is made.
struct CRestorePlan {
    std::string strError; // the archive is refused: damaged, not a backup, or unreadable
    std::string strCreated;
    std::vector<CRestoreFile> files;

    std::vector<std::string> NamesOf(EFileChange change) const;
    bool HasDiffering() const { return !NamesOf(EFileChange::Differs).empty(); }
};

// Checks the archive against its manifest (every file listed, of its size and SHA-256, none
// unlisted, each a name the program keeps) before comparing its files with those on disk.
CRestorePlan ReadBackup(std::span<const uint8_t> archive);

// Writes the new files and, with Replace, the differing ones (Skip or Ask keep them), putting
// back everything written when one write fails or `progress` cancels.
CImportOutcome ApplyRestore(const CRestorePlan& plan, EChangedDays mode,
                            const CProgress& progress = {});

std::string RestorePreviewText(const CRestorePlan& plan);
// {"files_new": [paths], "files_changed": [paths]}
std::string RestorePreviewJson(const CRestorePlan& plan);
