/*
 * Puts the foreground calls and the background writes of a file in one order. LastWrites keeps the
 * last pending write of a path under its normal spelling, and Enqueue hands that write to the next
 * one, which waits for it. Foreground calls on a file go through Settled, which waits in the same
 * way, while the two folder listings wait for the writes of files directly in that folder. Error
 * codes of the file system become exceptions in Check; a std::exception in RunWrite is logged
 * instead and makes the outcome false.
 */
#include "foundation/io/disk.h"

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "foundation/io/write_outcome.h"

namespace coloring::disk {
namespace {

void Check(std::error_code error) {
  if (error) throw std::system_error(error);
}

// The value is moved out only after the error has been checked, so a failed result never hands its
// value on.
template <class T>
T Checked(FileResult<T> result) {
  Check(result.error);
  return std::move(result.value);
}

// One spelling for each file, however its path was joined.
std::filesystem::path Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal(); }

// Matches the whole name by recursion: a star stands for any run of characters, even none, and a
// question mark for exactly one. For "a.txt" and "*.txt" the star first tries ".txt" against
// "a.txt", fails at the "a", drops it and then succeeds. An empty pattern matches just the empty
// name, which is why List tests for it separately.
bool Matches(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
  }
  return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
         Matches(name.substr(1), pattern.substr(1));
}

void Replace(FileSystem& files, const std::string& path, ByteView bytes) { Check(files.Replace(path, bytes)); }

// Turns an append into a replacement of the whole file: the old bytes go in front of the new ones.
// A missing file counts as an empty one, but any other read error throws, since going on would
// lose the old content.
void PutOldContentFirst(FileSystem& files, const std::string& path, Bytes& content) {
  FileResult<Bytes> old = files.Read(path);
  if (old.error == std::errc::no_such_file_or_directory) return;
  Check(old.error);
  content.insert(content.begin(), old.value.begin(), old.value.end());
}

// Runs on a thread of its own. The arguments are taken by value, so that their memory is free as soon as it ends.
bool RunWrite(FileSystem* files, const std::string& path, std::function<Bytes()> makeContent, WriteMode mode,
              PendingWrite previous) {
  try {
    Bytes content = makeContent();
    // Waits only after the content is made, so that slow contents are made in parallel, but before
    // the file is touched. Without it an append could read the file before the previous write has
    // added its part.
    previous.Wait();
    if (mode == WriteMode::Append) PutOldContentFirst(*files, path, content);
    Replace(*files, path, content);
    return true;
  } catch (const std::exception& failure) {
    LogFailure(kWriteFailed, path, failure);
    previous.Wait();  // Whoever waits for the last write of a path has waited for all.
    return false;
  }
}

// Unlike RunWrite, waits before it does anything, because the change itself may work on the file
// that the previous write is still filling.
bool RunChange(std::function<bool()> change, PendingWrite previous) {
  previous.Wait();
  return change();
}

// The last background write of each path.
class LastWrites {
 public:
  ~LastWrites() { WaitForAll(); }

  // Sweeps out finished writes first, so the map holds little more than what is under way. A path
  // without a pending write gets a default entry. The reference is good until the next call, which
  // may erase the entry behind it.
  PendingWrite& Of(const std::string& path) {
    std::erase_if(_writes, [](const auto& entry) { return entry.second.IsDone(); });
    return _writes[Normal(path)];
  }

  template <class Predicate>
  void WaitFor(Predicate isWanted) {
    // Entries stay in the map after the wait; the next call of Of removes them.
    for (const auto& [path, write] : _writes) {
      if (isWanted(path)) write.Wait();
    }
  }

  void WaitForAll() {
    WaitFor([](const auto&) { return true; });
  }

 private:
  std::map<std::filesystem::path, PendingWrite> _writes;
};

PerRun<LastWrites> lastWrites;

// Starts run(arguments..., the previous write of the path) on a thread of its own.
template <class Run, class... Arguments>
PendingWrite Enqueue(const std::string& path, Run run, Arguments... arguments) {
  PendingWrite& last = lastWrites->Of(path);
  // The thread gets its own copy of the previous write, taken before the next line overwrites the
  // entry. With writes A, B and C of one path, B holds A and C holds B, so they reach the disk in
  // that order.
  PendingWrite::Outcome outcome{std::async(std::launch::async, run, std::move(arguments)..., last)};
  last = PendingWrite(std::make_shared<PendingWrite::Outcome>(std::move(outcome)));
  return last;
}

// The file system, once no write of that path is under way.
FileSystem& Settled(const std::string& path) {
  lastWrites->Of(path).Wait();
  return FileSystem::Get();
}

}  // namespace

FileStatus Status(const std::string& path) { return Checked(Settled(path).Status(path)); }
Bytes Read(const std::string& path) { return Checked(Settled(path).Read(path)); }
void Write(const std::string& path, ByteView bytes) { Replace(Settled(path), path, bytes); }
void Remove(const std::string& path) { Check(Settled(path).Remove(path)); }
// Goes straight to the file system, without waiting for background writes.
void MakeFolder(const std::string& path) { Check(FileSystem::Get().MakeLastingFolder(path)); }

void Rename(const std::string& from, const std::string& to) {
  // Both paths must be settled: the old one because its content may still be on the way, the new
  // one because a late write would replace the renamed file.
  Settled(from);
  Check(Settled(to).Rename(from, to));
  FileSystem::Get().SyncFolderOf(to);
}

std::vector<FolderEntry> List(const std::string& folder, std::string_view pattern) {
  const auto isListed = [pattern](std::string_view name) { return pattern.empty() || Matches(name, pattern); };
  // The added slash makes "a/b" and "a/b/" alike: both end as "a/b/" in normal form, whose parent
  // path is "a/b". That is also the parent path of a file in the folder, so the two can be
  // compared.
  const std::filesystem::path parent = Normal(folder + "/").parent_path();
  // Waits just for files that the pattern would list; a slow write of another file in the folder
  // does not hold up the listing.
  lastWrites->WaitFor(
      [&](const auto& path) { return path.parent_path() == parent && isListed(path.filename().native()); });

  std::vector<FolderEntry> entries = Checked(FileSystem::Get().List(folder));
  // Folders stay whatever the pattern says, for only entries of the kind File are tested.
  std::erase_if(entries, [&](const FolderEntry& entry) {
    return entry.kind == FileKind::File &&
           (entry.name.ends_with(FileSystem::kUnfinishedSuffix) || !isListed(entry.name));
  });
  return entries;
}

std::vector<CutShortWrite> CutShortWrites(const std::string& folder) {
  const std::filesystem::path parent = Normal(folder + "/").parent_path();
  lastWrites->WaitFor([&](const auto& path) { return path.parent_path() == parent; });
  std::vector<CutShortWrite> writes;
  for (const FolderEntry& entry : Checked(FileSystem::Get().List(folder))) {
    if (entry.kind != FileKind::File || !entry.name.ends_with(FileSystem::kUnfinishedSuffix)) continue;
    const std::string unfinished = (parent / entry.name).native();
    // The target is the unfinished path without its suffix: with a suffix of 4 characters, a path
    // of 20 keeps its first 16.
    writes.push_back({unfinished, unfinished.substr(0, unfinished.size() - FileSystem::kUnfinishedSuffix.size())});
  }
  return writes;
}

// The path goes in twice: once as the key that orders the writes, once as an argument for
// RunWrite. Enqueue adds the previous write as the last argument.
PendingWrite WriteInBackground(const std::string& path, std::function<Bytes()> makeContent, WriteMode mode) {
  return Enqueue(path, RunWrite, &FileSystem::Get(), path, std::move(makeContent), mode);
}

// The path only decides which writes the change waits for. It is not passed on, so the change must
// know its files itself.
PendingWrite ChangeInBackground(const std::string& path, std::function<bool()> change) {
  return Enqueue(path, RunChange, std::move(change));
}

void WaitForPendingWrites() { lastWrites->WaitForAll(); }

void LogFailure(std::string_view text, std::string_view path, const std::exception& failure) {
  Log::Warning("{}{}", text, path);
  // Cuts at the last ": ", so "CorvellIO: Error writing file: " keeps its first colon and gives
  // "CorvellIO: Error writing file msg: " and the reason. A text without ": " is used whole, since
  // substr takes npos as its length.
  Log::Warning("{} msg: {}", text.substr(0, text.rfind(": ")), failure.what());
}

}  // namespace coloring::disk
