// The saved drawings on disk: writes them in the background, lists them and deletes them.
//
// A save whose files could not be written (a full disk) is kept in memory for the rest of the run: the drawing reads as
// that save, which is written again at each chance, until it is on disk or a later save of the drawing replaces it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/io/pending_write.h"
#include "foundation/storage/drawing_reader.h"
#include "foundation/storage/listed_file.h"
#include "foundation/storage/staging_area.h"

namespace coloring {

struct DrawingSnapshot;
class WaitingSnapshot;

class DrawingStore {
 public:
  // Makes the folders, and finishes what an earlier run left unfinished.
  DrawingStore();

  // The result says whether the new version is safe. Saves of one drawing are written in order, and need no further
  // frame, for the app may have been paused for good. A save that is still waiting for the writes of the drawing before
  // it when a newer one comes is left unwritten, as false, since only the last counts: so a slow disk holds at most one
  // waiting drawing for each.
  PendingWrite Write(DrawingSnapshot snapshot);
  bool IsWriting(const std::string& basePath) const;

  // In the folder of any saved kind: on disk, being written or kept in memory.
  bool HasDrawingNamed(const std::string& name) const;

  // Writes the kept save of the drawing once more, unless a write of the drawing is under way. Nothing when there is no
  // such save or it is being written.
  std::optional<PendingWrite> WriteAgain(const std::string& basePath);

  // Its last save is kept in memory, not on disk, as far as the writes that have ended tell. Does not wait.
  bool IsUnwritten(const std::string& basePath);
  // By base path, with the error of the last attempt to write each.
  std::map<std::string, std::error_code> Unwritten();

  // Blocks until every write of a drawing that is under way has ended.
  void WaitForWrites();

  // Finishes a move of the drawing's files that was cut short, as must be done before any of them is read. False while
  // they are still a mix of two versions. They may be older than a save that is kept in memory.
  bool FinishMove(const std::string& basePath);

  // Waits for a write of the drawing that is under way, and reads the save that is kept in memory, if there is one,
  // else its files, once their move is finished. Nothing while they are mixed.
  std::optional<DrawingReader> Open(const std::string& basePath);

  // With the drawings whose save is kept in memory.
  std::vector<ListedFile> List();
  // Also a save of it that is only kept in memory.
  void Delete(const std::string& basePath);

 private:
  using Files = std::shared_ptr<const std::vector<DrawingFile>>;

  using Failure = std::shared_ptr<const std::error_code>;

  struct Save {
    Files files;      // Filled by the write before it ends; empty if the drawing could not be encoded.
    Failure failure;  // Set by the write before it ends, if it fails.
    PendingWrite write;
    std::shared_ptr<WaitingSnapshot> waiting;  // What a new save has yet to encode.
  };

  struct Kept {
    Files files;
    std::error_code failure;
  };

  // The replacement gives the error that stopped it, or none.
  PendingWrite Enqueue(const std::string& basePath, std::function<std::error_code()> replace, Files files);
  void LearnOutcomes();
  void WaitFor(const std::string& basePath);

  StagingArea _staging;
  std::map<std::string, Save> _lastWrites;  // By base path.
  std::map<std::string, Kept> _unwritten;   // By base path.
};

}  // namespace coloring
