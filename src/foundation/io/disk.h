// Whole-file operations on full paths, which see the background writes that are still under way. They throw
// std::system_error; CorvellIO, their only user, turns that into warnings. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/io/pending_write.h"
#include "platform/file_system.h"

namespace coloring::disk {

FileStatus Status(const std::string& path);
Bytes Read(const std::string& path);

// Fills a file beside it, syncs that and renames it over the old one.
void Write(const std::string& path, ByteView bytes);

void Remove(const std::string& path);
void Rename(const std::string& from, const std::string& to);
void MakeFolder(const std::string& path);

// The folders, and the files that match the pattern. Never the half-made file of a write that was cut short.
std::vector<FolderEntry> List(const std::string& folder, std::string_view pattern);

// A file that a write cut short by a kill left in a folder, which no listing shows: its content may be whole or not.
struct CutShortWrite {
  std::string unfinished;  // Where the content lies.
  std::string path;        // The file it was written for.
};

// Those of the folder, once the writes under way there have ended, for their half-made files are their own.
std::vector<CutShortWrite> CutShortWrites(const std::string& folder);

enum class WriteMode { Replace, Append };

// Contents are made side by side, each on its own thread; the files of one path are written in order.
PendingWrite WriteInBackground(const std::string& path, std::function<Bytes()> makeContent, WriteMode mode);
PendingWrite ChangeInBackground(const std::string& path, std::function<bool()> change);
void WaitForPendingWrites();

// Two warnings: the text (which ends in ": ") with the path, and the text with the reason.
void LogFailure(std::string_view text, std::string_view path, const std::exception& failure);

inline constexpr std::string_view kWriteFailed = "CorvellIO: Error writing file: ";

}  // namespace coloring::disk
