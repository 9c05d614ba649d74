// SPDX-License-Identifier: MIT
#include "exchange/Backup.h"

#include "core/DayFile.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"
#include "core/SafeWrite.h"
#include "core/Strings.h"
#include "exchange/DataFiles.h"
#include "exchange/ExchangeStrings.h"
#include "exchange/JsonWriter.h"
#include "settings/BodySettings.h"
#include "settings/DiaryFolder.h"
#include "settings/ProfileStore.h"

#include <nettle/sha2.h>
#include <nlohmann/json.hpp>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace {

// Packs the user's files into a zip archive with a manifest of their sizes and SHA-256 sums, and
// brings them back. UserFilePath is the one mapping from archive names to places on disk, used
// both when saving and when restoring. ReadBackup checks an archive and compares it with the disk
// without writing anything; the plan it returns feeds the previews and ApplyRestore. A plan with
// an error set may be half filled, so callers must look at strError before they apply it.
constexpr const char* MANIFEST = "manifest.json";
constexpr const char* PROGRAM = "mealwise";
constexpr std::string_view PROFILE_NAME = "PLN.INI";
constexpr std::string_view LIST_NAME = "userfood.txt";
constexpr std::string_view BODY_NAME = "diary/body.tsv";
constexpr std::string_view DIARY_PREFIX = "diary/";
constexpr std::string_view DAY_EXTENSION = ".mw4";

// Gives 64 lower-case hex digits. ReadBackup compares them as text, so the case matters.
std::string Sha256(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static const char HEX[] = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : digest) {
        // The high half of the byte comes first: 0x3A becomes "3a".
        text += HEX[byte >> 4];
        text += HEX[byte & 0xF];
    }
    return text;
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Discarding drops an archive without writing it, which is what each early return needs. After a
// successful zip_close the pointer must be released first, as the archive is gone by then.
struct CArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using CArchive = std::unique_ptr<zip_t, CArchiveCloser>;

// Gives up one reference; the source itself goes with the last one.
struct CSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using CSource = std::unique_ptr<zip_source_t, CSourceFree>;

// Adds a copy of `bytes` under `name`; libzip frees the copy with the archive.
bool AddFile(zip_t* archive, const std::string& name, const std::string& bytes) {
    // malloc(0) may return null, which would look like a lack of memory, so an empty file asks for
    // one byte.
    void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (!copy)
        return false;
    std::memcpy(copy, bytes.data(), bytes.size());
    // The final 1 hands the copy to the source, which frees it from then on. If no source was
    // made, the copy is still ours to free.
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
    if (!source) {
        std::free(copy);
        return false;
    }
    if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        // A failed add leaves the source with the caller; freeing it frees the copy as well.
        zip_source_free(source);
        return false;
    }
    return true;
}

// The bytes a closed archive left in its buffer source.
bool TakeBytes(zip_source_t* source, std::string& bytes) {
    if (zip_source_open(source) < 0)
        return false;
    // The size is found by seeking to the end and asking for the position, then going back to the
    // start for the read.
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    // A failed zip_source_tell gives -1, which would turn into a huge size without the limit at 0.
    // The return below then reports the failure.
    bytes.resize(static_cast<size_t>(std::max<zip_int64_t>(size, 0)));
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return size >= 0 && read == size;
}

CBackupResult BackupFailed(std::string message) {
    CBackupResult result;
    result.bOk = false;
    result.strMessage = std::move(message);
    return result;
}

std::string Damaged(const std::string& why) {
    return FormatString(IDS_BACKUP_DAMAGED, {why});
}

// The whole entry `index`, its CRC checked by libzip as the read ends.
bool ReadEntry(zip_t* archive, zip_uint64_t index, std::string& bytes) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known, as it sets the buffer and is what the read is checked against.
    if (zip_stat_index(archive, index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE))
        return false;
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file)
        return false;
    bytes.resize(static_cast<size_t>(stat.size));
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    char extra;
    // One more read must find nothing: an entry longer than its stated size fails here. It also
    // takes libzip to the end of the data, where the CRC is checked.
    const bool atEnd = zip_fread(file, &extra, 1) == 0;
    // zip_fclose stands first so that the file is closed whatever the other tests say.
    return zip_fclose(file) == 0 && read == static_cast<zip_int64_t>(stat.size) && atEnd;
}

} // namespace

// An empty result means that the name belongs to no file of the user. ReadBackup relies on this to
// refuse an archive that names anything else.
std::string UserFilePath(const std::string& archivePath) {
    namespace fs = std::filesystem;
    if (archivePath == PROFILE_NAME)
        return Profile().GetPath();
    if (archivePath == LIST_NAME)
        return PersonalFoods().GetPath();
    if (archivePath == BODY_NAME)
        return BodyLogPath();
    if (!archivePath.starts_with(DIARY_PREFIX) || !archivePath.ends_with(DAY_EXTENSION))
        return {};
    // The prefix ends in "/" and the extension starts with ".", so the two cannot overlap and the
    // length cannot fall below 0. For "diary/.mw4" it is 10 - 6 - 4 = 0.
    const std::string_view stem =
        std::string_view(archivePath)
            .substr(DIARY_PREFIX.size(),
                    archivePath.size() - DIARY_PREFIX.size() - DAY_EXTENSION.size());
    const std::optional<CDiaryDate> date = ParseIsoDate(stem);
    return date ? DiaryDayPath(*date) : std::string();
}

// Lists the files that exist now, in a fixed order: profile, food list, body log, then the days. A
// missing one is left out without an error.
std::vector<CUserFile> UserFiles() {
    std::vector<CUserFile> files;
    const auto add = [&files](std::string name) {
        // The path must be worked out before the name is moved into the list.
        std::string path = UserFilePath(name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec))
            files.push_back({std::move(name), std::move(path)});
    };
    add(std::string(PROFILE_NAME));
    add(std::string(LIST_NAME));
    add(std::string(BODY_NAME));
    for (const CDiaryDate& date : DiaryDates())
        add(std::string(DIARY_PREFIX) + FormatIsoDate(date) + std::string(DAY_EXTENSION));
    return files;
}

// Builds the whole archive in memory and writes it to `path` in one step at the end. A cancel or a
// failure before that step leaves the target as it was.
CBackupResult WriteBackup(const std::string& path, const CProgress& progress) {
    zip_error_t error;
    zip_error_init(&error);
    const CSource buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        return BackupFailed(zip_error_strerror(&error));
    // The open archive takes over one reference and gives it up when it closes. This second one
    // keeps the buffer alive so that TakeBytes can read the result.
    zip_source_keep(buffer.get());
    CArchive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        // The failed open took over no reference, so the extra one is dropped here; `buffer` drops
        // the other.
        zip_source_free(buffer.get());
        return BackupFailed(zip_error_strerror(&error));
    }
    const std::vector<CUserFile> files = UserFiles();
    CJsonWriter manifest;
    manifest.BeginObject().Key("program").Value(PROGRAM).Key("version").Value(MEALWISE_VERSION);
    manifest.Key("created").Value(UtcNow()).Key("files").BeginArray();
    CBackupResult result;
    // One step more than there are files, for closing and writing the archive: five files report 1
    // of 6 to 5 of 6, and 6 of 6 comes after the write.
    const int total = static_cast<int>(files.size()) + 1;
    for (const CUserFile& file : files) {
        CFileBefore read;
        // A file that was listed but has no bytes now has gone in the meantime. The backup fails
        // then, rather than leaving it out.
        if (!ReadFileBefore(file.strPath, read) || !read.bytes)
            return BackupFailed(FormatString(IDS_BACKUP_READ_FAILED, {file.strPath}));
        manifest.BeginObject().Key("path").Value(file.strArchivePath);
        manifest.Key("size").Value(static_cast<int64_t>(read.bytes->size()));
        manifest.Key("sha256").Value(Sha256(*read.bytes)).EndObject();
        if (!AddFile(archive.get(), file.strArchivePath, *read.bytes))
            return BackupFailed(zip_strerror(archive.get()));
        ++result.nFiles;
        // Returning here discards the archive, and nothing has been written to `path` yet.
        if (progress && !progress(result.nFiles, total)) {
            result.bOk = false;
            result.bCancelled = true;
            return result;
        }
    }
    manifest.EndArray().EndObject();
    // The manifest goes in last because it needs the size and sum of each file.
    if (!AddFile(archive.get(), MANIFEST, manifest.Text()))
        return BackupFailed(zip_strerror(archive.get()));
    // Adding only registered the sources; closing reads them and writes the archive into the
    // buffer. If it fails, the archive is still ours and is discarded on return.
    if (zip_close(archive.get()) < 0)
        return BackupFailed(zip_strerror(archive.get()));
    // The successful close freed the archive, so the closer must not discard it again.
    archive.release();
    std::string bytes;
    if (!TakeBytes(buffer.get(), bytes))
        return BackupFailed(zip_error_strerror(zip_source_error(buffer.get())));
    const CWriteResult written =
        WriteWholeFile(path, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!written.Ok())
        return BackupFailed(WriteFailureMessage(written, path));
    // The file is in place by now, so the answer to this last report is ignored.
    if (progress)
        progress(total, total);
    return result;
}

std::vector<std::string> CRestorePlan::NamesOf(EFileChange change) const {
    std::vector<std::string> names;
    for (const CRestoreFile& file : files) {
        if (file.eChange == change)
            names.push_back(file.strArchivePath);
    }
    return names;
}

// Checks the archive, its manifest and each listed file before anything is compared with the disk.
// The first problem sets strError and ends the reading.
CRestorePlan ReadBackup(std::span<const uint8_t> bytes) {
    CRestorePlan plan;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves `bytes` with the caller. They only have to last for this call, as each entry is
    // copied out.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        plan.strError = Damaged(zip_error_strerror(&error));
        return plan;
    }
    // Once open, the archive owns the source; if opening fails, it has to be freed here.
    // ZIP_CHECKCONS has libzip test the archive's structure more strictly.
    const CArchive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_source_free(source);
        plan.strError = Damaged(zip_error_strerror(&error));
        return plan;
    }
    const zip_int64_t manifestIndex = zip_name_locate(archive.get(), MANIFEST, 0);
    std::string manifestText;
    if (manifestIndex < 0) {
        plan.strError = std::string(GetString(IDS_BACKUP_NO_MANIFEST));
        return plan;
    }
    if (!ReadEntry(archive.get(), static_cast<zip_uint64_t>(manifestIndex), manifestText)) {
        plan.strError = Damaged(zip_strerror(archive.get()));
        return plan;
    }
    // The false turns exceptions off, so text that is not JSON comes back as a discarded value and
    // is caught by the next test.
    const nlohmann::json manifest = nlohmann::json::parse(manifestText, nullptr, false);
    // The order counts: value() throws on anything that is not an object, so is_object() must come
    // before it.
    if (manifest.is_discarded() || !manifest.is_object() ||
        manifest.value("program", nlohmann::json()) != PROGRAM || !manifest.contains("files") ||
        !manifest["files"].is_array()) {
        plan.strError = std::string(GetString(IDS_BACKUP_NO_MANIFEST));
        return plan;
    }
    plan.strCreated = manifest.value("created", std::string());
    std::set<std::string> listed;
    for (const nlohmann::json& entry : manifest["files"]) {
        const nlohmann::json name = entry.value("path", nlohmann::json());
        const nlohmann::json size = entry.value("size", nlohmann::json());
        const nlohmann::json sha = entry.value("sha256", nlohmann::json());
        // A missing key reads as null and fails its type test. A negative or fractional size fails
        // too, as it is not an unsigned number.
        if (!name.is_string() || !size.is_number_unsigned() || !sha.is_string()) {
            plan.strError = Damaged("a file of the manifest lacks its path, size or sha256");
            return plan;
        }
        CRestoreFile file;
        file.strArchivePath = name.get<std::string>();
        file.strPath = UserFilePath(file.strArchivePath);
        // Refuses a name that UserFilePath does not know, and a name listed twice, for which
        // insert() reports false.
        if (file.strPath.empty() || !listed.insert(file.strArchivePath).second) {
            plan.strError = FormatString(IDS_BACKUP_FOREIGN_FILE, {file.strArchivePath});
            return plan;
        }
        const zip_int64_t index = zip_name_locate(archive.get(), file.strArchivePath.c_str(), 0);
        // The index is tested before it is cast to unsigned. ReadEntry then fills strBytes, and
        // the size and sum are checked on those bytes.
        if (index < 0 ||
            !ReadEntry(archive.get(), static_cast<zip_uint64_t>(index), file.strBytes) ||
            file.strBytes.size() != size.get<uint64_t>() ||
            Sha256(file.strBytes) != sha.get<std::string>()) {
            plan.strError = Damaged(FormatString(IDS_BACKUP_FILE_MISMATCH, {file.strArchivePath}));
            return plan;
        }
        plan.files.push_back(std::move(file));
    }
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    // The one extra entry is the manifest: three listed files need four entries. The listed names
    // are all different and were all found, so any surplus is an unlisted entry.
    if (entries != static_cast<zip_int64_t>(listed.size()) + 1) {
        plan.strError = Damaged("it holds files its manifest does not list");
        return plan;
    }
    // Reached only when the whole archive has passed. The comparison holds for this moment:
    // ApplyRestore goes by eChange and does not compare again.
    for (CRestoreFile& file : plan.files) {
        CFileBefore now;
        if (!ReadFileBefore(file.strPath, now)) {
            plan.strError = FormatString(IDS_BACKUP_READ_FAILED, {file.strPath});
            return plan;
        }
        file.eChange = !now.bytes                    ? EFileChange::New
                       : *now.bytes == file.strBytes ? EFileChange::Same
                                                     : EFileChange::Differs;
    }
    return plan;
}

// Writes all the chosen files or, after a failure or a cancel, takes back those already written.
CImportOutcome ApplyRestore(const CRestorePlan& plan, EChangedDays mode,
                            const CProgress& progress) {
    // Points into the plan's own files, so their bytes are not copied. Files that are the same are
    // never written, and those that differ only in Replace mode.
    std::vector<const CRestoreFile*> writes;
    for (const CRestoreFile& file : plan.files) {
        if (file.eChange == EFileChange::New ||
            (file.eChange == EFileChange::Differs && mode == EChangedDays::Replace))
            writes.push_back(&file);
    }
    CImportOutcome outcome;
    std::string message;
    // The folder is made only when there is something to write, so a restore that changes nothing
    // leaves the disk alone.
    if (!writes.empty() && !MakeDiaryFolder(message)) {
        outcome.bOk = false;
        outcome.strMessage = message;
        return outcome;
    }
    const int total = static_cast<int>(writes.size());
    for (int i = 0; i < total; ++i) {
        // An empty text means success. Each write is recorded in outcome.undo, which is what a
        // later failure needs to go back.
        const std::string failure =
            WriteRecorded(writes[i]->strPath, writes[i]->strBytes, outcome.undo);
        // Progress is asked only after a write that worked, so a failure is never taken for a
        // cancel. A cancel at the last file still undoes them all.
        const bool cancelled = failure.empty() && progress && !progress(i + 1, total);
        if (failure.empty() && !cancelled)
            continue;
        UndoChanges(outcome.undo);
        // A fresh result, so that the caller gets no undo list for changes that were already taken
        // back.
        CImportOutcome stopped;
        stopped.bOk = false;
        stopped.bCancelled = cancelled;
        stopped.strMessage = cancelled ? std::string(GetString(IDS_RESTORE_CANCELLED))
                                       : FormatString(IDS_RESTORE_FAILED, {failure});
        return stopped;
    }
    for (const CRestoreFile* file : writes) {
        // The program keeps its personal foods in memory, so they are read again if their file was
        // among those written.
        if (file->strPath == PersonalFoods().GetPath()) {
            ReloadPersonalFoods();
            break;
        }
    }
    return outcome;
}

namespace {

// Two names give "2 (a, b)"; none gives a plain "0" without brackets.
std::string NameList(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return names.empty() ? "0" : std::to_string(names.size()) + " (" + text + ")";
}

} // namespace

// New and changed files are named, while unchanged ones are only counted.
std::string RestorePreviewText(const CRestorePlan& plan) {
    return FormatString(IDS_RESTORE_FILES_NEW, {NameList(plan.NamesOf(EFileChange::New))}) + "\n" +
           FormatString(IDS_RESTORE_FILES_CHANGED, {NameList(plan.NamesOf(EFileChange::Differs))}) +
           "\n" +
           FormatString(IDS_RESTORE_FILES_SAME,
                        {std::to_string(plan.NamesOf(EFileChange::Same).size())}) +
           "\n";
}

std::string RestorePreviewJson(const CRestorePlan& plan) {
    CJsonWriter json;
    json.BeginObject();
    // The two lists are written even when empty. Unchanged files do not appear in the JSON.
    for (const auto& [key, change] : {std::pair("files_new", EFileChange::New),
                                      std::pair("files_changed", EFileChange::Differs)}) {
        json.Key(key).BeginArray();
        for (const std::string& name : plan.NamesOf(change))
            json.Value(name);
        json.EndArray();
    }
    return json.EndObject().Text();
}
